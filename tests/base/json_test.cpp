// The JSON reader: what it accepts, what it refuses and why, and its limits.
#include "base/json.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace brivv {
namespace {

// One document is parsed once and each assertion then reads a different member, so a single call
// covers numbers, the three literals, every escape, nested empty containers and raw UTF-8.
TEST(ParseJson, ReadsEveryKindOfValueWithItsEscapes) {
  TJsonValue v;
  std::string error;
  ASSERT_TRUE(
      ParseJson(" {\"a\": [1, -2.5e3, true, false, null], \"s\": "
                "\"q\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\\ud83d\\ude00\","
                " \"o\": {}, \"e\": [], \"u\": \"\xc3\xa9\"}\n",
                v, error))
      << error;
  ASSERT_TRUE(v.IsObject());
  const TJsonValue* a = v.Find("a");
  ASSERT_TRUE(a && a->IsArray());
  ASSERT_EQ(a->Items.size(), 5u);
  std::int64_t n = 0;
  EXPECT_TRUE(a->Items[0].AsInteger(n));
  EXPECT_EQ(n, 1);
  // AsInteger fails here even though -2.5e3 has the whole value -2500, and Text keeps the number's
  // source spelling rather than a converted value.
  EXPECT_FALSE(a->Items[1].AsInteger(n)) << "a fraction is not a whole number";
  EXPECT_EQ(a->Items[1].Text, "-2.5e3");
  EXPECT_TRUE(a->Items[2].Bool);
  EXPECT_EQ(a->Items[3].Kind, TJsonValue::TKind::Bool);
  EXPECT_EQ(a->Items[4].Kind, TJsonValue::TKind::Null);
  EXPECT_EQ(v.Find("s")->Text, "q\"\\/\b\f\n\r\t\xc3\xa9\xf0\x9f\x98\x80");
  // Raw UTF-8 bytes in the source pass into Text unchanged.
  EXPECT_EQ(v.Find("u")->Text, "\xc3\xa9");
  EXPECT_TRUE(v.Find("o")->IsObject());
  EXPECT_TRUE(v.Find("e")->IsArray());
  // An absent key gives null from Find rather than a failure.
  EXPECT_EQ(v.Find("missing"), nullptr);
}

// JsonString writes each text as a JSON string literal, and ParseJson must give back exactly the
// same bytes: quotes, backslashes, control bytes, DEL, multibyte UTF-8 and an embedded NUL.
TEST(ParseJson, WrittenStringsReadBackTheSame) {
  for (const std::string& text :
       {std::string("plain"), std::string("tab\there \"q\" back\\slash"),
        std::string("ctl\x01\x1f\x7f end"), std::string("utf-8 \xe2\x82\xac"),
        std::string("nul\0inside", 10)}) {
    TJsonValue v;
    std::string error;
    ASSERT_TRUE(ParseJson(JsonString(text), v, error)) << error;
    EXPECT_EQ(v.Text, text);
  }
}

// Each case needs a false result and an error containing its reason. Positions count from 1.
TEST(ParseJson, RefusesWhatIsNotJsonSayingWhere) {
  struct Case {
    const char* name;
    std::string text;
    const char* reason;
  };
  const Case cases[] = {
      {"empty", "", "line 1, column 1: the document ends too early"},
      {"a bare word", "report", "not a JSON value"},
      {"text after the document", "{} {}", "line 1, column 4: text after the end"},
      {"an open object", "{\"a\": 1", "an object without its closing brace"},
      {"an open array", "[1, 2", "an array without its closing bracket"},
      {"an open string", "\"abc", "a string without its closing quote"},
      {"a member without a colon", "{\"a\" 1}", "not followed by a colon"},
      {"a trailing comma", "[1,]", "not a JSON value"},
      {"a raw line feed in a string", "\"a\nb\"", "a control character inside a string"},
      {"an unknown escape", "\"\\x41\"", "an unknown escape"},
      {"a short \\u escape", "\"\\u12\"", "four hexadecimal digits"},
      {"a lone high surrogate", "\"\\ud800x\"", "a lone high surrogate"},
      {"a lone low surrogate", "\"\\udc00\"", "a lone low surrogate"},
      {"bytes that are not UTF-8", "\"\xe9\"", "not valid UTF-8"},
      {"a number without digits", "-", "not a JSON value"},
      {"a point without digits", "1.", "without digits after its point"},
      {"a leading zero", "01", "text after the end"},
      {"the line counted", "{\n\n  \"a\": ?}", "line 3, column 8"},
  };
  for (const Case& c : cases) {
    TJsonValue v;
    std::string error;
    EXPECT_FALSE(ParseJson(c.text, v, error)) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
}

TEST(ParseJson, LimitsHoldForDepthValuesAndStrings) {
  TJsonLimits limits;
  limits.MaxDepth = 4;
  limits.MaxValues = 10;
  limits.MaxStringBytes = 8;
  TJsonValue v;
  std::string error;
  // Four nested arrays reach depth 4, exactly the limit, so this passes; the five below exceed it.
  EXPECT_TRUE(ParseJson("[[[[1]]]]", v, error, limits)) << error;
  EXPECT_FALSE(ParseJson("[[[[[1]]]]]", v, error, limits));
  EXPECT_NE(error.find("nested too deep"), std::string::npos);
  // Ten numbers plus the enclosing array make eleven values, one over MaxValues.
  EXPECT_FALSE(ParseJson("[1,2,3,4,5,6,7,8,9,10]", v, error, limits));
  EXPECT_NE(error.find("too many values"), std::string::npos);
  // The string holds ten bytes against a limit of eight.
  EXPECT_FALSE(ParseJson("\"0123456789\"", v, error, limits));
  EXPECT_NE(error.find("too long"), std::string::npos);
  // The default depth keeps a hostile nesting from exhausting the stack.
  EXPECT_FALSE(ParseJson(std::string(100000, '['), v, error));
}

// Every start of a document is refused without reading past its end (each from a buffer of
// its own, so the address sanitizer sees a read beyond it).
TEST(ParseJson, EveryCutShortDocumentIsRefusedCleanly) {
  const std::string whole =
      "{\"version\": 1, \"list\": [\"a\\u00e9\\ud83d\\ude00\", -12.5e-3, true, null, {}]}";
  // n stops one short of the full size, so every proper prefix, the empty one included, is tried.
  // Each lacks at least the final closing brace and so must fail.
  for (std::size_t n = 0; n < whole.size(); ++n) {
    auto buffer = std::make_unique<char[]>(n);
    whole.copy(buffer.get(), n);
    TJsonValue v;
    std::string error;
    EXPECT_FALSE(ParseJson(std::string_view(buffer.get(), n), v, error)) << n;
  }
  TJsonValue v;
  std::string error;
  // The full text parses, so the failures above come from the cut alone.
  EXPECT_TRUE(ParseJson(whole, v, error)) << error;
}

}  // namespace
}  // namespace brivv
