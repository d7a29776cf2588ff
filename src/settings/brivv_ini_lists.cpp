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
  return std::string(s.substr(0, std::min(s.size(), capacity)));
}

}  // namespace

std::string TBrivvIni::RealmKey(std::string_view site, std::string_view realm) {
  std::string key(TrimControls(site));
  key += ':';
  key += TrimControls(realm);
  return AsciiUpperCopy(key);
}

TRealmInfo* TBrivvIni::FindRealm(std::string_view site, std::string_view realm) {
  const std::string key = RealmKey(site, realm);
  for (auto& [k, info] : RealmList) {
    if (AsciiEqualNoCase(k, key)) return &info;
  }
  return nullptr;
}

void TBrivvIni::StoreRealm(std::string_view site, std::string_view realm,
                           std::string_view userName, std::string_view password) {
  TRealmInfo info{Cut(userName, TRealmInfo::kUserNameCapacity),
                  Cut(password, TRealmInfo::kPasswordCapacity)};
  if (TRealmInfo* found = FindRealm(site, realm)) {
    *found = std::move(info);
    return;
  }
  RealmList.emplace_back(RealmKey(site, realm), std::move(info));
}

void TBrivvIni::ForgetRealm(std::string_view site, std::string_view realm) {
  const std::string key = RealmKey(site, realm);
  auto it = std::find_if(RealmList.begin(), RealmList.end(),
                         [&](const auto& e) { return AsciiEqualNoCase(e.first, key); });
  if (it != RealmList.end()) RealmList.erase(it);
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
