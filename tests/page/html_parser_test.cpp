/*
 * Checks the HTML tokenizer against hand-written token lists and against referenceTokens, a
 * character-by-character restatement of its rules that then serves as the oracle for prefixes,
 * every byte value and random input. Bodies are copied into ExactBuffer so a read past the end
 * trips the address sanitizer, and drain collects tokens from the one the constructor already
 * parsed through to tkEnd. Further tests pin down Position after each token, the static
 * CompactTagText, attribute lookup through member-function pointers, and the case-insensitive
 * prefix match of IsTag.
 */
#include "page/html_parser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace brivv {
namespace {

using P = TSimpleHTMLParser;

// One token as the tests compare it; defaulted equality lets whole token vectors be compared with
// EXPECT_EQ.
struct Tok {
  P::TTokenKind kind;
  std::string text;
  bool operator==(const Tok&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Tok& t) {
  // Indexed by the kind's integer value, so the order must follow the enumerators end, text, tag;
  // gtest uses this to print tokens that differ.
  static const char* const kNames[] = {"end", "text", "tag"};
  return os << kNames[t.kind] << " \"" << t.text << "\"";
}

Tok text(std::string s) { return {P::tkText, std::move(s)}; }
Tok tag(std::string s) { return {P::tkTag, std::move(s)}; }
const Tok kEnd{P::tkEnd, ""};

// A heap copy of exactly the body's size, so the address sanitizer reports any read past its end
// (a std::string would hide a one-byte over-read behind its terminator and spare capacity).
class ExactBuffer {
 public:
  explicit ExactBuffer(std::string_view s) : m_data(new char[s.size()]), m_size(s.size()) {
    // An empty view may carry a null data pointer, and memcpy with a null pointer is undefined
    // even for zero bytes, so the copy is skipped.
    if (!s.empty()) std::memcpy(m_data.get(), s.data(), s.size());
  }
  std::string_view view() const { return {m_data.get(), m_size}; }

 private:
  std::unique_ptr<char[]> m_data;
  std::size_t m_size;
};

std::vector<Tok> drain(P& parser) {
  std::vector<Tok> out;
  // Every token consumes at least one character, so more tokens than characters is a hang.
  for (std::size_t i = 0; i <= parser.Source().size() + 1; ++i) {
    // The constructor already parses the first token, so the current token is recorded before
    // advancing; tkEnd is recorded too and closes every list.
    out.push_back({parser.Kind(), parser.Token()});
    if (parser.Kind() == P::tkEnd) break;
    parser.NextToken();
  }
  return out;
}

std::vector<Tok> tokens(std::string_view body) {
  ExactBuffer buf(body);
  P parser(buf.view());
  return drain(parser);
}

// The tokenizer's rules written out character by character, to check the word-at-a-time scanner
// against on arbitrary input.
std::vector<Tok> referenceTokens(std::string_view s) {
  s = s.substr(0, s.find('\0'));
  std::vector<Tok> out;
  std::size_t i = 0;
  for (;;) {
    while (i < s.size() && static_cast<unsigned char>(s[i]) <= 32) ++i;
    // Every byte up to 32 has just been skipped, control characters included; the cast keeps bytes
    // above 127 from reading as negative and being skipped too. Reaching the end here yields the
    // single kEnd.
    if (i == s.size()) {
      out.push_back(kEnd);
      return out;
    }
    if (s[i] == '<') {
      std::string t;
      // Tracks whether the last kept character was a space. CR and LF are dropped without
      // resetting it, so "A \r\n HREF" keeps one space and gives "A HREF"; only the space
      // character collapses, tabs stay.
      bool space = false;
      for (++i; i < s.size() && s[i] != '>'; ++i) {
        const char c = s[i];
        if (c == '\r' || c == '\n') continue;
        if (c == ' ' && space) continue;
        t += c;
        space = c == ' ';
      }
      // Steps over '>' only when one was found, so an unclosed tag takes the rest of the input.
      if (i < s.size()) ++i;
      out.push_back(tag(t));
    } else {
      std::string t;
      // A text run starts at a byte above 32 that is not '<', so it is never empty; it keeps inner
      // and trailing spaces and stops at '<', CR or LF, which is why a lone CR splits "a\rb" in
      // two.
      for (; i < s.size() && s[i] != '<' && s[i] != '\r' && s[i] != '\n'; ++i) t += s[i];
      out.push_back(text(t));
    }
  }
}

struct BodyCase {
  const char* name;
  std::string body;
  std::vector<Tok> expected;
};

const std::vector<BodyCase>& bodyCases() {
  static const std::vector<BodyCase> cases = {
      {"inner and trailing spaces stay, line break separates",
       "Hello  world  \r\n  again",
       {text("Hello  world  "), text("again"), kEnd}},
      {"tags split text",
       "x<B>big</B>!",
       {text("x"), tag("B"), text("big"), tag("/B"), text("!"), kEnd}},
      {"line break beside spaces compacts to one space",
       "<A\r\n  HREF=x   ALT=y>",
       {tag("A HREF=x ALT=y"), kEnd}},
      {"line break without spaces joins words", "<A\r\nHREF=x>", {tag("AHREF=x"), kEnd}},
      {"comment is a tag", "x<!-- note -->y", {text("x"), tag("!-- note --"), text("y"), kEnd}},
      {"first > ends a comment",
       "x<!-- a > b -->y",
       {text("x"), tag("!-- a "), text("b -->y"), kEnd}},
      {"unclosed tag runs to the end", "<A HREF=x", {tag("A HREF=x"), kEnd}},
      {"NUL ends the input", std::string("a\0b<c>", 6), {text("a"), kEnd}},
      {"white space only", " \t\r\n \r\n\t ", {kEnd}},
      {"empty body", "", {kEnd}},
      {"lone > is text", "a > b", {text("a > b"), kEnd}},
      {"NUL inside a tag ends it", std::string("x<a\0b>", 6), {text("x"), tag("a"), kEnd}},
      {"empty tag", "<>x", {tag(""), text("x"), kEnd}},
      {"lone <", "a<", {text("a"), tag(""), kEnd}},
      {"control characters separate tokens",
       "\x01\x1f"
       "a\x01"
       "b\x02",
       {text("a\x01"
             "b\x02"),
        kEnd}},
      {"bytes above 127 are ordinary", "\xa0\xff<\xe9>", {text("\xa0\xff"), tag("\xe9"), kEnd}},
      {"tab inside a tag is kept", "<A\t HREF=x>", {tag("A\t HREF=x"), kEnd}},
      {"spaces at both ends of a tag stay one each", "<  A  >", {tag(" A "), kEnd}},
      {"runs of spaces shrink inside quotes too",
       "<A ALT=\"a   b\">",
       {tag("A ALT=\"a b\""), kEnd}},
      {"CR alone ends a text run", "a\rb", {text("a"), text("b"), kEnd}},
  };
  return cases;
}

TEST(HtmlParserTokens, BodiesGiveTheirTokens) {
  for (const BodyCase& c : bodyCases()) {
    // Both the parser and the reference must match the hand-written list, which validates the
    // reference before later tests use it as the oracle.
    EXPECT_EQ(tokens(c.body), c.expected) << c.name;
    EXPECT_EQ(referenceTokens(c.body), c.expected) << c.name << " (reference)";
  }
}

TEST(HtmlParserTokens, SharedBodyGivesTheSameTokens) {
  for (const BodyCase& c : bodyCases()) {
    auto body = std::make_shared<const std::string>(c.body);
    // The shared-string constructor must give the same tokens as the view one; a null pointer acts
    // as an empty body and starts at tkEnd.
    P parser(body);
    EXPECT_EQ(drain(parser), c.expected) << c.name;
  }
  P none(std::shared_ptr<const std::string>{});
  EXPECT_EQ(none.Kind(), P::tkEnd);
}

TEST(HtmlParserTokens, EveryPrefixOfEveryBodyTokenizesLikeTheReference) {
  for (const BodyCase& c : bodyCases()) {
    for (std::size_t n = 0; n <= c.body.size(); ++n) {
      // Each prefix gets its own exact-size buffer, so every possible end point, inside a tag, a
      // text or a space run, is checked for over-reads.
      const std::string_view prefix = std::string_view(c.body).substr(0, n);
      EXPECT_EQ(tokens(prefix), referenceTokens(prefix)) << c.name << ", first " << n << " bytes";
    }
  }
}

TEST(HtmlParserTokens, EveryByteValueInEveryPosition) {
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    // Each byte value is tried alone, between text and tag characters, and beside a letter run and
    // a CR LF inside a tag.
    for (const std::string& body :
         {std::string(1, c), std::string("ab") + c + "cd<x" + c + " y" + c + ">" + c,
          std::string("<") + c + c + std::string(9, 'q') + c + "\r\n" + c + ">" + c + "z"}) {
      EXPECT_EQ(tokens(body), referenceTokens(body)) << "byte " << b;
    }
  }
  std::string all;
  // Starts at 1 because a NUL would end the body at once and hide every later byte.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(tokens(all), referenceTokens(all));
}

TEST(HtmlParserTokens, RandomMarkupMatchesTheReference) {
  static const char kAlphabet[] = "<<>> \r\n\t\"=aAbB/\x01\x80\xff";
  std::mt19937 rng(20260101);
  for (int round = 0; round < 3000; ++round) {
    std::string body(rng() % 200, ' ');
    for (char& ch : body) {
      // One character in eight is any byte, the rest come from the alphabet, whose sizeof minus
      // one leaves out the literal's terminating NUL. ASSERT stops at the first mismatching round
      // so it is reported once.
      ch = rng() % 8 == 0 ? static_cast<char>(rng() % 256)
                          : kAlphabet[rng() % (sizeof(kAlphabet) - 1)];
    }
    ASSERT_EQ(tokens(body), referenceTokens(body)) << "round " << round;
  }
}

TEST(HtmlParserTokens, HugeTagWithoutCloseTakesTheRest) {
  const std::string body = "x<A HREF=\"" + std::string(1 << 20, 'y') + "  z";
  ExactBuffer buf(body);
  P parser(buf.view());
  EXPECT_EQ(parser.Token(), "x");
  parser.NextToken();
  ASSERT_EQ(parser.Kind(), P::tkTag);
  EXPECT_EQ(parser.Token().size(), body.size() - 3);  // "x<" gone, two spaces made one
  // The quote never closes, so the value runs to the end: the 1<<20 'y' bytes plus " z", whose two
  // spaces were compacted to one.
  EXPECT_EQ(parser.GetHref().size(), (1u << 20) + 2);
  EXPECT_EQ(parser.Position(), body.size());
  parser.NextToken();
  EXPECT_EQ(parser.Kind(), P::tkEnd);
}

TEST(HtmlParserTokens, PositionFollowsTheRules) {
  // Position is where scanning stopped after the current token. In "ab<c>\r\nd<e": "ab" stops on
  // '<' at 2, "c" ends past '>' at 5, CR LF at 5 and 6 are skipped so "d" ends on '<' at 8, and
  // the unclosed "e" ends at the length, 10.
  P parser(std::string_view("ab<c>\r\nd<e"));
  EXPECT_EQ(parser.Position(), 2u) << "stays on the < that ends a text";
  parser.NextToken();
  EXPECT_EQ(parser.Position(), 5u) << "just past >";
  parser.NextToken();
  EXPECT_EQ(parser.Token(), "d");
  EXPECT_EQ(parser.Position(), 8u);
  parser.NextToken();
  EXPECT_EQ(parser.Position(), 10u) << "an unclosed tag leaves it at the end";
  parser.NextToken();
  parser.NextToken();
  EXPECT_EQ(parser.Kind(), P::tkEnd) << "stays at the end";
  EXPECT_EQ(parser.Position(), 10u);
}

TEST(HtmlParserCompact, LineBreaksAndSpaces) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"A\r\nHREF=x", "AHREF=x"},
      {"A \r\n HREF=x", "A HREF=x"},
      {"A \r\n\r\n  \n HREF=x", "A HREF=x"},
      {"  a  ", " a "},
      {"a\t\tb", "a\t\tb"},
      {"a \t b", "a \t b"},
      {"", ""},
      {"\r\n", ""},
      {"a=\"x   y\"", "a=\"x y\""},
      {std::string(15, 'a') + "  b" + std::string(20, 'c'),
       std::string(15, 'a') + " b" + std::string(20, 'c')},
      {std::string(15, 'a') + " \r\n" + std::string(16, ' ') + "b", std::string(15, 'a') + " b"},
      {std::string(16, 'a') + "\r\n" + std::string(16, 'b'),
       std::string(16, 'a') + std::string(16, 'b')},
      {std::string(40, ' '), " "},
  };
  // CompactTagText is static and takes tag text without its brackets; runs of spaces shrink to
  // one, tabs stay, and CR LF vanish, joining words when no space sits beside them.
  for (const Case& c : cases) EXPECT_EQ(P::CompactTagText(c.in), c.out) << c.in;
}

// Attribute values are read from a tag whose compacted text is the given token.
struct AttributeCase {
  std::string token;
  // The const getter under test, called on the parser with .* below.
  std::string (P::*call)() const;
  std::string expected;
};

TEST(HtmlParserAttributes, ValuesOfTheTable) {
  // The table shows the lookup rules: names match in any case, spaces may surround '=', a
  // double-quoted value is trimmed of spaces and tabs and runs to the end if unclosed, an unquoted
  // value ends at a space but keeps a tab, single quotes are not special, and the SRC inside
  // LOWSRC matches first.
  const AttributeCase cases[] = {
      {"A HREF=\"dir/a b.html\" TARGET=_top", &P::GetHref, "dir/a b.html"},
      {"IMG SRC = \" pic.gif \"", &P::GetSrc, "pic.gif"},
      {"IMG LOWSRC=\"l.gif\" SRC=\"s.gif\"", &P::GetSrc, "l.gif"},
      {"A HREF NAME=x", &P::GetHref, "x"},
      {"A HREF='a b.html'", &P::GetHref, "'a"},
      {"A HREF=", &P::GetHref, ""},
      {"A HREF= ", &P::GetHref, ""},
      {"A HREF=\"x.html", &P::GetHref, "x.html"},
      {"A NAME=\"top\"", &P::GetHref, ""},
      {"IMG SRC=\"alt.gif\" ALT=\"Logo\"", &P::GetAlt, "Logo"},
      {"FRAME SRC=top.html NAME=\"top\"", &P::GetName, "top"},
      {"a href=\"Mixed/Case.HTML\"", &P::GetHref, "Mixed/Case.HTML"},
      {"A HREF", &P::GetHref, ""},
      {"A HREF=\"\"", &P::GetHref, ""},
      {"A HREF=\"\t x \t\"", &P::GetHref, "x"},
      {"A HREF=x\ty z", &P::GetHref, "x\ty"},
  };
  for (const AttributeCase& c : cases) {
    const std::string body = "<" + c.token + ">";
    ExactBuffer buf(body);
    P parser(buf.view());
    // The token must already be compacted, so the value is read from exactly the text in the
    // table.
    ASSERT_EQ(parser.Token(), c.token);
    EXPECT_EQ((parser.*c.call)(), c.expected) << c.token;
  }
}

TEST(HtmlParserAttributes, WorksOnTextTokensAndIgnoresAnEmptyName) {
  P parser(std::string_view("see HREF= x y"));
  ASSERT_EQ(parser.Kind(), P::tkText);
  // Attributes are read from a text token as well; an empty name finds nothing, and the name match
  // ignores case.
  EXPECT_EQ(parser.GetHref(), "x");
  EXPECT_EQ(parser.GetAttribute(""), "");
  EXPECT_EQ(parser.GetAttribute("hReF"), "x");
}

TEST(HtmlParserIsTag, BeginningOfTheTagIgnoringCase) {
  struct Case {
    std::string body;
    std::string name;
    bool expected;
  } cases[] = {
      {"<br>", "BR", true},
      {"<BR CLEAR=ALL>", "BR", true},
      {"<ADDRESS>", "A", true},
      {"<!-- a -->", "A", false},
      {"</ADDRESS>", "/A", true},
      {"<PRE>", "P", true},
      {"<frameset>", "FRAME", true},
      {"< A HREF=x>", "A", false},
      {"<a>", "A", true},
      {"<A>", "a", true},
      {"<A>", "AB", false},
      {"<\xe9>", "\xc9", false},
      {"A", "A", false},
      {"text", "", false},
  };
  for (const Case& c : cases) {
    // IsTag needs a tag token whose text begins with the name, ignoring ASCII case only; a leading
    // space, a comment, a longer name, a text token or an empty name all give false.
    P parser(std::string_view(c.body));
    EXPECT_EQ(parser.IsTag(c.name), c.expected) << c.body << " / " << c.name;
  }
}

}  // namespace
}  // namespace brivv
