// Load and Save of the settings store, and the defaults that depend on the machine.
#include "settings/brivv_ini.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "base/text.h"
#include "base/translate.h"
#include "settings/atomic_file.h"
#include "settings/ini_file.h"
#include "settings/password_protect.h"

namespace brivv {
namespace {

constexpr const char* kSetup = "Setup";
constexpr const char* kUrls = "URLS";
constexpr const char* kAuthenticate = "Authenticate";
constexpr const char* kExtensions = "Extensions";
constexpr const char* kBrivv = "Brivv";

constexpr std::string_view kUsernameTag = ",Username=";
constexpr std::string_view kPasswordTag = ",Password=";
constexpr std::string_view kMark = TBrivvIni::ProtectedPasswordMark;

constexpr const char* kBuiltInExtensions[] = {"JPG", "JPEG", "MPEG", "GIF", "BMP", "AVI",
                                              "ZIP", "ARG",  "RAR",  "TXT", "RA"};

std::string Cut(std::string_view s, std::size_t capacity) {
  return std::string(CutUtf8(s, capacity));
}

bool ParseHex(std::string_view digits, int* value) {
  if (digits.empty()) return false;
  std::uint64_t n = 0;
  for (char c : digits) {
    int d;
    if (c >= '0' && c <= '9') {
      d = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      d = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      d = c - 'A' + 10;
    } else {
      return false;
    }
    n = n * 16 + static_cast<std::uint64_t>(d);
    if (n > 0xFFFFFFFFu) return false;
  }
  *value = static_cast<std::int32_t>(static_cast<std::uint32_t>(n));
  return true;
}

bool ParseDecimal(std::string_view text, int* value) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return false;
  std::int64_t n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
    if (n > std::int64_t{1} << 31) return false;
  }
  if (negative) n = -n;
  if (n > INT32_MAX || n < INT32_MIN) return false;
  *value = static_cast<int>(n);
  return true;
}

bool IsDirectory(const std::string& path) {
  struct stat st;
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string HomeDirectory() {
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return home;
  if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/') {
    return pw->pw_dir;
  }
  return "/";
}

// "$HOME/x" and "${HOME}/x" as written by xdg-user-dirs; other text unchanged.
std::string ExpandHome(std::string_view value, const std::string& home) {
  for (std::string_view prefix : {std::string_view("$HOME"), std::string_view("${HOME}")}) {
    if (value.substr(0, prefix.size()) == prefix &&
        (value.size() == prefix.size() || value[prefix.size()] == '/')) {
      return home + std::string(value.substr(prefix.size()));
    }
  }
  return std::string(value);
}

// The last XDG_DOWNLOAD_DIR assignment of a user-dirs.dirs file, or empty.
std::string DownloadDirFromUserDirs(const std::string& file, const std::string& home) {
  std::string content;
  bool exists = false;
  if (!ReadFileBounded(file, 64 * 1024, &content, &exists)) return {};
  std::string found;
  std::string_view rest = content;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    constexpr std::string_view kKey = "XDG_DOWNLOAD_DIR=";
    if (line.substr(0, kKey.size()) != kKey) continue;
    line.remove_prefix(kKey.size());
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) {
      line.remove_suffix(1);
    }
    if (line.size() >= 2 && line.front() == '"' && line.back() == '"') {
      line = line.substr(1, line.size() - 2);
    }
    found = ExpandHome(line, home);
  }
  return found;
}

// One value of the store, or the place of one of its lists. The table's order is the order in
// which Save writes, and so the layout of a new file.
struct Option {
  enum Part { kValue, kUrlList, kRealmList, kExtList };
  Part part = kValue;
  const char* section = nullptr;
  const char* key = nullptr;
  std::string TBrivvIni::*text = nullptr;
  bool TBrivvIni::*flag = nullptr;
  int TBrivvIni::*number = nullptr;
  const char* textFallback = nullptr;  // a text's default; none: the download directory
  int fallback = 0;                    // a Boolean's or integer's default
  int low = 0;
  int high = 0;
  // Added after the first version: written only once changed, so a store that never changed it
  // keeps its old key set.
  bool laterAddition = false;
};

constexpr Option Text(const char* section, const char* key, std::string TBrivvIni::*member,
                      const char* fallback) {
  Option o;
  o.section = section;
  o.key = key;
  o.text = member;
  o.textFallback = fallback;
  return o;
}

constexpr Option Flag(const char* section, const char* key, bool TBrivvIni::*member,
                      bool fallback) {
  Option o;
  o.section = section;
  o.key = key;
  o.flag = member;
  o.fallback = fallback ? 1 : 0;
  return o;
}

constexpr Option LaterNumber(const char* section, const char* key, int TBrivvIni::*member,
                             int fallback, int low, int high) {
  Option o;
  o.section = section;
  o.key = key;
  o.number = member;
  o.fallback = fallback;
  o.low = low;
  o.high = high;
  o.laterAddition = true;
  return o;
}

constexpr Option LaterFlag(const char* section, const char* key, bool TBrivvIni::*member,
                           bool fallback) {
  Option o = Flag(section, key, member, fallback);
  o.laterAddition = true;
  return o;
}

constexpr Option LaterText(const char* section, const char* key, std::string TBrivvIni::*member) {
  Option o = Text(section, key, member, "");
  o.laterAddition = true;
  return o;
}

constexpr Option List(Option::Part part) {
  Option o;
  o.part = part;
  return o;
}

constexpr Option kOptions[] = {
    Text(kSetup, "SaveLocation", &TBrivvIni::SaveLocation, nullptr),
    Text(kUrls, "UrlSelected", &TBrivvIni::UrlSelected, TBrivvIni::kMakerHomePage),
    List(Option::kUrlList),
    Flag(kSetup, "ShowTags", &TBrivvIni::ShowTags, false),
    Flag(kSetup, "ShowHeaderInfo", &TBrivvIni::ShowHeaderInfo, false),
    Flag(kSetup, "ExtendedSelect", &TBrivvIni::ExtendedSelect, false),
    Flag(kSetup, "ShowLinkedImages", &TBrivvIni::ShowLinkedImages, true),
    Flag(kSetup, "ShowSelectedFileTypesOnly", &TBrivvIni::ShowSelectedFileTypesOnly, false),
    Flag(kSetup, "ShowDirectoryLinks", &TBrivvIni::ShowDirectoryLinks, true),
    Flag(kSetup, "AccumulateLinksAndFiles", &TBrivvIni::AccumulateLinksAndFiles, false),
    List(Option::kRealmList),
    List(Option::kExtList),
    Flag(kExtensions, "AlwaysShowHTMLPages", &TBrivvIni::AlwaysShowHTMLPages, true),
    Flag(kExtensions, "OverwriteFile", &TBrivvIni::OverwriteFile, false),
    Text(kBrivv, "DoneSoundName", &TBrivvIni::DoneSoundName, ""),
    Flag(kBrivv, "PlaySoundWhenDone", &TBrivvIni::PlaySoundWhenDone, false),
    Flag(kBrivv, "MinimizeWhenBrivving", &TBrivvIni::MinimizeWhenBrivving, true),
    Flag(kBrivv, "RestoreWhenDone", &TBrivvIni::RestoreWhenDone, true),
    Flag(kBrivv, "BarkWhenDone", &TBrivvIni::BarkWhenDone, true),
    LaterNumber(kBrivv, "DownloadsAtOnce", &TBrivvIni::DownloadsAtOnce,
                TBrivvIni::kMinDownloadsAtOnce, TBrivvIni::kMinDownloadsAtOnce,
                TBrivvIni::kMaxDownloadsAtOnce),
    LaterNumber(kBrivv, "WaitSeconds", &TBrivvIni::WaitSeconds, 0, 0, TBrivvIni::kMaxWaitSeconds),
    LaterText(kBrivv, "CACertificateFile", &TBrivvIni::CaCertificateFile),
    LaterText(kBrivv, "CACertificateDirectory", &TBrivvIni::CaCertificateDirectory),
    LaterText(kBrivv, "CookiesFile", &TBrivvIni::CookiesFile),
    LaterNumber(kBrivv, "LimitRate", &TBrivvIni::LimitRate, 0, 0, TBrivvIni::kMaxLimitRate),
    LaterFlag(kBrivv, "NotifyWhenDone", &TBrivvIni::NotifyWhenDone, false),
};

std::string Rendered(const Option& o, const TBrivvIni& ini) {
  if (o.text) return ini.*o.text;
  if (o.flag) return ini.*o.flag ? "1" : "0";
  return std::to_string(std::clamp(ini.*o.number, o.low, o.high));
}

int IntegerOf(const IniFile& ini, const char* section, const char* key, int fallback) {
  const std::string* value = ini.Find(section, key);
  return value ? TBrivvIni::ParseInteger(*value, fallback) : fallback;
}

// The address list as Load reads it: a count of 0 (or none) gives the maker's page.
std::vector<std::string> ReadUrls(const IniFile& ini) {
  const int count = IntegerOf(ini, kUrls, "UrlCount", 0);
  std::vector<std::string> urls;
  for (const auto& [index, value] : ini.IndexedValues(kUrls, "URL", count)) {
    if (!value->empty() && *value != TBrivvIni::kNotSet) urls.push_back(*value);
  }
  if (count == 0) urls.emplace_back(TBrivvIni::kMakerHomePage);
  return urls;
}

std::vector<std::pair<std::string, TExtInfo>> ReadExtensions(const IniFile& ini) {
  std::vector<std::pair<std::string, TExtInfo>> list;
  const int count = IntegerOf(ini, kExtensions, "ExtCount", -1);
  if (count == -1) {
    for (const char* ext : kBuiltInExtensions) list.emplace_back(ext, TExtInfo{true});
    return list;
  }
  for (const auto& [index, value] : ini.IndexedValues(kExtensions, "EXT", count)) {
    const std::string_view entry = *value;
    // An entry with no text at all is not one Save writes; ";T" is a row with an empty name,
    // which the options dialog stores as shown and so must come back.
    if (entry.empty() || entry == TBrivvIni::kNotSet) continue;
    const std::size_t semicolon = entry.find(';');
    const bool checked = semicolon != std::string_view::npos && semicolon + 1 < entry.size() &&
                         entry[semicolon + 1] == 'T';
    list.emplace_back(std::string(entry.substr(0, semicolon)), TExtInfo{checked});
  }
  return list;
}

std::vector<std::string> RenderedExtensions(
    const std::vector<std::pair<std::string, TExtInfo>>& list) {
  std::vector<std::string> texts;
  texts.reserve(list.size());
  for (const auto& [ext, info] : list) texts.push_back(ext + (info.Checked ? ";T" : ";F"));
  return texts;
}

// The texts of the realm records, in position order; entries that are no record (empty,
// "(NOT SET)", without ",Username=") are left out.
std::vector<std::string> ReadRealmEntries(const IniFile& ini) {
  std::vector<std::string> entries;
  for (const auto& [index, value] :
       ini.IndexedValues(kAuthenticate, "Realm", IntegerOf(ini, kAuthenticate, "Count", 0))) {
    if (value->empty() || *value == TBrivvIni::kNotSet) continue;
    if (value->find(kUsernameTag) == std::string::npos) continue;
    entries.push_back(*value);
  }
  return entries;
}

std::string_view KeyOfEntry(std::string_view entry) {
  return entry.substr(0, entry.find(kUsernameTag));
}

std::string_view PasswordFieldOf(std::string_view entry) {
  const std::size_t user = entry.find(kUsernameTag);
  const std::size_t pass = entry.find(kPasswordTag, user + kUsernameTag.size());
  return pass == std::string_view::npos ? std::string_view()
                                        : entry.substr(pass + kPasswordTag.size());
}

bool IsProtectedField(std::string_view field) { return field.substr(0, kMark.size()) == kMark; }

// Turns realm records into keys and credentials, opening protected passwords with the user's
// key, which it reads at the first one (or makes, for a Save that protects passwords).
class RealmReader {
 public:
  explicit RealmReader(std::string keyFile) : m_keyFile(std::move(keyFile)) {}

  const PasswordProtector& Protector() const { return m_protector; }
  // The error of opening the key, once one was needed.
  const Status& KeyStatus() const { return m_keyStatus; }

  const Status& OpenForProtecting() {
    if (!m_protector.usable() && !m_madeTried) {
      m_madeTried = m_tried = true;
      m_keyStatus = m_protector.Open(m_keyFile, /*create=*/true);
    }
    return m_keyStatus;
  }

  // An entry that ReadRealmEntries gave.
  std::pair<std::string, TRealmInfo> Parse(std::string_view entry) {
    const std::size_t user = entry.find(kUsernameTag);
    const std::size_t userStart = user + kUsernameTag.size();
    const std::size_t pass = entry.find(kPasswordTag, userStart);
    const std::string_view userName = entry.substr(
        userStart, pass == std::string_view::npos ? std::string_view::npos : pass - userStart);
    std::string_view field = PasswordFieldOf(entry);
    std::string password;
    std::string sealed;
    if (IsProtectedField(field)) {
      field.remove_prefix(kMark.size());
      if (!m_tried) {
        m_tried = true;
        m_keyStatus = m_protector.Open(m_keyFile, /*create=*/false);
      }
      if (std::optional<std::string> opened = m_protector.Unprotect(field)) {
        password = std::move(*opened);
      } else {
        sealed = std::string(field);
      }
    } else {
      password = std::string(field);
    }
    return {std::string(entry.substr(0, user)),
            TRealmInfo{Cut(userName, TRealmInfo::kUserNameCapacity),
                       Cut(password, TRealmInfo::kPasswordCapacity), std::move(sealed)}};
  }

 private:
  std::string m_keyFile;
  PasswordProtector m_protector;
  bool m_tried = false;
  bool m_madeTried = false;
  Status m_keyStatus;
};

// A record's text. The password is protected, or written empty when it cannot be (never in the
// clear); a password that could not be opened keeps the text it was stored with.
std::string RealmEntry(const std::string& key, const TRealmInfo& info,
                       const PasswordProtector& protector) {
  std::string field;
  if (!info.Sealed.empty()) {
    field = std::string(kMark) + info.Sealed;
  } else if (std::string text;
             protector.Protect(Cut(info.Password, TRealmInfo::kPasswordCapacity), &text)) {
    field = std::string(kMark) + text;
  }
  return key + std::string(kUsernameTag) + Cut(info.UserName, TRealmInfo::kUserNameCapacity) +
         std::string(kPasswordTag) + field;
}

bool SameCredentials(const TRealmInfo& a, const TRealmInfo& b) {
  return a.UserName == b.UserName && a.Password == b.Password && a.Sealed == b.Sealed;
}

// One record of the merged realm list: this program's (written from mine) or the file's text.
struct MergedRealm {
  std::string key;
  const TRealmInfo* mine = nullptr;
  std::string entry;
};

// The file's records with this program's changes since the baseline (none known: every record
// of its own is a change): a record stored or changed here takes the place of the file's record
// of its key or is appended; one forgotten here is dropped unless another program rewrote it
// meanwhile; an unchanged one stays as the file has it, or gone when another program forgot it.
// Keys are compared without regard to case, the first record of a key counts.
std::vector<MergedRealm> MergeRealms(const std::vector<std::pair<std::string, TRealmInfo>>& mine,
                                     const std::vector<TStoredRealm>* base,
                                     const std::vector<std::string>& fileEntries,
                                     RealmReader& reader) {
  std::unordered_map<std::string, const TStoredRealm*> baseByKey;
  if (base) {
    for (const TStoredRealm& b : *base) baseByKey.emplace(AsciiUpperCopy(b.Key), &b);
  }
  std::unordered_map<std::string, const std::pair<std::string, TRealmInfo>*> mineByKey;
  for (const auto& m : mine) mineByKey.emplace(AsciiUpperCopy(m.first), &m);
  auto changedHere = [&](const std::string& upperKey, const TRealmInfo& info) {
    const auto it = baseByKey.find(upperKey);
    return it == baseByKey.end() || !SameCredentials(it->second->Info, info);
  };

  std::vector<MergedRealm> merged;
  std::unordered_set<std::string> placed;
  for (const std::string& entry : fileEntries) {
    const std::string key(KeyOfEntry(entry));
    const std::string upperKey = AsciiUpperCopy(key);
    const auto own = mineByKey.find(upperKey);
    if (own == mineByKey.end()) {
      const auto it = baseByKey.find(upperKey);
      // Forgotten here. Another program may have written it anew with the same credentials
      // (protecting a clear password takes a new text): that is no change either.
      if (it != baseByKey.end() &&
          (it->second->Entry == entry ||
           SameCredentials(it->second->Info, reader.Parse(entry).second))) {
        continue;
      }
      merged.push_back({key, nullptr, entry});
    } else if (changedHere(upperKey, own->second->second)) {
      if (placed.insert(upperKey).second) {
        merged.push_back({own->second->first, &own->second->second, {}});
      }
    } else {
      merged.push_back({key, nullptr, entry});
    }
  }
  for (const auto& m : mine) {
    const std::string upperKey = AsciiUpperCopy(m.first);
    if (mineByKey[upperKey] != &m || placed.count(upperKey) != 0) continue;
    if (!changedHere(upperKey, m.second)) continue;  // another program forgot it
    placed.insert(upperKey);
    merged.push_back({m.first, &m.second, {}});
  }
  return merged;
}

// This program's address list merged with the file's (none known: every address of its own is
// one it added): its own in its order, less those another program removed meanwhile, then those
// another program added. Compared without regard to case, as the address box does.
std::vector<std::string> MergeUrls(const std::vector<std::string>& mine,
                                   const std::vector<std::string>* base,
                                   const std::vector<std::string>& file) {
  if (base && mine == *base) return file;
  auto keys = [](const std::vector<std::string>& list) {
    std::unordered_set<std::string> set;
    for (const std::string& s : list) set.insert(AsciiUpperCopy(s));
    return set;
  };
  const std::unordered_set<std::string> inFile = keys(file);
  const std::unordered_set<std::string> inBase =
      base ? keys(*base) : std::unordered_set<std::string>();
  std::unordered_set<std::string> taken = keys(mine);
  std::vector<std::string> merged;
  for (const std::string& url : mine) {
    const std::string key = AsciiUpperCopy(url);
    if (inFile.count(key) != 0 || inBase.count(key) == 0) merged.push_back(url);
  }
  for (const std::string& url : file) {
    const std::string key = AsciiUpperCopy(url);
    if (inBase.count(key) == 0 && taken.insert(key).second) merged.push_back(url);
  }
  return merged;
}

void WriteList(IniFile& ini, const char* section, const char* countKey, const char* prefix,
               const std::vector<std::string>& values) {
  ini.Set(section, countKey, std::to_string(values.size()));
  for (std::size_t i = 0; i < values.size(); ++i) {
    ini.Set(section, prefix + std::to_string(i), values[i]);
  }
}

std::size_t HashOf(std::string_view bytes) { return std::hash<std::string_view>{}(bytes); }

// How long Save waits for another program's save to end.
constexpr std::chrono::seconds kLockPatience{10};

}  // namespace

int TBrivvIni::ParseInteger(std::string_view text, int fallback) {
  int value = 0;
  if (!text.empty() && text.front() == '$') {
    return ParseHex(text.substr(1), &value) ? value : fallback;
  }
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    return ParseHex(text.substr(2), &value) ? value : fallback;
  }
  return ParseDecimal(text, &value) ? value : fallback;
}

std::optional<int> TBrivvIni::ParseRate(std::string_view text) {
  double unit = 1;
  if (!text.empty()) {
    const char last = AsciiLower(text.back());
    if (last == 'k' || last == 'm') {
      unit = last == 'k' ? 1024.0 : 1024.0 * 1024.0;
      text.remove_suffix(1);
    }
  }
  // Digits, with at most one decimal point among or after them; ten digits are past any rate.
  double value = 0;
  double scale = 0;  // after the point: the weight of the next digit
  std::size_t digits = 0;
  for (const char c : text) {
    if (c == '.' && scale == 0) {
      scale = 0.1;
    } else if (c >= '0' && c <= '9' && ++digits <= 12) {
      if (scale == 0) {
        value = value * 10 + (c - '0');
      } else {
        value += (c - '0') * scale;
        scale /= 10;
      }
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0 || digits > 12) return std::nullopt;
  const double bytes = std::floor(value * unit + 0.5);
  // A rate that is not zero must come to a byte at least.
  if (bytes > kMaxLimitRate || (value > 0 && bytes < 1)) return std::nullopt;
  return static_cast<int>(bytes);
}

std::string TBrivvIni::FormatRate(int bytesPerSecond) {
  if (bytesPerSecond <= 0) return {};
  if (bytesPerSecond % (1024 * 1024) == 0) return std::to_string(bytesPerSecond >> 20) + "M";
  if (bytesPerSecond % 1024 == 0) return std::to_string(bytesPerSecond >> 10) + "k";
  return std::to_string(bytesPerSecond);
}

std::string TBrivvIni::DefaultSaveLocation() {
  const std::string home = HomeDirectory();
  if (const char* env = std::getenv("XDG_DOWNLOAD_DIR"); env && env[0]) {
    const std::string dir = ExpandHome(env, home);
    if (dir.front() == '/' && IsDirectory(dir)) return dir;
  }
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  const std::string config =
      configHome && configHome[0] == '/' ? std::string(configHome) : home + "/.config";
  const std::string fromFile = DownloadDirFromUserDirs(config + "/user-dirs.dirs", home);
  if (!fromFile.empty() && fromFile.front() == '/' && IsDirectory(fromFile)) return fromFile;
  const std::string downloads = (home == "/" ? "" : home) + "/Downloads";
  if (IsDirectory(downloads)) return downloads;
  return home;
}

std::string TBrivvIni::FindHelpFile(const std::string& programDir) {
  const std::string dir =
      programDir.empty() || programDir.back() != '/' ? programDir + "/" : programDir;
  const char* const kPlaces[] = {"../share/brivv/help/help-index.txt",
                                 "../../share/brivv/help/help-index.txt"};
  for (const char* place : kPlaces) {
    struct stat st {};
    if (::stat((dir + place).c_str(), &st) == 0 && S_ISREG(st.st_mode)) return dir + place;
  }
  return dir + kPlaces[0];
}

std::string TBrivvIni::HelpFilePath() const {
  char buffer[4096];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  std::string dir = n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
  const std::size_t slash = dir.rfind('/');
  dir = slash == std::string::npos ? std::string(".") : dir.substr(0, slash);
  return FindHelpFile(dir);
}

void TBrivvIni::loadOptions(const IniFile& ini) {
  for (const Option& o : kOptions) {
    if (o.part != Option::kValue) continue;
    const std::string* value = ini.Find(o.section, o.key);
    if (o.text) {
      this->*o.text = value            ? *value
                      : o.textFallback ? std::string(o.textFallback)
                                       : DefaultSaveLocation();
    } else if (o.flag) {
      this->*o.flag = IntegerOf(ini, o.section, o.key, o.fallback) != 0;
    } else {
      this->*o.number = std::clamp(IntegerOf(ini, o.section, o.key, o.fallback), o.low, o.high);
    }
  }
}

std::vector<std::string> TBrivvIni::renderedOptions() const {
  std::vector<std::string> rendered;
  for (const Option& o : kOptions) {
    rendered.push_back(o.part == Option::kValue ? Rendered(o, *this) : std::string());
  }
  return rendered;
}

Status TBrivvIni::Load() {
  std::string content;
  bool exists = false;
  Status status = ReadFileBounded(m_paths.IniFile(), IniFile::kMaxFileSize, &content, &exists);
  if (!status)
    status = Status::Error(
        FillArgs(Translate("TBrivvIni", "settings not read, defaults used: %1"), {status.error()}));
  const IniFile ini = IniFile::Parse(content);

  RealmReader reader(m_paths.KeyFile());
  RealmList.clear();
  std::vector<TStoredRealm> stored;
  for (std::string& entry : ReadRealmEntries(ini)) {
    auto [key, info] = reader.Parse(entry);
    RealmList.emplace_back(key, info);
    stored.push_back({std::move(key), std::move(info), std::move(entry)});
  }
  if (!reader.KeyStatus() && status) {
    status = Status::Error(FillArgs(Translate("TBrivvIni", "stored passwords not read: %1"),
                                    {reader.KeyStatus().error()}));
  }
  UrlList = ReadUrls(ini);
  ExtList = ReadExtensions(ini);
  loadOptions(ini);

  m_baseline.Known = true;
  m_baseline.Options = renderedOptions();
  m_baseline.Urls = UrlList;
  m_baseline.Extensions = RenderedExtensions(ExtList);
  m_baseline.Realms = std::move(stored);
  m_baseline.FileHash = HashOf(content);
  return status;
}

Status TBrivvIni::Save() {
  const std::string path = m_paths.IniFile();
  if (Status made = MakeDirectories(m_paths.ConfigDir, 0700); !made) {
    return Status::Error(
        FillArgs(Translate("TBrivvIni", "settings not saved: %1"), {made.error()}));
  }
  // Held from reading the file to replacing it: another program's save waits, and reads what
  // this one wrote.
  DirectoryLock lock;
  if (Status locked = lock.Lock(m_paths.ConfigDir, kLockPatience); !locked) {
    return Status::Error(
        FillArgs(Translate("TBrivvIni", "settings not saved: %1"), {locked.error()}));
  }
  std::string content;
  bool exists = false;
  if (Status read = ReadFileBounded(path, IniFile::kMaxFileSize, &content, &exists); !read) {
    return Status::Error(
        FillArgs(Translate("TBrivvIni", "settings not saved, the existing file is kept: %1"),
                 {read.error()}));
  }
  std::size_t unreadLine = 0;
  IniFile ini = IniFile::Parse(content, &unreadLine);
  // A file read before may have odd lines (they are dropped, as Load dropped them); one that
  // another program turned into something else meanwhile is not a store to write over.
  if (unreadLine != 0 && m_baseline.Known && HashOf(content) != m_baseline.FileHash) {
    return Status::Error(
        FillArgs(Translate("TBrivvIni",
                           "settings not saved, the existing file is kept: \"%1\" was changed by "
                           "another program and is no settings file (line %2)"),
                 {path, std::to_string(unreadLine)}));
  }
  const TBaseline* base = m_baseline.Known ? &m_baseline : nullptr;

  std::vector<std::string> urls;
  std::vector<std::pair<std::string, TExtInfo>> extensions;
  std::vector<std::pair<std::string, TRealmInfo>> realms;
  std::vector<TStoredRealm> stored;
  Status keyStatus;
  for (std::size_t i = 0; i < std::size(kOptions); ++i) {
    const Option& o = kOptions[i];
    switch (o.part) {
      case Option::kValue: {
        const std::string mine = Rendered(o, *this);
        const bool inFile = ini.Find(o.section, o.key) != nullptr;
        bool write;
        if (base) {
          write = mine != base->Options[i] || (!inFile && !o.laterAddition);
        } else {
          const std::string fallback = o.text ? std::string(o.textFallback ? o.textFallback : "")
                                              : std::to_string(o.fallback);
          write = !o.laterAddition || inFile || mine != fallback;
        }
        if (write) ini.Set(o.section, o.key, mine);
        break;
      }
      case Option::kUrlList: {
        const bool inFile = ini.Find(kUrls, "UrlCount") != nullptr;
        urls = MergeUrls(UrlList, base ? &base->Urls : nullptr,
                         inFile ? ReadUrls(ini)
                         : base ? base->Urls
                                : UrlList);
        WriteList(ini, kUrls, "UrlCount", "URL", urls);
        break;
      }
      case Option::kExtList: {
        const bool changed = !base || RenderedExtensions(ExtList) != base->Extensions;
        extensions = changed || !ini.Find(kExtensions, "ExtCount") ? ExtList : ReadExtensions(ini);
        WriteList(ini, kExtensions, "ExtCount", "EXT", RenderedExtensions(extensions));
        break;
      }
      case Option::kRealmList: {
        std::vector<std::string> fileEntries;
        if (ini.Find(kAuthenticate, "Count")) {
          fileEntries = ReadRealmEntries(ini);
        } else if (base) {
          for (const TStoredRealm& r : base->Realms) fileEntries.push_back(r.Entry);
        }
        RealmReader reader(m_paths.KeyFile());
        const std::vector<MergedRealm> merged =
            MergeRealms(RealmList, base ? &base->Realms : nullptr, fileEntries, reader);
        // A key is made only when there is a password to protect: one of this program's, or
        // one the file holds in the clear (an earlier version's, or typed in by hand).
        const bool protecting = std::any_of(merged.begin(), merged.end(), [](const auto& m) {
          return m.mine ? m.mine->Sealed.empty() : !IsProtectedField(PasswordFieldOf(m.entry));
        });
        if (protecting) reader.OpenForProtecting();
        std::vector<std::string> entries;
        for (const MergedRealm& m : merged) {
          if (m.mine) {
            std::string entry = RealmEntry(m.key, *m.mine, reader.Protector());
            TRealmInfo written = *m.mine;
            if (m.mine->Sealed.empty() && !reader.Protector().usable()) {
              keyStatus = reader.KeyStatus();
              written.Password.clear();  // as the file has it: saved again next time
            }
            realms.emplace_back(m.key, *m.mine);
            stored.push_back({m.key, std::move(written), entry});
            entries.push_back(std::move(entry));
            continue;
          }
          auto [key, info] = reader.Parse(m.entry);
          std::string entry = m.entry;
          if (!IsProtectedField(PasswordFieldOf(entry)) && reader.Protector().usable()) {
            entry = RealmEntry(key, info, reader.Protector());
          }
          realms.emplace_back(key, info);
          stored.push_back({std::move(key), std::move(info), entry});
          entries.push_back(std::move(entry));
        }
        WriteList(ini, kAuthenticate, "Count", "Realm", entries);
        // Records left past the count would keep forgotten credentials on disk, unread.
        std::unordered_set<std::string> leftovers;
        for (const auto& [index, value] :
             ini.IndexedValues(kAuthenticate, "Realm", std::numeric_limits<long long>::max())) {
          if (static_cast<std::size_t>(index) >= entries.size()) {
            leftovers.insert("REALM" + std::to_string(index));
          }
        }
        if (!leftovers.empty()) {
          ini.RemoveIf(kAuthenticate, [&leftovers](std::string_view key) {
            return leftovers.count(AsciiUpperCopy(key)) != 0;
          });
        }
        break;
      }
    }
  }

  const std::string bytes = ini.Serialize();
  if (Status written = WriteFileAtomically(path, bytes); !written) {
    return Status::Error(
        FillArgs(Translate("TBrivvIni", "settings not saved: %1"), {written.error()}));
  }
  loadOptions(ini);
  UrlList = std::move(urls);
  ExtList = std::move(extensions);
  RealmList = std::move(realms);
  m_baseline.Known = true;
  m_baseline.Options = renderedOptions();
  m_baseline.Urls = UrlList;
  m_baseline.Extensions = RenderedExtensions(ExtList);
  m_baseline.Realms = std::move(stored);
  m_baseline.FileHash = HashOf(bytes);
  if (!keyStatus) {
    return Status::Error(
        FillArgs(Translate("TBrivvIni", "settings saved, but without the realm passwords: %1"),
                 {keyStatus.error()}));
  }
  return Status::Ok();
}

}  // namespace brivv
