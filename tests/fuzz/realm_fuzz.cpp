// libFuzzer target for the challenge handling: the realm of a "WWW-Authenticate" value and the
// credential keys made from it. Input: an origin, a line feed, the header value, a line feed,
// another origin and the realm it sends (a line each), then stored keys one per line (entries
// of any version). Aborts when an invariant breaks: a stored login answers its own key, a
// forgotten one is gone, and one stored for an origin never answers another, whatever realm.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/controller.h"
#include "engine/http.h"
#include "settings/brivv_ini.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

std::string_view nextLine(std::string_view& in) {
  const std::size_t end = in.find('\n');
  const std::string_view line = in.substr(0, end);
  in.remove_prefix(end == std::string_view::npos ? in.size() : end + 1);
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view in(reinterpret_cast<const char*>(data), size);
  const std::string origin(nextLine(in));
  const std::string site = brivv::TBrivvIni::SiteOfOrigin(origin);
  const std::string value(nextLine(in));
  const std::string realm = brivv::TBrivvController::ParseRealm(value);
  const std::string otherOrigin(nextLine(in));
  const std::string otherRealm(nextLine(in));
  check(realm == "(Unknown Realm)" || value.find("realm=") != std::string::npos);

  brivv::TBrivvIni ini(brivv::TSettingsPaths{"/nonexistent/config", "/nonexistent/data"});
  int n = 0;
  while (!in.empty() && n < 64) {
    ini.RealmList.emplace_back(std::string(nextLine(in)),
                               brivv::TRealmInfo{"u", std::to_string(n++), {}});
  }
  const auto stored = ini.RealmList;
  (void)ini.FindRealm(site, realm);
  ini.StoreRealm(site, realm, "user", "fresh");
  const brivv::TRealmInfo* found = ini.FindRealm(site, realm);
  check(found && found->Password == "fresh");
  // Between two real origins (as the component names them): a login stored for one never
  // answers the other, whatever realm that one sends.
  const std::string a = brivv::OriginOf(origin);
  const std::string b = brivv::OriginOf(otherOrigin);
  if (!a.empty() && !b.empty() && a != b) {
    brivv::TBrivvIni two(brivv::TSettingsPaths{"/nonexistent/config", "/nonexistent/data"});
    two.RealmList = stored;
    two.StoreRealm(brivv::TBrivvIni::SiteOfOrigin(a), realm, "user", "fresh-a");
    const brivv::TRealmInfo* other =
        two.FindRealm(brivv::TBrivvIni::SiteOfOrigin(b), otherRealm);
    check(!other || other->Password != "fresh-a");
  }
  ini.ForgetRealm(site, realm);
  check(ini.FindRealm(site, realm) == nullptr || ini.FindRealm(site, realm)->Password != "fresh");
  return 0;
}
