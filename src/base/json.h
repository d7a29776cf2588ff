#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brivv {

// A JSON string literal: valid UTF-8 sequences kept, every other byte written as the code point
// of the same number (U+0080..U+00FF), controls escaped.
std::string JsonString(std::string_view text);
void AppendJsonString(std::string& out, std::string_view text);

struct TJsonMember;

// One value of a JSON document (RFC 8259). Numbers keep their text; members keep their order.
struct TJsonValue {
  enum class TKind { Null, Bool, Number, String, Array, Object };
  TKind Kind = TKind::Null;
  bool Bool = false;
  std::string Text;  // a string's value (UTF-8), or a number as written
  std::vector<TJsonValue> Items;
  std::vector<TJsonMember> Members;

  bool IsString() const { return Kind == TKind::String; }
  bool IsArray() const { return Kind == TKind::Array; }
  bool IsObject() const { return Kind == TKind::Object; }
  // The member of that name (the first, should there be several), or null.
  const TJsonValue* Find(std::string_view name) const;
  // A number without fraction or exponent that fits 64 bits.
  bool AsInteger(std::int64_t& value) const;
};

struct TJsonMember {
  std::string Name;
  TJsonValue Value;
};

// What a document may hold before it is refused: input from a file never exhausts the machine
// nor the stack.
struct TJsonLimits {
  std::size_t MaxDepth = 32;             // arrays and objects inside each other
  std::size_t MaxValues = 4'000'000;     // values in all
  std::size_t MaxStringBytes = 1 << 20;  // one string, decoded
};

// Parses one whole document. On failure returns false and sets error to the reason with the
// line and column where the text stops making sense; value is then unspecified.
bool ParseJson(std::string_view text, TJsonValue& value, std::string& error,
               const TJsonLimits& limits = {});

}  // namespace brivv
