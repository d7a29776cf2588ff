#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/status.h"

namespace brivv {

// A file type of the user's list: selected for downloading or not.
struct TExtInfo {
  bool Checked = true;
};

// Credentials of one realm. Both texts are cut to their capacity wherever they enter a record,
// never inside a UTF-8 sequence.
struct TRealmInfo {
  static constexpr std::size_t kUserNameCapacity = 50;
  static constexpr std::size_t kPasswordCapacity = 30;
  std::string UserName;
  std::string Password;
  // The stored protected text of a password that could not be opened (no usable key, or
  // another user's): such a record answers no login and is written back unchanged, so the
  // password comes back with its key. Empty for every other record.
  std::string Sealed;
};

// A realm record as brivv.ini holds it: its key, its credentials and its text in the file.
struct TStoredRealm {
  std::string Key;
  TRealmInfo Info;
  std::string Entry;
};

// Where the store and the password key live. Empty members mean the XDG defaults:
// $XDG_CONFIG_HOME/brivv (else ~/.config/brivv) and $XDG_DATA_HOME/brivv (else
// ~/.local/share/brivv).
struct TSettingsPaths {
  std::string ConfigDir;
  std::string DataDir;
  static TSettingsPaths Defaults();
  std::string IniFile() const;       // ConfigDir + "/brivv.ini"
  std::string KeyFile() const;       // DataDir + "/password.key"
  std::string BookmarkFile() const;  // DataDir + "/Bookmark.txt"
};

class IniFile;

// The settings store: every option as a field named by its store key, the address list, the
// file types and the realm credentials. Load reads brivv.ini; Save writes this object's changes
// into it, so that programs running side by side (windows, brivv-cli) keep each other's.
class TBrivvIni {
 public:
  static constexpr const char* kMakerHomePage = "https://brivv.example.org/";
  static constexpr const char* kNotSet = "(NOT SET)";
  static constexpr const char* ProtectedPasswordMark = "{brivv-protected}";

  explicit TBrivvIni(TSettingsPaths paths = TSettingsPaths::Defaults());

  std::string SaveLocation;
  std::vector<std::string> UrlList;
  std::vector<std::pair<std::string, TRealmInfo>> RealmList;
  std::vector<std::pair<std::string, TExtInfo>> ExtList;
  bool ShowTags = false;
  bool ShowHeaderInfo = false;
  bool ShowLinkedImages = true;
  bool ExtendedSelect = false;
  bool ShowSelectedFileTypesOnly = false;
  bool ShowDirectoryLinks = true;
  std::string DoneSoundName;
  bool PlaySoundWhenDone = false;
  bool MinimizeWhenBrivving = true;
  bool BarkWhenDone = true;
  bool RestoreWhenDone = true;
  std::string UrlSelected;
  bool AlwaysShowHTMLPages = true;
  bool AccumulateLinksAndFiles = false;
  bool OverwriteFile = false;
  // How many downloads of a queue run side by side, kMinDownloadsAtOnce .. kMaxDownloadsAtOnce;
  // 1 is one after the other.
  static constexpr int kMinDownloadsAtOnce = 1;
  static constexpr int kMaxDownloadsAtOnce = 64;
  int DownloadsAtOnce = 1;
  // Seconds between two requests to one host, 0 .. kMaxWaitSeconds; 0 is no pause.
  static constexpr int kMaxWaitSeconds = 600;
  int WaitSeconds = 0;
  // Certificates to trust instead of the system's store: a PEM file, a folder of hashed
  // certificates; empty: the system's (or SSL_CERT_FILE / SSL_CERT_DIR).
  std::string CaCertificateFile;
  std::string CaCertificateDirectory;
  // A Netscape cookies file whose cookies go with every request (and those servers set during
  // the work are kept with them until the program ends); empty: no cookies at all.
  std::string CookiesFile;
  // The most bytes per second all downloads together receive, 0 .. kMaxLimitRate; 0: no limit.
  static constexpr int kMaxLimitRate = 0x7FFFFFFF;
  int LimitRate = 0;
  // A desktop notification when a queue or chain ends while the window is minimised.
  bool NotifyWhenDone = false;

  // Reads every value; whatever is missing or unreadable takes its default, so the fields are
  // always usable. A missing store is no error. The error of an unreadable store or password
  // key is only informative. A protected password that cannot be opened (damaged, no key, or
  // protected under another user's key) reads as empty and keeps its text in Sealed. What was
  // read is the baseline of the next Save.
  Status Load();
  // Writes the changes made to this object since Load or the last successful Save into brivv.ini
  // as it is now, under an advisory lock on the settings directory, and replaces the file by a
  // rename; whatever another program saved meanwhile stays:
  // - an option, UrlSelected and the file-type list are written when changed here; otherwise the
  //   file's value stays. A key the file lacks is written (a later addition, DownloadsAtOnce or
  //   WaitSeconds, only once changed).
  // - realms stored or changed here replace the file's record of their key or are appended;
  //   realms forgotten here are removed unless another program rewrote them meanwhile; every
  //   other record stays as its text stands.
  // - addresses: this object's list in its order, without those another program removed, then
  //   those another program added; an unchanged list leaves the file's.
  // - the lists are written from position 0 with their counts. Realm records left past the
  //   count are removed, so that no forgotten login stays on disk; other keys Save does not
  //   write stay (addresses and file types past their counts too).
  // Afterwards the fields hold the merged result, which is the new baseline. On failure the old
  // file and the fields are untouched and the error says why; an existing brivv.ini that cannot
  // be read, or that another program turned into something that is not a settings file since it
  // was read, is not replaced. Passwords are always written protected, and a clear one found in
  // the file (an earlier version's, or typed in) is protected on the way; when no password key
  // can be had, each password of this object's changes is written empty, the rest is saved and
  // the error says that the passwords were not saved. A record's Sealed text is written back as
  // it was read.
  Status Save();

  // Credentials are kept per site and realm. The engine's site is the origin of the request
  // that was challenged, always with its port: "host:port" for http, "scheme://host:port" for
  // any other scheme (SiteOfOrigin), so that no realm a server sends can make the key of
  // another origin.
  static std::string RealmKey(std::string_view site, std::string_view realm);
  // "http://h:80" gives "h:80"; an origin of another scheme is the site as it is.
  static std::string SiteOfOrigin(std::string_view origin);
  // The record stored under RealmKey(site, realm); none for a record whose password could not
  // be opened. For a site with the default port of its scheme, an entry that an earlier version
  // wrote without the port ("HOST:REALM") is taken when its text can only mean this host and
  // realm, and is bound to this site from then on (its key rewritten); one that could also
  // mean another host, port or realm is never taken, so the question comes again.
  TRealmInfo* FindRealm(std::string_view site, std::string_view realm);
  void StoreRealm(std::string_view site, std::string_view realm, std::string_view userName,
                  std::string_view password);
  // Removes the record of the key, unless its password could not be opened: that one was never
  // sent and is kept.
  void ForgetRealm(std::string_view site, std::string_view realm);

  void ClearExtensions();
  int AddExtension(std::string_view ext, bool checked);
  bool ExtensionChecked(int position) const;
  // Position of ext in ExtList, letter case ignored, first match; -1 when absent.
  int FindExtension(std::string_view ext) const;

  // The value forms of the store. An integer is decimal with an optional sign, or hexadecimal
  // after "$", or after "0x"/"0X" when the text is longer than two characters; hexadecimal
  // takes up to 32 bits, read as a signed number. Empty text, anything else or a number out of
  // range gives fallback.
  static int ParseInteger(std::string_view text, int fallback);
  // A rate as the user writes it: bytes per second as a whole or decimal number, with "k"
  // (1024) or "M" (1024 * 1024) after it in either case: "500", "200k", "1.5M". Nothing for
  // any other text, a negative rate or one above kMaxLimitRate; "0" is no limit.
  static std::optional<int> ParseRate(std::string_view text);
  // The shortest form of a rate that ParseRate reads back as it: "200k", "2M", "1000"; "" for 0.
  static std::string FormatRate(int bytesPerSecond);
  // The user's download directory: XDG_DOWNLOAD_DIR from the environment or from
  // $XDG_CONFIG_HOME/user-dirs.dirs, else ~/Downloads, else the home directory; a named
  // directory that does not exist is passed over.
  static std::string DefaultSaveLocation();

  // The help's index file: share/brivv/help/help-index.txt beside the program's bin folder
  // (installed) or two levels up (the build tree, where the build copies the pages), the first
  // that exists; the installed place when neither does.
  std::string HelpFilePath() const;
  static std::string FindHelpFile(const std::string& programDir);
  const TSettingsPaths& Paths() const { return m_paths; }

 private:
  // What Load read or Save wrote last: Save writes what differs from it.
  struct TBaseline {
    bool Known = false;
    std::vector<std::string> Options;  // each option's written form, in the order of its table
    std::vector<std::string> Urls;
    std::vector<std::string> Extensions;  // "EXT;T" / "EXT;F"
    std::vector<TStoredRealm> Realms;
    std::size_t FileHash = 0;  // of the bytes of brivv.ini
  };
  void loadOptions(const IniFile& ini);
  std::vector<std::string> renderedOptions() const;

  TSettingsPaths m_paths;
  TBaseline m_baseline;
};

}  // namespace brivv
