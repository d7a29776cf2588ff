// libFuzzer target for the settings file reader: any bytes parse, what is written reads back
// the same, and every value survives its encoding. Aborts when an invariant breaks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "settings/ini_file.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view in(reinterpret_cast<const char*>(data), size);
  const brivv::IniFile first = brivv::IniFile::Parse(in);
  const std::string written = first.Serialize();
  check(brivv::IniFile::Parse(written).Serialize() == written);
  check(brivv::IniFile::DecodeValue(brivv::IniFile::EncodeValue(in)) == in);
  (void)first.IndexedValues("Authenticate", "Realm", 1000);

  brivv::IniFile edited = first;
  const std::size_t cut = in.find('=');
  const std::string_view key = in.substr(0, cut);
  const std::string_view value = cut == std::string_view::npos ? "" : in.substr(cut + 1);
  if (edited.Set("Fuzz", key, value)) {
    const brivv::IniFile again = brivv::IniFile::Parse(edited.Serialize());
    const std::string* found = again.Find("Fuzz", key);
    check(found && *found == value);
  }
  return 0;
}
