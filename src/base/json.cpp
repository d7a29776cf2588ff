#include "base/json.h"

#include <charconv>

#include "base/text.h"
#include "base/translate.h"

namespace brivv {
namespace {

// Encodes a code point as 1 to 4 UTF-8 bytes by range; for example, 0xE9 becomes 0xC3 0xA9.
void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Holds a view of the text and a reference to the limits, so both must outlive the reader; each
// instance parses once, since m_pos and m_values are never reset.
class TJsonReader {
 public:
  TJsonReader(std::string_view text, const TJsonLimits& limits) : m_text(text), m_limits(limits) {}

  bool Document(TJsonValue& value, std::string& error) {
    SkipBlanks();
    // Depth starts at 0, and Value adds 1 on entering an array or object, so a top-level object is
    // at depth 1.
    if (!Value(value, 0)) {
      error = Where() + Translate("Json", m_error);
      return false;
    }
    SkipBlanks();
    // Only blanks may follow the one value: "1 2" fails here at column 3.
    if (m_pos != m_text.size()) {
      error = Where() + Translate("Json", "text after the end of the document");
      return false;
    }
    return true;
  }

 private:
  bool Fail(const char* why) {
    m_error = why;
    return false;
  }

  // Counts lines and columns in bytes up to the cursor where parsing stopped, so a multi-byte
  // character advances the column by more than 1.
  std::string Where() const {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < m_pos && i < m_text.size(); ++i) {
      if (m_text[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    // The reason is translated in Document from m_error; this returns only the prefix.
    return FillArgs(Translate("Json", "line %1, column %2: "),
                    {std::to_string(line), std::to_string(column)});
  }

  void SkipBlanks() {
    while (m_pos < m_text.size()) {
      const char c = m_text[m_pos];
      // Only the four JSON whitespace characters count; any other byte stops the skip and is left
      // for the caller to judge.
      if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
      ++m_pos;
    }
  }

  bool Literal(std::string_view word) {
    if (m_text.substr(m_pos, word.size()) != word)
      return Fail(BRIVV_TRANSLATE_NOOP("Json", "not a JSON value"));
    m_pos += word.size();
    return true;
  }

  // m_values counts every value in the whole document, including array items and member values but
  // not member names, and refuses the document once it passes MaxValues.
  bool Value(TJsonValue& v, std::size_t depth) {
    if (++m_values > m_limits.MaxValues)
      return Fail(BRIVV_TRANSLATE_NOOP("Json", "too many values"));
    if (m_pos >= m_text.size())
      return Fail(BRIVV_TRANSLATE_NOOP("Json", "the document ends too early"));
    switch (m_text[m_pos]) {
      case '{':
        return Object(v, depth + 1);
      case '[':
        return Array(v, depth + 1);
      case '"':
        v.Kind = TJsonValue::TKind::String;
        return String(v.Text);
      case 't':
        // The v passed in is default-constructed (Bool false, Kind Null), so "false" and "null"
        // need only the kind set or nothing at all.
        v.Kind = TJsonValue::TKind::Bool;
        v.Bool = true;
        return Literal("true");
      case 'f':
        v.Kind = TJsonValue::TKind::Bool;
        return Literal("false");
      case 'n':
        return Literal("null");
      default:
        // Anything not recognised here goes to Number, which reports "not a JSON value" when no
        // number starts at the cursor either.
        return Number(v);
    }
  }

  bool Number(TJsonValue& v) {
    const std::size_t start = m_pos;
    const auto digits = [this] {
      const std::size_t from = m_pos;
      while (m_pos < m_text.size() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9') ++m_pos;
      return m_pos > from;
    };
    if (m_pos < m_text.size() && m_text[m_pos] == '-') ++m_pos;
    // A leading 0 takes no more integer digits: "0123" ends the number after "0", and the "123"
    // then fails in the caller as an unexpected character.
    if (m_pos < m_text.size() && m_text[m_pos] == '0') {
      ++m_pos;
    } else if (!digits()) {
      m_pos = start;
      return Fail(BRIVV_TRANSLATE_NOOP("Json", "not a JSON value"));
    }
    if (m_pos < m_text.size() && m_text[m_pos] == '.') {
      ++m_pos;
      if (!digits())
        return Fail(BRIVV_TRANSLATE_NOOP("Json", "a number without digits after its point"));
    }
    if (m_pos < m_text.size() && (m_text[m_pos] == 'e' || m_text[m_pos] == 'E')) {
      ++m_pos;
      if (m_pos < m_text.size() && (m_text[m_pos] == '+' || m_text[m_pos] == '-')) ++m_pos;
      if (!digits())
        return Fail(BRIVV_TRANSLATE_NOOP("Json", "a number without digits in its exponent"));
    }
    // Numbers are kept as text, so this 64-character cap bounds the text stored for each one.
    if (m_pos - start > 64) return Fail(BRIVV_TRANSLATE_NOOP("Json", "a number too long"));
    v.Kind = TJsonValue::TKind::Number;
    v.Text = std::string(m_text.substr(start, m_pos - start));
    return true;
  }

  bool Hex4(std::uint32_t& cp) {
    // A length check first keeps the four reads below inside the text.
    if (m_text.size() - m_pos < 4)
      return Fail(BRIVV_TRANSLATE_NOOP("Json", "a \\u escape without four hexadecimal digits"));
    cp = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = m_text[m_pos++];
      cp <<= 4;
      if (c >= '0' && c <= '9') {
        cp |= static_cast<std::uint32_t>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        cp |= static_cast<std::uint32_t>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        cp |= static_cast<std::uint32_t>(c - 'A' + 10);
      } else {
        return Fail(BRIVV_TRANSLATE_NOOP("Json", "a \\u escape without four hexadecimal digits"));
      }
    }
    return true;
  }

  bool String(std::string& out) {
    ++m_pos;  // the opening quote
    out.clear();
    while (true) {
      if (m_pos >= m_text.size())
        return Fail(BRIVV_TRANSLATE_NOOP("Json", "a string without its closing quote"));
      // Checked before each character or escape, so a string is refused once its decoded form
      // already exceeds the limit.
      if (out.size() > m_limits.MaxStringBytes)
        return Fail(BRIVV_TRANSLATE_NOOP("Json", "a string too long"));
      const unsigned char c = static_cast<unsigned char>(m_text[m_pos]);
      if (c == '"') {
        ++m_pos;
        return true;
      }
      if (c < 0x20)
        return Fail(BRIVV_TRANSLATE_NOOP("Json", "a control character inside a string"));
      if (c >= 0x80) {
        // Non-ASCII bytes are copied whole when they form a valid UTF-8 sequence; the string is
        // refused otherwise.
        const std::size_t n = Utf8SequenceLength(m_text, m_pos);
        if (n == 0) return Fail(BRIVV_TRANSLATE_NOOP("Json", "a string that is not valid UTF-8"));
        out.append(m_text.substr(m_pos, n));
        m_pos += n;
        continue;
      }
      ++m_pos;
      if (c != '\\') {
        out += static_cast<char>(c);
        continue;
      }
      if (m_pos >= m_text.size())
        return Fail(BRIVV_TRANSLATE_NOOP("Json", "a string without its closing quote"));
      const char e = m_text[m_pos++];
      switch (e) {
        case '"':
        case '\\':
        case '/':
          out += e;
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          std::uint32_t cp = 0;
          if (!Hex4(cp)) return false;
          if (cp >= 0xDC00 && cp <= 0xDFFF)
            return Fail(BRIVV_TRANSLATE_NOOP("Json", "a lone low surrogate"));
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            std::uint32_t low = 0;
            if (m_text.substr(m_pos, 2) != "\\u")
              return Fail(BRIVV_TRANSLATE_NOOP("Json", "a lone high surrogate"));
            m_pos += 2;
            if (!Hex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF)
              return Fail(BRIVV_TRANSLATE_NOOP("Json", "a lone high surrogate"));
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          }
          AppendUtf8(out, cp);
          break;
        }
        default:
          return Fail(BRIVV_TRANSLATE_NOOP("Json", "an unknown escape inside a string"));
      }
    }
  }

  bool Array(TJsonValue& v, std::size_t depth) {
    if (depth > m_limits.MaxDepth)
      return Fail(BRIVV_TRANSLATE_NOOP("Json", "arrays and objects nested too deep"));
    v.Kind = TJsonValue::TKind::Array;
    // Skips the '['; an immediate ']' gives an empty array, while "[1,]" fails because Value meets
    // ']'.
    ++m_pos;
    SkipBlanks();
    if (m_pos < m_text.size() && m_text[m_pos] == ']') {
      ++m_pos;
      return true;
    }
    while (true) {
      SkipBlanks();
      v.Items.emplace_back();
      // Each item is appended before it is parsed, so a failure leaves a partly filled item
      // behind.
      if (!Value(v.Items.back(), depth)) return false;
      SkipBlanks();
      if (m_pos >= m_text.size())
        return Fail(BRIVV_TRANSLATE_NOOP("Json", "an array without its closing bracket"));
      const char c = m_text[m_pos++];
      if (c == ']') return true;
      if (c != ',')
        return Fail(BRIVV_TRANSLATE_NOOP(
            "Json", "an array item not followed by a comma or a closing bracket"));
    }
  }

  bool Object(TJsonValue& v, std::size_t depth) {
    if (depth > m_limits.MaxDepth)
      return Fail(BRIVV_TRANSLATE_NOOP("Json", "arrays and objects nested too deep"));
    v.Kind = TJsonValue::TKind::Object;
    ++m_pos;
    SkipBlanks();
    if (m_pos < m_text.size() && m_text[m_pos] == '}') {
      ++m_pos;
      return true;
    }
    while (true) {
      SkipBlanks();
      if (m_pos >= m_text.size() || m_text[m_pos] != '"')
        return Fail(BRIVV_TRANSLATE_NOOP("Json", "a member without a name"));
      // The member is added before its name is read; duplicate names are all kept in order, and
      // Find returns the first.
      v.Members.emplace_back();
      if (!String(v.Members.back().Name)) return false;
      SkipBlanks();
      if (m_pos >= m_text.size() || m_text[m_pos] != ':') {
        return Fail(BRIVV_TRANSLATE_NOOP("Json", "a member name not followed by a colon"));
      }
      ++m_pos;
      SkipBlanks();
      if (!Value(v.Members.back().Value, depth)) return false;
      SkipBlanks();
      if (m_pos >= m_text.size())
        return Fail(BRIVV_TRANSLATE_NOOP("Json", "an object without its closing brace"));
      const char c = m_text[m_pos++];
      if (c == '}') return true;
      if (c != ',')
        return Fail(
            BRIVV_TRANSLATE_NOOP("Json", "a member not followed by a comma or a closing brace"));
    }
  }

  std::string_view m_text;
  // Held by reference; ParseJson's reader is a temporary, so the caller's limits outlive it.
  const TJsonLimits& m_limits;
  std::size_t m_pos = 0;
  std::size_t m_values = 0;
  const char* m_error = "";
};

}  // namespace

// Quotes the text, escapes ASCII as needed, and copies valid UTF-8 sequences unchanged.
void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      if (c == '"') {
        out += "\\\"";
      } else if (!AppendBackslashEscape(out, static_cast<char>(c))) {
        if (c < 0x20 || c == 0x7F) {
          AppendHexEscape(out, "\\u00", c);
        } else {
          out += static_cast<char>(c);
        }
      }
      ++i;
      continue;
    }
    if (const std::size_t n = Utf8SequenceLength(text, i)) {
      out.append(text.substr(i, n));
      i += n;
    } else {
      // The byte stands for the code point of its own value, written as UTF-8.
      AppendUtf8(out, c);
      ++i;
    }
  }
  out += '"';
}

std::string JsonString(std::string_view text) {
  std::string out;
  AppendJsonString(out, text);
  return out;
}

// Linear search in document order.
const TJsonValue* TJsonValue::Find(std::string_view name) const {
  for (const TJsonMember& m : Members) {
    if (m.Name == name) return &m.Value;
  }
  return nullptr;
}

bool TJsonValue::AsInteger(std::int64_t& value) const {
  // Only the stored text is read, so "1.0" and "1e3" are refused even though they are whole
  // numbers.
  if (Kind != TKind::Number || Text.find_first_of(".eE") != std::string::npos) return false;
  const char* end = Text.data() + Text.size();
  const auto [ptr, ec] = std::from_chars(Text.data(), end, value);
  // Refuses values outside the 64-bit range, where from_chars reports an error, and any text it
  // leaves unread.
  return ec == std::errc() && ptr == end;
}

bool ParseJson(std::string_view text, TJsonValue& value, std::string& error,
               const TJsonLimits& limits) {
  // Resets the value so nothing from an earlier parse remains in its items or members.
  value = TJsonValue();
  return TJsonReader(text, limits).Document(value, error);
}

}  // namespace brivv
