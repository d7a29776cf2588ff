// Load and Save of the settings store, and the defaults that depend on the machine.
#include "settings/brivv_ini.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "base/text.h"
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

std::string ProtectedField(const PasswordProtector& protector, const std::string& password) {
  std::string text;
  if (!protector.Protect(password, &text)) return {};
  return TBrivvIni::ProtectedPasswordMark + text;
}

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

Status TBrivvIni::Load() {
  IniFile ini;
  bool exists = false;
  Status status = IniFile::Read(m_paths.IniFile(), &ini, &exists);
  if (!status) status = Status::Error("settings not read, defaults used: " + status.error());

  auto text = [&ini](const char* section, const char* key, std::string_view fallback) {
    const std::string* value = ini.Find(section, key);
    return value ? *value : std::string(fallback);
  };
  auto integer = [&ini](const char* section, const char* key, int fallback) {
    const std::string* value = ini.Find(section, key);
    return value ? ParseInteger(*value, fallback) : fallback;
  };
  auto boolean = [&integer](const char* section, const char* key, bool fallback) {
    return integer(section, key, fallback ? 1 : 0) != 0;
  };

  const std::string* saveLocation = ini.Find(kSetup, "SaveLocation");
  SaveLocation = saveLocation ? *saveLocation : DefaultSaveLocation();

  RealmList.clear();
  PasswordProtector protector;
  bool keyTried = false;
  for (const auto& [index, value] :
       ini.IndexedValues(kAuthenticate, "Realm", integer(kAuthenticate, "Count", 0))) {
    const std::string_view entry = *value;
    if (entry.empty() || entry == kNotSet) continue;
    const std::size_t user = entry.find(kUsernameTag);
    if (user == std::string_view::npos) continue;
    const std::size_t userStart = user + kUsernameTag.size();
    const std::size_t pass = entry.find(kPasswordTag, userStart);
    const std::string_view userName = entry.substr(
        userStart, pass == std::string_view::npos ? std::string_view::npos : pass - userStart);
    std::string_view field = pass == std::string_view::npos
                                 ? std::string_view()
                                 : entry.substr(pass + kPasswordTag.size());
    std::string password;
    std::string sealed;
    if (field.substr(0, kMark.size()) == kMark) {
      field.remove_prefix(kMark.size());
      if (!keyTried) {
        keyTried = true;
        Status key = protector.Open(m_paths.KeyFile(), /*create=*/false);
        if (!key && status) status = Status::Error("stored passwords not read: " + key.error());
      }
      if (std::optional<std::string> opened = protector.Unprotect(field)) {
        password = std::move(*opened);
      } else {
        sealed = std::string(field);
      }
    } else {
      password = std::string(field);
    }
    RealmList.emplace_back(
        std::string(entry.substr(0, user)),
        TRealmInfo{Cut(userName, TRealmInfo::kUserNameCapacity),
                   Cut(password, TRealmInfo::kPasswordCapacity), std::move(sealed)});
  }

  const int urlCount = integer(kUrls, "UrlCount", 0);
  UrlSelected = text(kUrls, "UrlSelected", kMakerHomePage);
  UrlList.clear();
  for (const auto& [index, value] : ini.IndexedValues(kUrls, "URL", urlCount)) {
    if (!value->empty() && *value != kNotSet) UrlList.push_back(*value);
  }
  if (urlCount == 0) UrlList.emplace_back(kMakerHomePage);

  ClearExtensions();
  const int extCount = integer(kExtensions, "ExtCount", -1);
  if (extCount == -1) {
    for (const char* ext : kBuiltInExtensions) AddExtension(ext, true);
  } else {
    for (const auto& [index, value] : ini.IndexedValues(kExtensions, "EXT", extCount)) {
      const std::string_view entry = *value;
      // An entry with no text at all is not one Save writes; ";T" is a row with an empty name,
      // which the options dialog stores as shown and so must come back.
      if (entry.empty() || entry == kNotSet) continue;
      const std::size_t semicolon = entry.find(';');
      const std::string_view ext = entry.substr(0, semicolon);
      const bool checked = semicolon != std::string_view::npos && semicolon + 1 < entry.size() &&
                           entry[semicolon + 1] == 'T';
      AddExtension(ext, checked);
    }
  }

  AlwaysShowHTMLPages = boolean(kExtensions, "AlwaysShowHTMLPages", true);
  OverwriteFile = boolean(kExtensions, "OverwriteFile", false);

  ShowTags = boolean(kSetup, "ShowTags", false);
  ShowHeaderInfo = boolean(kSetup, "ShowHeaderInfo", false);
  ExtendedSelect = boolean(kSetup, "ExtendedSelect", false);
  ShowLinkedImages = boolean(kSetup, "ShowLinkedImages", true);
  ShowSelectedFileTypesOnly = boolean(kSetup, "ShowSelectedFileTypesOnly", false);
  ShowDirectoryLinks = boolean(kSetup, "ShowDirectoryLinks", true);

  DoneSoundName = text(kBrivv, "DoneSoundName", "");
  PlaySoundWhenDone = boolean(kBrivv, "PlaySoundWhenDone", false);
  MinimizeWhenBrivving = boolean(kBrivv, "MinimizeWhenBrivving", true);
  RestoreWhenDone = boolean(kBrivv, "RestoreWhenDone", true);
  BarkWhenDone = boolean(kBrivv, "BarkWhenDone", true);
  DownloadsAtOnce = std::clamp(integer(kBrivv, "DownloadsAtOnce", kMinDownloadsAtOnce),
                               kMinDownloadsAtOnce, kMaxDownloadsAtOnce);
  WaitSeconds = std::clamp(integer(kBrivv, "WaitSeconds", 0), 0, kMaxWaitSeconds);
  CaCertificateFile = text(kBrivv, "CACertificateFile", "");
  CaCertificateDirectory = text(kBrivv, "CACertificateDirectory", "");

  AccumulateLinksAndFiles = boolean(kSetup, "AccumulateLinksAndFiles", false);
  return status;
}

Status TBrivvIni::Save() const {
  const std::string path = m_paths.IniFile();
  IniFile ini;
  bool exists = false;
  if (Status read = IniFile::Read(path, &ini, &exists); !read) {
    return Status::Error("settings not saved, the existing file is kept: " + read.error());
  }

  auto setText = [&ini](const char* section, const std::string& key, std::string_view value) {
    ini.Set(section, key, value);
  };
  auto setInteger = [&](const char* section, const char* key, std::size_t value) {
    setText(section, key, std::to_string(value));
  };
  auto setBoolean = [&](const char* section, const char* key, bool value) {
    setText(section, key, value ? "1" : "0");
  };

  setText(kSetup, "SaveLocation", SaveLocation);

  setText(kUrls, "UrlSelected", UrlSelected);
  setInteger(kUrls, "UrlCount", UrlList.size());
  for (std::size_t i = 0; i < UrlList.size(); ++i) {
    setText(kUrls, "URL" + std::to_string(i), UrlList[i]);
  }

  setBoolean(kSetup, "ShowTags", ShowTags);
  setBoolean(kSetup, "ShowHeaderInfo", ShowHeaderInfo);
  setBoolean(kSetup, "ExtendedSelect", ExtendedSelect);
  setBoolean(kSetup, "ShowLinkedImages", ShowLinkedImages);
  setBoolean(kSetup, "ShowSelectedFileTypesOnly", ShowSelectedFileTypesOnly);
  setBoolean(kSetup, "ShowDirectoryLinks", ShowDirectoryLinks);
  setBoolean(kSetup, "AccumulateLinksAndFiles", AccumulateLinksAndFiles);

  // A key is made only when there is a password to protect.
  PasswordProtector protector;
  Status keyStatus;
  if (std::any_of(RealmList.begin(), RealmList.end(),
                  [](const auto& entry) { return entry.second.Sealed.empty(); })) {
    keyStatus = protector.Open(m_paths.KeyFile(), /*create=*/true);
  }
  setInteger(kAuthenticate, "Count", RealmList.size());
  for (std::size_t i = 0; i < RealmList.size(); ++i) {
    const auto& [key, info] = RealmList[i];
    const std::string password = Cut(info.Password, TRealmInfo::kPasswordCapacity);
    // A password that could not be opened keeps the text it was stored with.
    const std::string field = info.Sealed.empty() ? ProtectedField(protector, password)
                                                  : std::string(kMark) + info.Sealed;
    setText(kAuthenticate, "Realm" + std::to_string(i),
            key + std::string(kUsernameTag) + Cut(info.UserName, TRealmInfo::kUserNameCapacity) +
                std::string(kPasswordTag) + field);
  }

  setInteger(kExtensions, "ExtCount", ExtList.size());
  for (std::size_t i = 0; i < ExtList.size(); ++i) {
    setText(kExtensions, "EXT" + std::to_string(i),
            ExtList[i].first + (ExtList[i].second.Checked ? ";T" : ";F"));
  }
  setBoolean(kExtensions, "AlwaysShowHTMLPages", AlwaysShowHTMLPages);
  setBoolean(kExtensions, "OverwriteFile", OverwriteFile);

  setText(kBrivv, "DoneSoundName", DoneSoundName);
  setBoolean(kBrivv, "PlaySoundWhenDone", PlaySoundWhenDone);
  setBoolean(kBrivv, "MinimizeWhenBrivving", MinimizeWhenBrivving);
  setBoolean(kBrivv, "RestoreWhenDone", RestoreWhenDone);
  setBoolean(kBrivv, "BarkWhenDone", BarkWhenDone);
  // A later addition: written once it differs from its default or the file has it already, so a
  // store that never changed it keeps its old keys only.
  if (DownloadsAtOnce != kMinDownloadsAtOnce || ini.Find(kBrivv, "DownloadsAtOnce")) {
    setInteger(kBrivv, "DownloadsAtOnce",
               static_cast<std::size_t>(
                   std::clamp(DownloadsAtOnce, kMinDownloadsAtOnce, kMaxDownloadsAtOnce)));
  }
  if (WaitSeconds != 0 || ini.Find(kBrivv, "WaitSeconds")) {
    setInteger(kBrivv, "WaitSeconds",
               static_cast<std::size_t>(std::clamp(WaitSeconds, 0, kMaxWaitSeconds)));
  }

  if (!CaCertificateFile.empty() || ini.Find(kBrivv, "CACertificateFile")) {
    setText(kBrivv, "CACertificateFile", CaCertificateFile);
  }
  if (!CaCertificateDirectory.empty() || ini.Find(kBrivv, "CACertificateDirectory")) {
    setText(kBrivv, "CACertificateDirectory", CaCertificateDirectory);
  }

  if (Status written = WriteFileAtomically(path, ini.Serialize()); !written) {
    return Status::Error("settings not saved: " + written.error());
  }
  if (!keyStatus) {
    return Status::Error("settings saved, but without the realm passwords: " + keyStatus.error());
  }
  return Status::Ok();
}

}  // namespace brivv
