// The list operations of the settings store: realm credentials and file types.
#include <algorithm>

#include "base/text.h"
#include "settings/brivv_ini.h"

namespace brivv {
namespace {

std::string_view TrimControls(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= 32) s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= 32) s.remove_suffix(1);
  return s;
}

std::string Cut(std::string_view s, std::size_t capacity) {
  return std::string(CutUtf8(s, capacity));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of a host at the start of text: a bracketed literal, or a name up to the first ":",
// "/", "@", "[" or "]"; 0 when there is none.
std::size_t HostLength(std::string_view text) {
  if (!text.empty() && text.front() == '[') {
    const std::size_t close = text.find(']');
    return close == std::string_view::npos ? 0 : close + 1;
  }
  const std::size_t end = text.find_first_of(":/@[]");
  return end == std::string_view::npos ? text.size() : end;
}

// Whether text could be the host part an earlier version put in front of a realm: the host of
// an address with its user information and port, as written in the address.
bool CouldBeOldHostPart(std::string_view text) {
  if (text.find('/') != std::string_view::npos) return false;
  const std::size_t at = text.rfind('@');
  if (at != std::string_view::npos) text.remove_prefix(at + 1);
  const std::size_t host = HostLength(text);
  if (host == 0) return false;
  text.remove_prefix(host);
  if (text.empty()) return true;
  if (text.front() != ':') return false;
  return std::all_of(text.begin() + 1, text.end(), IsDigit);
}

// Whether a key begins as this version's keys of a scheme other than http do ("HTTPS://").
bool StartsWithScheme(std::string_view key) {
  const std::size_t sep = key.find("://");
  if (sep == std::string_view::npos || sep == 0) return false;
  return std::all_of(key.begin(), key.begin() + static_cast<std::ptrdiff_t>(sep), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || IsDigit(c) || c == '+' || c == '-' ||
           c == '.';
  });
}

// An entry of an earlier version reads as one host and realm only when it cannot be a key of
// this version and a single ":" of it can end the host part. A key of this version is
// "host:port:realm", with two such places, or "scheme://host:port:realm", which an earlier
// entry could only match as the host "scheme" with a realm made to look like the rest: such a
// key is never read as an old one, or an https login would answer an http host named "https".
bool OldKeyIsUnambiguous(std::string_view key) {
  if (StartsWithScheme(key)) return false;
  int places = 0;
  for (std::size_t i = 0; i < key.size(); ++i) {
    if (key[i] == ':' && CouldBeOldHostPart(key.substr(0, i))) ++places;
  }
  return places == 1;
}

// The default port of a site's scheme ("host:port" is http), or 0 when unknown.
int DefaultPort(std::string_view scheme) {
  if (AsciiEqualNoCase(scheme, "http")) return 80;
  if (AsciiEqualNoCase(scheme, "https")) return 443;
  if (AsciiEqualNoCase(scheme, "ftp")) return 21;
  return 0;
}

// The host of a site whose port is its scheme's default, or empty.
std::string_view HostAtDefaultPort(std::string_view site) {
  std::string_view scheme = "http";
  if (const std::size_t sep = site.find("://"); sep != std::string_view::npos) {
    scheme = site.substr(0, sep);
    site.remove_prefix(sep + 3);
  }
  const std::size_t host = HostLength(site);
  if (host == 0 || host >= site.size() || site[host] != ':') return {};
  const std::string_view port = site.substr(host + 1);
  if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), IsDigit)) {
    return {};
  }
  const int number = std::stoi(std::string(port));
  return number != 0 && number == DefaultPort(scheme) ? site.substr(0, host) : std::string_view();
}

}  // namespace

std::string TBrivvIni::RealmKey(std::string_view site, std::string_view realm) {
  std::string key(TrimControls(site));
  key += ':';
  key += TrimControls(realm);
  return AsciiUpperCopy(key);
}

std::string TBrivvIni::SiteOfOrigin(std::string_view origin) {
  constexpr std::string_view kHttp = "http://";
  if (AsciiStartsWithNoCase(origin, kHttp)) origin.remove_prefix(kHttp.size());
  return std::string(origin);
}

TRealmInfo* TBrivvIni::FindRealm(std::string_view site, std::string_view realm) {
  const std::string key = RealmKey(site, realm);
  for (auto& [k, info] : RealmList) {
    if (AsciiEqualNoCase(k, key)) return info.Sealed.empty() ? &info : nullptr;
  }
  const std::string_view host = HostAtDefaultPort(TrimControls(site));
  if (host.empty()) return nullptr;
  const std::string oldKey = RealmKey(host, realm);
  for (auto& [k, info] : RealmList) {
    if (!AsciiEqualNoCase(k, oldKey)) continue;
    if (!info.Sealed.empty() || !OldKeyIsUnambiguous(k)) return nullptr;
    k = key;
    return &info;
  }
  return nullptr;
}

void TBrivvIni::StoreRealm(std::string_view site, std::string_view realm, std::string_view userName,
                           std::string_view password) {
  TRealmInfo info{Cut(userName, TRealmInfo::kUserNameCapacity),
                  Cut(password, TRealmInfo::kPasswordCapacity),
                  {}};
  const std::string key = RealmKey(site, realm);
  for (auto& [k, record] : RealmList) {
    if (AsciiEqualNoCase(k, key)) {
      record = std::move(info);
      return;
    }
  }
  RealmList.emplace_back(key, std::move(info));
}

void TBrivvIni::ForgetRealm(std::string_view site, std::string_view realm) {
  const std::string key = RealmKey(site, realm);
  auto it = std::find_if(RealmList.begin(), RealmList.end(),
                         [&](const auto& e) { return AsciiEqualNoCase(e.first, key); });
  if (it != RealmList.end() && it->second.Sealed.empty()) RealmList.erase(it);
}

void TBrivvIni::ClearExtensions() { ExtList.clear(); }

int TBrivvIni::AddExtension(std::string_view ext, bool checked) {
  ExtList.emplace_back(std::string(ext), TExtInfo{checked});
  return static_cast<int>(ExtList.size()) - 1;
}

bool TBrivvIni::ExtensionChecked(int position) const {
  if (position < 0 || static_cast<std::size_t>(position) >= ExtList.size()) return false;
  return ExtList[static_cast<std::size_t>(position)].second.Checked;
}

int TBrivvIni::FindExtension(std::string_view ext) const {
  for (std::size_t i = 0; i < ExtList.size(); ++i) {
    if (AsciiEqualNoCase(ExtList[i].first, ext)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace brivv
