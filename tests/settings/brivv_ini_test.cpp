/*
 * Exercises TBrivvIni, the settings store: Load reads brivv.ini through IniFile into public fields
 * and falls back to defaults for absent or unreadable keys, and Save writes the fields back. Realm
 * passwords are kept apart from the clear text, protected under a key file in DataDir. The
 * SettingsTest fixture supplies the paths, the home directory and helpers that write, read and
 * load the store. The merge tests play two or more programs that load the same store and save in
 * turn or at once, and check that the saved file and the saving object both end up holding the
 * merged settings. Parsing helpers such as ParseInteger, ParseRate, RealmKey and SiteOfOrigin are
 * checked directly against tables of inputs.
 */
#include "settings/brivv_ini.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "settings/ini_file.h"
#include "settings_fixture.h"

namespace brivv {
namespace {

using testing::FileMode;
using testing::ReadBytes;
using testing::SettingsTest;
using testing::WriteBytes;

// The file types a store without an ExtCount loads, in the order ExtList is expected to hold them,
// every one checked.
const std::vector<std::string> kBuiltIn = {"JPG", "JPEG", "MPEG", "GIF", "BMP", "AVI",
                                           "ZIP", "ARG",  "RAR",  "TXT", "RA"};

// Flattens ExtList into "NAME+" for checked and "NAME-" for unchecked, so one comparison covers
// names, order and check state. An unchecked ZIP gives "ZIP-", and an empty name gives just "+" or
// "-".
std::vector<std::string> ExtNames(const TBrivvIni& ini) {
  std::vector<std::string> names;
  for (const auto& [name, info] : ini.ExtList) names.push_back(name + (info.Checked ? "+" : "-"));
  return names;
}

// Returns nullptr when the section or the key is absent, which lets saved() tell an absent key
// from one stored empty.
const std::string* Value(const IniFile& file, const char* section, const std::string& key) {
  return file.Find(section, key);
}

class BrivvIniTest : public SettingsTest {
 protected:
  // Parses the bytes now on disk, so the readers below see what Save wrote rather than the
  // object's fields.
  IniFile savedFile() const { return IniFile::Parse(iniBytes()); }
  std::string saved(const char* section, const std::string& key) const {
    const IniFile file = savedFile();
    const std::string* value = Value(file, section, key);
    // "<absent>" can never be a saved value here, so a test expecting "" (as DoneSoundName does)
    // proves the key is present and empty.
    return value ? *value : "<absent>";
  }
};

// With no brivv.ini at all, Load still succeeds and every field takes its default. The save that
// follows writes every known section.
TEST_F(BrivvIniTest, NoStoreGivesTheDefaultsAndSaveWritesThemAll) {
  TBrivvIni ini(paths());
  EXPECT_TRUE(ini.Load());
  // No download directory exists in the test home, so the default save location is the home
  // directory itself, as DefaultSaveLocation is checked to do below.
  EXPECT_EQ(ini.SaveLocation, home());
  EXPECT_EQ(ini.UrlList, std::vector<std::string>{TBrivvIni::kMakerHomePage});
  EXPECT_EQ(ini.UrlSelected, TBrivvIni::kMakerHomePage);
  EXPECT_TRUE(ini.RealmList.empty());
  std::vector<std::string> allChecked;
  for (const std::string& ext : kBuiltIn) allChecked.push_back(ext + "+");
  EXPECT_EQ(ExtNames(ini), allChecked);
  EXPECT_FALSE(ini.ShowTags);
  EXPECT_FALSE(ini.ShowHeaderInfo);
  EXPECT_FALSE(ini.ExtendedSelect);
  EXPECT_TRUE(ini.ShowLinkedImages);
  EXPECT_FALSE(ini.ShowSelectedFileTypesOnly);
  EXPECT_TRUE(ini.ShowDirectoryLinks);
  EXPECT_FALSE(ini.AccumulateLinksAndFiles);
  EXPECT_TRUE(ini.AlwaysShowHTMLPages);
  EXPECT_FALSE(ini.OverwriteFile);
  EXPECT_EQ(ini.DoneSoundName, "");
  EXPECT_FALSE(ini.PlaySoundWhenDone);
  EXPECT_TRUE(ini.MinimizeWhenBrivving);
  EXPECT_TRUE(ini.RestoreWhenDone);
  EXPECT_TRUE(ini.BarkWhenDone);

  // File types are written as EXT0 to EXT(n-1), each as "NAME;T" or "NAME;F" after ExtCount. The
  // 11 built-in types give EXT0 through EXT10.
  ASSERT_TRUE(ini.Save());
  EXPECT_EQ(saved("Extensions", "ExtCount"), "11");
  EXPECT_EQ(saved("Extensions", "EXT0"), "JPG;T");
  EXPECT_EQ(saved("Extensions", "EXT10"), "RA;T");
  EXPECT_EQ(saved("URLS", "UrlCount"), "1");
  EXPECT_EQ(saved("URLS", "URL0"), TBrivvIni::kMakerHomePage);
  EXPECT_EQ(saved("Authenticate", "Count"), "0");
  EXPECT_EQ(saved("Setup", "ShowLinkedImages"), "1");
  EXPECT_EQ(saved("Brivv", "DoneSoundName"), "");
  // The key file is made only when there is a realm password to protect, and RealmList is empty
  // here.
  EXPECT_FALSE(std::filesystem::exists(keyPath())) << "no password, no key";
  // The settings file is private to its owner (0600) and so is the configuration directory (0700).
  EXPECT_EQ(FileMode(iniPath()), 0600u);
  EXPECT_EQ(FileMode(paths().ConfigDir), 0700u);
}

TEST_F(BrivvIniTest, SaveWritesSectionsAndKeysInTheirOrder) {
  TBrivvIni ini(paths());
  ini.Load();
  ini.SaveLocation = "/data";
  ini.ClearExtensions();
  ini.AddExtension("ZIP", false);
  ASSERT_TRUE(ini.Save());
  // The exact bytes fix the section order Setup, URLS, Authenticate, Extensions, Brivv, the key
  // order inside each, and one blank line between sections. Keys that were never set, such as
  // DownloadsAtOnce and WaitSeconds, do not appear at all.
  EXPECT_EQ(iniBytes(),
            "[Setup]\nSaveLocation=/data\nShowTags=0\nShowHeaderInfo=0\nExtendedSelect=0\n"
            "ShowLinkedImages=1\nShowSelectedFileTypesOnly=0\nShowDirectoryLinks=1\n"
            "AccumulateLinksAndFiles=0\n\n"
            "[URLS]\nUrlSelected=https://brivv.example.org/\nUrlCount=1\n"
            "URL0=https://brivv.example.org/\n\n"
            "[Authenticate]\nCount=0\n\n"
            "[Extensions]\nExtCount=1\nEXT0=ZIP;F\nAlwaysShowHTMLPages=1\nOverwriteFile=0\n\n"
            "[Brivv]\nDoneSoundName=\nPlaySoundWhenDone=0\nMinimizeWhenBrivving=1\n"
            "RestoreWhenDone=1\nBarkWhenDone=1\n");
}

// The download directory is looked for in this order: the XDG_DOWNLOAD_DIR variable, then the
// XDG_DOWNLOAD_DIR line of user-dirs.dirs, then ~/Downloads, then the home directory. A source
// counts only when the directory it names exists, and "$HOME" is expanded in both sources.
TEST_F(BrivvIniTest, SaveLocationDefaultIsTheDownloadDirectory) {
  const std::string downloads = home() + "/Downloads";
  const std::string xdg = home() + "/Fetched";
  const std::string fromFile = home() + "/Téléchargements";
  // The user-dirs.dirs file the lookup reads, placed under the test's config root.
  const std::string userDirs = root() + "/config/user-dirs.dirs";

  EXPECT_EQ(TBrivvIni::DefaultSaveLocation(), home()) << "nothing else exists";
  std::filesystem::create_directories(downloads);
  EXPECT_EQ(TBrivvIni::DefaultSaveLocation(), downloads);
  std::filesystem::create_directories(fromFile);
  WriteBytes(userDirs,
             "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
             "XDG_DOWNLOAD_DIR=\"$HOME/Téléchargements\"\n");
  EXPECT_EQ(TBrivvIni::DefaultSaveLocation(), fromFile);
  setEnv("XDG_DOWNLOAD_DIR", xdg);
  // The variable names a directory that does not exist yet, so the lookup falls through to the
  // user-dirs.dirs entry.
  EXPECT_EQ(TBrivvIni::DefaultSaveLocation(), fromFile) << "a missing directory is passed over";
  std::filesystem::create_directories(xdg);
  EXPECT_EQ(TBrivvIni::DefaultSaveLocation(), xdg);
  // "$HOME" in the variable is expanded too, giving home()/Downloads.
  setEnv("XDG_DOWNLOAD_DIR", "$HOME/Downloads");
  EXPECT_EQ(TBrivvIni::DefaultSaveLocation(), downloads);

  // DefaultSaveLocation applies only when the key is absent. An empty value that is present is
  // kept as it stands.
  writeIni("[Setup]\nSaveLocation=\n");
  EXPECT_EQ(loaded().SaveLocation, "") << "a present empty value is not the default";
}

// ParseInteger accepts an optional sign and decimal digits, or hex after "$", "0x" or "0X" with
// digits in either case. Hex up to 32 bits wraps into int, so "$FFFFFFFF" is -1 and "$7FFFFFFF" is
// INT_MAX. Decimal must fit in int. Anything else returns the given fallback, 99 here, including
// blanks, a bare prefix, a fraction, a second sign and 33-bit hex.
TEST(BrivvIniValues, IntegerForms) {
  const struct {
    const char* text;
    int value;
  } cases[] = {
      {"0", 0},
      {"17", 17},
      {"-3", -3},
      {"+4", 4},
      {"$1F", 31},
      {"$1f", 31},
      {"0x1", 1},
      {"0X1a", 26},
      {"$FFFFFFFF", -1},
      {"$7FFFFFFF", 2147483647},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"0X", 99},
      {"0x", 99},
      {"$", 99},
      {"", 99},
      {"true", 99},
      {"1.5", 99},
      {" 1", 99},
      {"1 ", 99},
      {"-", 99},
      {"--1", 99},
      {"$1G", 99},
      {"0x-1", 99},
      {"$100000000", 99},
      {"2147483648", 99},
      {"-2147483649", 99},
      {"99999999999999999999", 99},
  };
  // Each case passes its text as the only input; the streamed text names the failing case.
  for (const auto& c : cases) EXPECT_EQ(TBrivvIni::ParseInteger(c.text, 99), c.value) << c.text;
}

// Rates as brivv-cli's --limit-rate and the options dialog take them: k is 1024, M 1024 k.
TEST(BrivvIniValues, RateForms) {
  // ParseRate takes a number with an optional fraction and an optional k/K (times 1024) or m/M
  // (times 1048576). The result must be a whole byte count: 1.5M is 1572864 and 0.5k is 512, while
  // 0.1 falls below one byte. 2047M still fits in int, but 2048M is 2^31 and is refused.
  // FormatRate picks the largest unit that divides the count exactly, so 1572864 shows as "1536k"
  // and 1024 as "1k". Zero formats as the empty string.
  const struct {
    const char* text;
    std::optional<int> bytes;
    const char* shortest;  // FormatRate of the bytes
  } cases[] = {
      {"0", 0, ""},
      {"500", 500, "500"},
      {"200k", 200 * 1024, "200k"},
      {"200K", 200 * 1024, "200k"},
      {"1.5M", 1536 * 1024, "1536k"},
      {"2m", 2 << 20, "2M"},
      {"1024", 1024, "1k"},
      {"0.5k", 512, "512"},
      {"1.", 1, "1"},
      {"2047M", 2047 << 20, "2047M"},
      {"2048M", std::nullopt, nullptr},  // past the largest rate
      {"0.1", std::nullopt, nullptr},    // not even a byte
      {"", std::nullopt, nullptr},
      {"k", std::nullopt, nullptr},
      {"-1", std::nullopt, nullptr},
      {"1 k", std::nullopt, nullptr},
      {"1kb", std::nullopt, nullptr},
      {"1G", std::nullopt, nullptr},
      {"1.2.3", std::nullopt, nullptr},
      {"99999999999999999999", std::nullopt, nullptr},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TBrivvIni::ParseRate(c.text), c.bytes) << c.text;
    if (c.bytes) {
      EXPECT_EQ(TBrivvIni::FormatRate(*c.bytes), c.shortest) << c.text;
      // A round trip must give back the same count. Zero formats as "", which ParseRate refuses,
      // so value_or(0) lets that case compare 0 with 0.
      EXPECT_EQ(TBrivvIni::ParseRate(TBrivvIni::FormatRate(*c.bytes)).value_or(0), *c.bytes);
    }
  }
}

// Downloads at once: out-of-range values are brought into 1 .. 64; the key is written once it
// matters, so a store that never changed it keeps the old key set.
TEST_F(BrivvIniTest, DownloadsAtOnceIsKeptInRange) {
  // Values below 1, including an unreadable "x", load as 1, and values above 64 load as 64.
  const struct {
    const char* text;
    int value;
  } cases[] = {{"1", 1}, {"4", 4}, {"64", 64}, {"0", 1}, {"-2", 1}, {"65", 64}, {"x", 1}};
  for (const auto& c : cases) {
    writeIni(std::string("[Brivv]\nDownloadsAtOnce=") + c.text + "\n");
    EXPECT_EQ(loaded().DownloadsAtOnce, c.value) << c.text;
  }
  // A store holding other keys but no DownloadsAtOnce. Saving it unchanged must not add the key.
  writeIni("[Brivv]\nBarkWhenDone=1\n");
  TBrivvIni ini(paths());
  ini.Load();
  ASSERT_TRUE(ini.Save());
  EXPECT_EQ(iniBytes().find("DownloadsAtOnce"), std::string::npos);
  ini.DownloadsAtOnce = 99;
  ASSERT_TRUE(ini.Save());
  // Once set, the field is written clamped: 99 is saved as 64.
  EXPECT_EQ(saved("Brivv", "DownloadsAtOnce"), "64");
  ini.DownloadsAtOnce = 1;
  ASSERT_TRUE(ini.Save());
  EXPECT_EQ(saved("Brivv", "DownloadsAtOnce"), "1");

  // The pause between requests: 0 .. 600 seconds, written once set.
  EXPECT_EQ(iniBytes().find("WaitSeconds"), std::string::npos);
  // WaitSeconds follows the same rule with the range 0 to 600: absent until set, and clamped on
  // load, so 9999 reads as 600 and -1 as 0.
  ini.WaitSeconds = 5;
  ASSERT_TRUE(ini.Save());
  EXPECT_EQ(loaded().WaitSeconds, 5);
  writeIni("[Brivv]\nWaitSeconds=9999\n");
  EXPECT_EQ(loaded().WaitSeconds, 600);
  writeIni("[Brivv]\nWaitSeconds=-1\n");
  EXPECT_EQ(loaded().WaitSeconds, 0);
}

// A boolean is read as an integer through ParseInteger: any nonzero value is true and zero is
// false. Text that is no integer, "true" included, leaves the field at its default, which is why
// the two columns differ only on unreadable input.
TEST_F(BrivvIniTest, BooleanValuesAgainstBothDefaults) {
  const struct {
    const char* stored;
    bool whenDefaultFalse;  // ShowTags
    bool whenDefaultTrue;   // BarkWhenDone
  } cases[] = {
      {"1", true, true},    {"0", false, false},   {"2", true, true},
      {"-1", true, true},   {"0x1", true, true},   {"0x0", false, false},
      {"$0", false, false}, {"true", false, true}, {"false", false, true},
      {"", false, true},    {"0X", false, true},   {"99999999999999999999", false, true},
  };
  for (const auto& c : cases) {
    // The same text goes to a key whose default is false and to one whose default is true. The
    // last line has no closing newline and must still be read.
    writeIni(std::string("[Setup]\nShowTags=") + c.stored + "\n[Brivv]\nBarkWhenDone=" + c.stored);
    const TBrivvIni ini = loaded();
    EXPECT_EQ(ini.ShowTags, c.whenDefaultFalse) << c.stored;
    EXPECT_EQ(ini.BarkWhenDone, c.whenDefaultTrue) << c.stored;
  }
}

// Every boolean is flipped away from its default, so a Save that silently wrote the defaults could
// not pass the comparison below.
TEST_F(BrivvIniTest, EveryOptionSurvivesARestart) {
  TBrivvIni ini(paths());
  ini.Load();
  ini.ShowTags = !ini.ShowTags;
  ini.ShowHeaderInfo = !ini.ShowHeaderInfo;
  ini.ExtendedSelect = !ini.ExtendedSelect;
  ini.ShowLinkedImages = !ini.ShowLinkedImages;
  ini.ShowSelectedFileTypesOnly = !ini.ShowSelectedFileTypesOnly;
  ini.ShowDirectoryLinks = !ini.ShowDirectoryLinks;
  ini.AccumulateLinksAndFiles = !ini.AccumulateLinksAndFiles;
  ini.AlwaysShowHTMLPages = !ini.AlwaysShowHTMLPages;
  ini.OverwriteFile = !ini.OverwriteFile;
  ini.PlaySoundWhenDone = !ini.PlaySoundWhenDone;
  ini.MinimizeWhenBrivving = !ini.MinimizeWhenBrivving;
  ini.RestoreWhenDone = !ini.RestoreWhenDone;
  ini.BarkWhenDone = !ini.BarkWhenDone;
  ini.DoneSoundName = "/usr/share/sounds/done.wav";
  ini.UrlSelected = "http://b/";
  ini.UrlList = {"http://a/", "http://b/"};
  ini.CookiesFile = "/home/me/cookies.txt";
  ini.LimitRate = 200 * 1024;
  ASSERT_TRUE(ini.Save());

  const TBrivvIni again = loaded();
  EXPECT_EQ(again.ShowTags, ini.ShowTags);
  EXPECT_EQ(again.ShowHeaderInfo, ini.ShowHeaderInfo);
  EXPECT_EQ(again.ExtendedSelect, ini.ExtendedSelect);
  EXPECT_EQ(again.ShowLinkedImages, ini.ShowLinkedImages);
  EXPECT_EQ(again.ShowSelectedFileTypesOnly, ini.ShowSelectedFileTypesOnly);
  EXPECT_EQ(again.ShowDirectoryLinks, ini.ShowDirectoryLinks);
  EXPECT_EQ(again.AccumulateLinksAndFiles, ini.AccumulateLinksAndFiles);
  EXPECT_EQ(again.AlwaysShowHTMLPages, ini.AlwaysShowHTMLPages);
  EXPECT_EQ(again.OverwriteFile, ini.OverwriteFile);
  EXPECT_EQ(again.PlaySoundWhenDone, ini.PlaySoundWhenDone);
  EXPECT_EQ(again.MinimizeWhenBrivving, ini.MinimizeWhenBrivving);
  EXPECT_EQ(again.RestoreWhenDone, ini.RestoreWhenDone);
  EXPECT_EQ(again.BarkWhenDone, ini.BarkWhenDone);
  EXPECT_EQ(again.DoneSoundName, ini.DoneSoundName);
  EXPECT_EQ(again.UrlSelected, ini.UrlSelected);
  EXPECT_EQ(again.UrlList, ini.UrlList);
  EXPECT_EQ(again.CookiesFile, ini.CookiesFile);
  EXPECT_EQ(again.LimitRate, ini.LimitRate);
}

// Free-text values must round-trip byte for byte: backslashes, leading and trailing blanks, CR and
// LF, a NUL, high bytes and quotes. A value holding a line break must not split into extra list
// entries.
TEST_F(BrivvIniTest, TextValuesKeepEveryByte) {
  // The length argument of 5 keeps the embedded NUL and the byte after it in the string.
  const std::string odd[] = {
      "C:\\",           " two leading spaces and one trailing ", "line\nbreak\r\nand cr\r",
      "back\\slash\\n", std::string("\xe9t\xe9\0\xff", 5),       "\"quoted\"",
  };
  for (const std::string& text : odd) {
    TBrivvIni ini(paths());
    ini.Load();
    ini.SaveLocation = text;
    ini.UrlSelected = text;
    ini.DoneSoundName = text;
    ini.UrlList = {text, "next"};
    ASSERT_TRUE(ini.Save());
    const TBrivvIni again = loaded();
    EXPECT_EQ(again.SaveLocation, text);
    EXPECT_EQ(again.UrlSelected, text);
    EXPECT_EQ(again.DoneSoundName, text);
    EXPECT_EQ(again.UrlList, (std::vector<std::string>{text, "next"})) << "the list kept its shape";
  }
}

// UrlCount absent, 0, unreadable or overflowing all give the one maker's page, but a negative
// count gives an empty list. Entries that are missing, empty or "(NOT SET)" are skipped, and
// entries at or past the count are not read. With a count of two billion, the entries actually
// present (URL0 and URL1999999999) are the ones loaded.
TEST_F(BrivvIniTest, AddressList) {
  const struct {
    const char* name;
    const char* urls;
    std::vector<std::string> list;
  } cases[] = {
      {"count absent: the maker's page", "", {TBrivvIni::kMakerHomePage}},
      {"count 0: the maker's page", "UrlCount=0\nURL0=x\n", {TBrivvIni::kMakerHomePage}},
      {"count unreadable: as 0", "UrlCount=many\nURL0=x\n", {TBrivvIni::kMakerHomePage}},
      {"count negative: empty", "UrlCount=-1\nURL0=x\n", {}},
      {"all entries missing: empty", "UrlCount=2\n", {}},
      {"missing, empty and NOT SET skipped",
       "UrlCount=5\nURL0=a\nURL2=\nURL3=(NOT SET)\nURL4=e\n",
       {"a", "e"}},
      {"entries past the count unread", "UrlCount=1\nURL0=a\nURL1=b\n", {"a"}},
      {"enormous count", "UrlCount=2000000000\nURL0=a\nURL1999999999=z\n", {"a", "z"}},
      {"overflowing count: as 0",
       "UrlCount=99999999999999999999\nURL0=a\n",
       {TBrivvIni::kMakerHomePage}},
  };
  for (const auto& c : cases) {
    writeIni(std::string("[URLS]\n") + c.urls);
    EXPECT_EQ(loaded().UrlList, c.list) << c.name;
  }
}

// The loaded list has two entries because URL1 is missing. Save writes them as URL0 and URL1 with
// UrlCount=2, leaving the old URL2 in the file past the count, where Load will not read it.
TEST_F(BrivvIniTest, ShorterListIsWrittenFromPositionZeroAndLeftoversStay) {
  writeIni("[URLS]\nUrlCount=3\nURL0=http://a/\nURL2=http://c/\n[Other]\nKeep=me\n");
  TBrivvIni ini = loaded();
  EXPECT_EQ(ini.UrlList, (std::vector<std::string>{"http://a/", "http://c/"}));
  ASSERT_TRUE(ini.Save());
  EXPECT_EQ(saved("URLS", "UrlCount"), "2");
  EXPECT_EQ(saved("URLS", "URL0"), "http://a/");
  EXPECT_EQ(saved("URLS", "URL1"), "http://c/");
  EXPECT_EQ(saved("URLS", "URL2"), "http://c/") << "left in place, past the count";
  // Sections and keys that Save does not know are carried over from the file as they were.
  EXPECT_EQ(saved("Other", "Keep"), "me") << "keys Save does not write are kept";
  EXPECT_EQ(loaded().UrlList, ini.UrlList);
}

// ExtCount absent, unreadable or exactly -1 (including "$FFFFFFFF", which ParseInteger reads as
// -1) gives the built-in list, while 0 and other negatives such as -2 give an empty one. Each
// entry splits at its first ";". "T" and "TRUE" mark a type checked, while "t", "F", an empty mark
// or no ";" at all leave it unchecked. An entry that is empty or "(NOT SET)" is skipped, but an
// empty name before ";" is kept. The surrounding quotes around " (NEW) " are taken off on reading,
// so the blanks inside survive.
TEST_F(BrivvIniTest, FileTypes) {
  std::vector<std::string> builtIn;
  for (const std::string& ext : kBuiltIn) builtIn.push_back(ext + "+");
  const struct {
    const char* name;
    const char* extensions;
    std::vector<std::string> list;
  } cases[] = {
      {"count absent: built in", "EXT0=ZIP;T\n", builtIn},
      {"count -1: built in", "ExtCount=-1\nEXT0=ZIP;T\n", builtIn},
      {"count $FFFFFFFF is -1: built in", "ExtCount=$FFFFFFFF\n", builtIn},
      {"count unreadable: built in", "ExtCount=x\n", builtIn},
      {"count 0: empty", "ExtCount=0\n", {}},
      {"count -2: empty", "ExtCount=-2\nEXT0=ZIP;T\n", {}},
      {"check letter",
       "ExtCount=5\nEXT0=ZIP;F\nEXT1=ZIP;t\nEXT2=ZIP;T\nEXT3=ZIP;TRUE\nEXT4=gif;T\n",
       {"ZIP-", "ZIP-", "ZIP+", "ZIP+", "gif+"}},
      {"split at the first ;", "ExtCount=1\nEXT0=A;B;T\n", {"A-"}},
      {"no separator: unchecked", "ExtCount=2\nEXT0=ZIP\nEXT1=RAR;\n", {"ZIP-", "RAR-"}},
      {"empty name kept; empty entry and NOT SET skipped",
       "ExtCount=5\nEXT0=;T\nEXT1=\nEXT2=(NOT SET)\nEXT3=TXT;T\nEXT4=;F\n",
       {"+", "TXT+", "-"}},
      {"names with = and blanks",
       "ExtCount=2\nEXT0=A=B;T\nEXT1=\" (NEW) \";F\n",
       {"A=B+", " (NEW) -"}},
      {"enormous count", "ExtCount=$7FFFFFFF\nEXT0=ZIP;T\nEXT2147483646=RAR;F\n", {"ZIP+", "RAR-"}},
  };
  for (const auto& c : cases) {
    writeIni(std::string("[Extensions]\n") + c.extensions);
    EXPECT_EQ(ExtNames(loaded()), c.list) << c.name;
  }
}

// Whatever the options dialog can put into a row comes back after Save and Load.
TEST_F(BrivvIniTest, FileTypeNamesComeBackAfterSave) {
  // Names the options dialog can produce: empty, very long, holding "=", a leading blank, UTF-8, a
  // leading quote, and duplicates. The duplicates must both be kept. Even positions are added
  // checked and odd ones unchecked.
  const std::vector<std::string> names = {
      "",    "(NEW)",   std::string(10000, 'X'), "A=B", " LEADING BLANK", "\xC3\x84\xC3\x96", "ZIP",
      "ZIP", "\"QUOTED"};
  TBrivvIni ini(paths());
  ini.Load();
  ini.ClearExtensions();
  std::vector<std::string> want;
  for (std::size_t i = 0; i < names.size(); ++i) {
    ini.AddExtension(names[i], i % 2 == 0);
    want.push_back(names[i] + (i % 2 == 0 ? "+" : "-"));
  }
  ASSERT_TRUE(ini.Save());
  EXPECT_EQ(ExtNames(loaded()), want);
}

// A second Load replaces the lists rather than appending to them, so each stays at the size one
// Load gives.
TEST_F(BrivvIniTest, LoadingTwiceReplacesTheLists) {
  writeIni("[URLS]\nUrlCount=1\nURL0=a\n[Authenticate]\nCount=1\nRealm0=K,Username=u,Password=p\n");
  TBrivvIni ini(paths());
  ini.Load();
  ini.Load();
  EXPECT_EQ(ini.UrlList.size(), 1u);
  EXPECT_EQ(ini.RealmList.size(), 1u);
  EXPECT_EQ(ini.ExtList.size(), kBuiltIn.size());
}

// RealmKey trims blanks (tab, CR and LF included) from site and realm, upper-cases the ASCII
// letters and joins the two with ":"; the byte 0xE9 passes through unchanged. StoreRealm replaces
// the record whose key matches, which is why the second call leaves one record that holds bert's
// login.
TEST(BrivvIniRealms, RealmKeyAndStoreRealmMatchIgnoringCaseAndBlanks) {
  EXPECT_EQ(TBrivvIni::RealmKey("Intranet", " Members "), "INTRANET:MEMBERS");
  EXPECT_EQ(TBrivvIni::RealmKey("\thost\r\n", "\"Zone\xe9\""), "HOST:\"ZONE\xe9\"");
  TBrivvIni ini(TSettingsPaths{"/nonexistent/config", "/nonexistent/data"});
  ini.StoreRealm("Intranet", "Members", "anna", "one");
  ini.StoreRealm(" INTRANET ", "members\t", "bert", "two");
  ASSERT_EQ(ini.RealmList.size(), 1u);
  EXPECT_EQ(ini.RealmList[0].second.UserName, "bert");
  EXPECT_EQ(ini.RealmList[0].second.Password, "two");
  ini.StoreRealm("Intranet", "Other", "anna", "three");
  ini.StoreRealm("Extranet", "Members", "anna", "four");
  EXPECT_EQ(ini.RealmList.size(), 3u);
  ASSERT_NE(ini.FindRealm("intranet", "MEMBERS"), nullptr);
  EXPECT_EQ(ini.FindRealm("intranet", "MEMBERS")->Password, "two");
  EXPECT_EQ(ini.FindRealm("Intranet", "Nobody"), nullptr);

  // StoreRealm cuts a user name to 50 bytes and a password to 30.
  ini.StoreRealm("h", "r", std::string(60, 'u'), std::string(40, 'p'));
  EXPECT_EQ(ini.FindRealm("h", "r")->UserName, std::string(50, 'u'));
  EXPECT_EQ(ini.FindRealm("h", "r")->Password, std::string(30, 'p'));

  // ForgetRealm takes the same trimmed, case-blind key. Afterwards FindRealm no longer answers the
  // record, yet RealmList still has 3 entries.
  ini.ForgetRealm(" intranet", "MEMBERS ");
  EXPECT_EQ(ini.FindRealm("Intranet", "Members"), nullptr);
  EXPECT_EQ(ini.RealmList.size(), 3u);
}

// The engine's sites are origins; whatever realm a server sends, no origin can make another
// origin's key.
TEST(BrivvIniRealms, NoTwoOriginsAndRealmsShareAKey) {
  const std::pair<const char*, const char*> pairs[] = {
      {"http://127.0.0.1:18091", "\"R\""},
      {"http://127.0.0.1:80", "18091:\"R\""},  // the realm spells the other's port
      {"https://127.0.0.1:18091", "\"R\""},
      {"https://127.0.0.1:443", "18091:\"R\""},
      {"http://127.0.0.1:443", "\"R\""},
      {"http://localhost:18091", "\"R\""},
      {"http://[::1]:80", "\"R\""},
      {"http://[::1]:8080", "\"R\""},
      {"http://[::1]:80", "8080:\"R\""},
      {"http://[::1:8080]:80", "\"R\""},
      {"http://[fe80::1%25eth0]:80", "\"R\""},
      {"http://[fe80::1]:80", "\"R\""},
      {"http://h:80", "\"a:b\""},
      {"http://h:80", "\"a\":b"},
      {"http://h:80", "a:\"b\""},
      {"http://h:80", ""},
      {"http://h:8", "0:"},
      {"http://h:8", "0"},
      {"ftp://h:21", "r"},
      {"http://h:21", "r"},
      {"https://h:443", "\"x\""},
      {"http://https:80", "//h:443:\"x\""},
      {"http://h:443", "\"x\""},
  };
  TBrivvIni ini(TSettingsPaths{"/nonexistent/config", "/nonexistent/data"});
  std::set<std::string> keys;
  for (std::size_t i = 0; i < std::size(pairs); ++i) {
    const auto& [origin, realm] = pairs[i];
    const std::string site = TBrivvIni::SiteOfOrigin(origin);
    EXPECT_TRUE(keys.insert(TBrivvIni::RealmKey(site, realm)).second) << origin << " " << realm;
    ini.StoreRealm(site, realm, "user", std::to_string(i));
  }
  ASSERT_EQ(ini.RealmList.size(), std::size(pairs));
  for (std::size_t i = 0; i < std::size(pairs); ++i) {
    const auto& [origin, realm] = pairs[i];
    const TRealmInfo* found = ini.FindRealm(TBrivvIni::SiteOfOrigin(origin), realm);
    ASSERT_NE(found, nullptr) << origin << " " << realm;
    EXPECT_EQ(found->Password, std::to_string(i)) << origin << " " << realm;
  }
  // FindRealm can rebind a record's key, as the test of old-style keys shows, so the size is
  // checked again after the lookups.
  ASSERT_EQ(ini.RealmList.size(), std::size(pairs)) << "finding rewrote no key";
  EXPECT_EQ(TBrivvIni::SiteOfOrigin("http://h:80"), "h:80");
  EXPECT_EQ(TBrivvIni::SiteOfOrigin("https://h:443"), "https://h:443");
  const TRealmInfo* again = ini.FindRealm("H:80", " \"A:B\" ");
  ASSERT_NE(again, nullptr) << "letter case and blanks still do not matter";
  EXPECT_EQ(again->Password, "12");
}

// A login stored for one origin never answers another, whatever realm the other sends: also
// not a realm made to turn the asking host into the first part of the stored key (an http host
// named "https" whose realm is "//example.org:443:..."). Every split of every stored key is
// tried as a realm, from every other origin.
TEST(BrivvIniRealms, AKeyStoredForOneOriginNeverAnswersAnother) {
  // Hosts named https, ftp and http make sites whose text starts like another origin's scheme.
  const char* const origins[] = {
      "http://example.org:80",  "https://example.org:443", "ftp://example.org:21",
      "http://example.org:443", "https://[::1]:8443",      "http://[::1]:80",
      "http://[::1]:8443",      "ftp://[::1]:21",          "http://https:80",
      "http://ftp:80",          "http://https:443",        "https://https:443",
      "http://127.0.0.1:8080",  "http://http:80",
  };
  for (const char* stored : origins) {
    const std::string storedSite = TBrivvIni::SiteOfOrigin(stored);
    const std::string key = TBrivvIni::RealmKey(storedSite, "\"R\"");
    // The realms to try: the stored one, and whatever follows each ":" of the stored key.
    std::vector<std::string> realms = {"\"R\""};
    // Each suffix after a ":" of the stored key is tried as a realm, so any asking site whose own
    // text, joined with a realm, could line up with the stored key gets tried.
    for (std::size_t i = 0; i < key.size(); ++i) {
      if (key[i] == ':') realms.push_back(key.substr(i + 1));
    }
    for (const char* asking : origins) {
      if (std::string_view(asking) == stored) continue;
      for (const std::string& realm : realms) {
        TBrivvIni ini(TSettingsPaths{"/nonexistent/config", "/nonexistent/data"});
        ini.StoreRealm(storedSite, "\"R\"", "anna", "secret");
        EXPECT_EQ(ini.FindRealm(TBrivvIni::SiteOfOrigin(asking), realm), nullptr)
            << "stored for " << stored << ", asked by " << asking << " with realm " << realm;
        // A refused lookup must not rebind the stored record to the asking origin.
        EXPECT_EQ(ini.RealmList.at(0).first, key) << "the stored key stays " << key;
        ASSERT_NE(ini.FindRealm(storedSite, "\"R\""), nullptr) << stored;
      }
    }
  }
}

// Entries of earlier versions keyed "HOST:REALM" (default port) or "HOST:PORT:REALM".
TEST_F(BrivvIniTest, EntriesOfEarlierVersionsAnswerOnlyWhereTheyAreUnambiguous) {
  // Four records with keys in the "HOST:REALM" and "HOST:PORT:REALM" forms. They are ambiguous: a
  // part before ":" may be a port, a user name and password, or part of a quoted realm.
  writeIni(
      "[Authenticate]\nCount=4\n"
      "Realm0=OLDHOST:\"MEMBERS\",Username=a,Password=1\n"
      "Realm1=127.0.0.1:18091:\"R\",Username=b,Password=2\n"
      "Realm2=ANNA:PW@WEB:\"Z\",Username=c,Password=3\n"
      "Realm3=SITE:\"A:1:B\",Username=d,Password=4\n");
  TBrivvIni ini = loaded();
  auto password = [&ini](const char* site, const char* realm) {
    const TRealmInfo* info = ini.FindRealm(site, realm);
    return info ? info->Password : std::string("-");
  };
  EXPECT_EQ(password("127.0.0.1:80", "18091:\"R\""), "-") << "the collision sends nothing";
  EXPECT_EQ(password("https://127.0.0.1:443", "18091:\"R\""), "-");
  EXPECT_EQ(password("127.0.0.1:18091", "\"R\""), "2");
  EXPECT_EQ(password("oldhost:8080", "\"Members\""), "-") << "not the default port";
  EXPECT_EQ(password("oldhost:80", "\"Members\""), "1");
  // A "HOST:REALM" record answers only at the default port 80, and the first use rewrites its key
  // to name that site, so no other origin can use it afterwards.
  EXPECT_EQ(ini.RealmList[0].first, "OLDHOST:80:\"MEMBERS\"") << "bound to the origin that used it";
  EXPECT_EQ(password("https://oldhost:443", "\"Members\""), "-") << "not sent to another scheme";
  EXPECT_EQ(password("anna:80", "PW@WEB:\"Z\""), "-") << "could be a user name and password";
  EXPECT_EQ(password("web:80", "\"Z\""), "-");
  EXPECT_EQ(password("site:80", "\"A:1:B\""), "4") << "a realm with colons is no port";

  // The rebinding above was never saved, so a fresh load sees the old key again. This time the
  // first use comes from https and binds the record there, after which http at port 80 gets
  // nothing.
  TBrivvIni fresh = loaded();
  ASSERT_NE(fresh.FindRealm("https://oldhost:443", "\"MEMBERS\""), nullptr);
  EXPECT_EQ(fresh.RealmList[0].first, "HTTPS://OLDHOST:443:\"MEMBERS\"");
  EXPECT_EQ(fresh.FindRealm("oldhost:80", "\"MEMBERS\""), nullptr);
}

// A password that cannot be opened is neither sent nor lost: its text survives saves until the
// key comes back.
TEST_F(BrivvIniTest, APasswordThatCannotBeOpenedKeepsItsStoredText) {
  {
    // Two logins saved under a new key file. Realm0's stored text and the key bytes are kept to
    // compare with later.
    TBrivvIni ini(paths());
    ini.Load();
    ini.StoreRealm("h:80", "r", "anna", "secret");
    ini.StoreRealm("g:80", "r", "bert", "other");
    ASSERT_TRUE(ini.Save());
  }
  const std::string stored = saved("Authenticate", "Realm0");
  const std::string key = ReadBytes(keyPath());
  // First the key file is removed, then it is replaced with 32 other bytes; in both cases h's
  // password cannot be opened.
  for (bool missing : {true, false}) {
    if (missing) {
      std::filesystem::remove(keyPath());
    } else {
      WriteBytes(keyPath(), std::string(32, 'k'));  // another key, mode 0600
    }
    TBrivvIni ini(paths());
    ini.Load();
    // A password that cannot be opened is not offered as an empty one, so the login is asked for
    // again.
    EXPECT_EQ(ini.FindRealm("h:80", "r"), nullptr) << "asked again, not sent empty";
    ini.ForgetRealm("h:80", "r");
    ini.StoreRealm("g:80", "r", "bert", "new");
    ini.UrlList.push_back("http://x/");
    EXPECT_TRUE(ini.Save());
    // Forgetting the record and saving leave Realm0's stored text unchanged, and the count stays
    // at 2.
    EXPECT_EQ(saved("Authenticate", "Realm0"), stored) << missing;
    EXPECT_EQ(saved("Authenticate", "Count"), "2");
  }
  // With the original key back, the kept text opens to the original password, and a new password
  // stored over it saves normally.
  WriteBytes(keyPath(), key);
  TBrivvIni back = loaded();
  ASSERT_NE(back.FindRealm("h:80", "r"), nullptr);
  EXPECT_EQ(back.FindRealm("h:80", "r")->Password, "secret");
  back.StoreRealm("h:80", "r", "anna", "changed");
  ASSERT_TRUE(back.Save());
  EXPECT_EQ(loaded().FindRealm("h:80", "r")->Password, "changed");
}

TEST_F(BrivvIniTest, RealmEntriesAsStored) {
  // Load keeps each key as written. It splits an entry at the first ",Username=" and then at the
  // first ",Password=", and cuts the user name to 50 bytes and the password to 30 as StoreRealm
  // does. A field that starts with the exact mark but cannot be opened reads as an empty password,
  // while the mark in other letter case is just a clear password. An entry without ",Username=" is
  // skipped.
  const std::string mark = TBrivvIni::ProtectedPasswordMark;
  const struct {
    const char* name;
    std::string entry;
    bool skipped;
    std::string key, user, password;
  } cases[] = {
      {"clear password used as is", "INTRANET:MEMBERS,Username=anna,Password=secret", false,
       "INTRANET:MEMBERS", "anna", "secret"},
      {"key taken as stored", "intranet : members,Username=anna,Password=", false,
       "intranet : members", "anna", ""},
      {"user name holding ,Password= splits at the first", "K,Username=a,Password=b,Password=c",
       false, "K", "a", "b,Password=c"},
      {"user name cut to 50, password to 30",
       "K,Username=" + std::string(60, 'u') + ",Password=" + std::string(40, 'p'), false, "K",
       std::string(50, 'u'), std::string(30, 'p')},
      {"no password part: empty password", "K,Username=anna", false, "K", "anna", ""},
      {",Password= before ,Username= is part of the key", "K,Password=x,Username=anna", false,
       "K,Password=x", "anna", ""},
      {"damaged protected field: empty password", "K,Username=anna,Password=" + mark + "%%%", false,
       "K", "anna", ""},
      {"mark alone: empty password", "K,Username=anna,Password=" + mark, false, "K", "anna", ""},
      {"mark in other letter case is a clear password",
       "K,Username=anna,Password={BRIVV-PROTECTED}x", false, "K", "anna", "{BRIVV-PROTECTED}x"},
      {"no ,Username=: skipped", "K,Password=x", true, "", "", ""},
      {"empty: skipped", "", true, "", "", ""},
      {"NOT SET: skipped", "(NOT SET)", true, "", "", ""},
  };
  for (const auto& c : cases) {
    // EncodeValue writes each entry as IniFile itself would, so blank and empty entries reach Load
    // unchanged.
    writeIni("[Authenticate]\nCount=1\nRealm0=" + IniFile::EncodeValue(c.entry) + "\n");
    const TBrivvIni ini = loaded();
    if (c.skipped) {
      EXPECT_TRUE(ini.RealmList.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(ini.RealmList.size(), 1u) << c.name;
    EXPECT_EQ(ini.RealmList[0].first, c.key) << c.name;
    EXPECT_EQ(ini.RealmList[0].second.UserName, c.user) << c.name;
    EXPECT_EQ(ini.RealmList[0].second.Password, c.password) << c.name;
  }
}

// With a count of two billion, Realm0, Realm7 and Realm1999999999 are read in order, and
// Realm2000000000, at the count, is not. An overflowing count reads as 0 and gives no records.
TEST_F(BrivvIniTest, RealmCountsAndPositions) {
  writeIni(
      "[Authenticate]\nCount=2000000000\nRealm0=A,Username=a,Password=1\n"
      "Realm7=B,Username=b,Password=2\nRealm1999999999=C,Username=c,Password=3\n"
      "Realm2000000000=D,Username=d,Password=4\n");
  const TBrivvIni ini = loaded();
  ASSERT_EQ(ini.RealmList.size(), 3u);
  EXPECT_EQ(ini.RealmList[2].first, "C");

  writeIni("[Authenticate]\nCount=99999999999999999999\nRealm0=A,Username=a,Password=1\n");
  EXPECT_TRUE(loaded().RealmList.empty()) << "an overflowing count reads as 0";
}

// Each saved password field is the mark followed by protected text that holds no comma. An empty
// password is protected as well, and the password never appears in the clear. The key file holds
// 32 bytes, is mode 0600 and sits in a 0700 data directory.
TEST_F(BrivvIniTest, PasswordsAreStoredProtectedUnderAPrivateKey) {
  TBrivvIni ini(paths());
  ini.Load();
  const std::string password = "Sesame-9f3b2c";
  ini.StoreRealm("Intranet", " Members ", "anna", password);
  ini.StoreRealm("Other", "Realm", "bert", "");
  ASSERT_TRUE(ini.Save());

  const std::string entry = saved("Authenticate", "Realm0");
  const std::string prefix =
      std::string("INTRANET:MEMBERS,Username=anna,Password=") + TBrivvIni::ProtectedPasswordMark;
  EXPECT_EQ(entry.substr(0, prefix.size()), prefix);
  EXPECT_EQ(entry.find(',', prefix.size()), std::string::npos) << "no comma in the field";
  EXPECT_EQ(saved("Authenticate", "Realm1")
                .rfind(std::string("OTHER:REALM,Username=bert,Password=") +
                           TBrivvIni::ProtectedPasswordMark,
                       0),
            0u)
      << "an empty password is protected too";
  EXPECT_EQ(iniBytes().find(password), std::string::npos) << "never in the clear";
  EXPECT_EQ(iniBytes().find("Sesame"), std::string::npos);

  EXPECT_EQ(FileMode(keyPath()), 0600u);
  EXPECT_EQ(FileMode(paths().DataDir), 0700u);
  EXPECT_EQ(std::filesystem::file_size(keyPath()), 32u);

  TBrivvIni again = loaded();
  ASSERT_NE(again.RealmList.empty(), true);
  EXPECT_EQ(again.RealmList[0].second.Password, password);
  EXPECT_EQ(again.RealmList[1].second.Password, "");

  // A record whose login equals what was loaded keeps its stored text byte for byte, even after
  // being changed and changed back. Only a real change writes new text, and that text is protected
  // under the same key.
  const std::string firstText = entry;
  ASSERT_TRUE(again.Save());
  EXPECT_EQ(saved("Authenticate", "Realm0"), firstText) << "an unchanged record keeps its text";
  again.StoreRealm("Intranet", "Members", "anna", "changed");
  again.StoreRealm("Intranet", "Members", "anna", password);
  ASSERT_TRUE(again.Save());
  EXPECT_EQ(saved("Authenticate", "Realm0"), firstText) << "nor is one changed and changed back";
  again.StoreRealm("Intranet", "Members", "anna", "changed");
  ASSERT_TRUE(again.Save());
  EXPECT_NE(saved("Authenticate", "Realm0"), firstText);
  EXPECT_EQ(loaded().RealmList[0].second.Password, "changed") << "the key is reused";
  EXPECT_EQ(FileMode(keyPath()), 0600u);
}

// Under a different key the user name loads and the password reads as empty while Load still
// succeeds. With no key file at all, Load returns a failing status to say so, and the password is
// empty as well.
TEST_F(BrivvIniTest, PasswordUnderAnotherKeyReadsAsEmpty) {
  TBrivvIni ini(paths());
  ini.Load();
  ini.StoreRealm("Intranet", "Members", "anna", "secret");
  ASSERT_TRUE(ini.Save());
  std::string otherKey(32, '\x5a');
  WriteBytes(keyPath(), otherKey);  // keeps mode 0600
  TBrivvIni other(paths());
  EXPECT_TRUE(other.Load()) << "a password that cannot be opened does not stop loading";
  ASSERT_EQ(other.RealmList.size(), 1u);
  EXPECT_EQ(other.RealmList[0].second.UserName, "anna");
  EXPECT_EQ(other.RealmList[0].second.Password, "");

  std::filesystem::remove(keyPath());
  TBrivvIni noKey(paths());
  EXPECT_FALSE(noKey.Load()) << "says that the key is missing";
  ASSERT_EQ(noKey.RealmList.size(), 1u);
  EXPECT_EQ(noKey.RealmList[0].second.Password, "");
}

// Four ways a key file is unusable: readable by others, not 32 bytes, owned by another user, or a
// directory. In each, Save fails with a message about the realm passwords, writes the record with
// an empty password, still saves the other settings, and leaves the key file's bytes alone.
TEST_F(BrivvIniTest, UnusableKeyFileIsNeitherUsedNorReplaced) {
  enum Fault { kOpenToOthers, kWrongSize, kOtherOwner, kDirectory };
  for (Fault fault : {kOpenToOthers, kWrongSize, kOtherOwner, kDirectory}) {
    std::filesystem::remove_all(paths().DataDir);
    std::filesystem::remove_all(paths().ConfigDir);
    std::filesystem::create_directories(paths().DataDir);
    switch (fault) {
      case kOpenToOthers:
        WriteBytes(keyPath(), std::string(32, 'k'));
        std::filesystem::permissions(keyPath(), std::filesystem::perms(0644));
        break;
      case kWrongSize:
        WriteBytes(keyPath(), std::string(31, 'k'));
        break;
      case kOtherOwner:
        // Giving a file to another owner needs root, so the fault is skipped for other users.
        if (::geteuid() != 0) continue;  // only root can give a file away
        WriteBytes(keyPath(), std::string(32, 'k'));
        ASSERT_EQ(::chown(keyPath().c_str(), 12345, 12345), 0);
        break;
      case kDirectory:
        std::filesystem::create_directories(keyPath());
        break;
    }
    // A directory has no bytes to compare, so only a key file that is a regular file is checked
    // for being left unchanged.
    const std::string keyBefore = fault == kDirectory ? "" : ReadBytes(keyPath());

    TBrivvIni ini(paths());
    ini.Load();
    ini.StoreRealm("Intranet", "Members", "anna", "secret-pw");
    const Status saved = ini.Save();
    EXPECT_FALSE(saved) << fault;
    EXPECT_NE(saved.error().find("without the realm passwords"), std::string::npos)
        << saved.error();
    EXPECT_EQ(this->saved("Authenticate", "Realm0"), "INTRANET:MEMBERS,Username=anna,Password=")
        << "written empty, never in the clear";
    EXPECT_EQ(iniBytes().find("secret-pw"), std::string::npos);
    EXPECT_EQ(this->saved("Setup", "ShowLinkedImages"), "1") << "the rest is saved";
    if (fault != kDirectory) {
      EXPECT_EQ(ReadBytes(keyPath()), keyBefore);
    }
  }
}

// Four failures that must leave the old brivv.ini in place: a write cut short by the file size
// limit, a path that is a directory, an oversized file, and a configuration directory that is a
// file.
TEST_F(BrivvIniTest, FailedSaveKeepsTheOldFile) {
  const std::string old = "[URLS]\nUrlCount=1\nURL0=http://old/\n";
  auto entries = [this]() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(paths().ConfigDir)) {
      names.push_back(e.path().filename());
    }
    return names;
  };

  // The file cannot be written: larger than the size limit of this process allows.
  writeIni(old);
  {
    TBrivvIni ini = loaded();
    // Two hundred 100-byte addresses make about 20000 bytes, well past the 4096-byte limit set
    // below.
    ini.UrlList.assign(200, std::string(100, 'u'));
    struct sigaction ignore {
    }, previous{};
    // With SIGXFSZ ignored, a write past RLIMIT_FSIZE fails with an error instead of ending the
    // process. The limit and the handler are both put back right after Save.
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &previous);
    rlimit limit{}, saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    limit = saved;
    limit.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const Status status = ini.Save();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::sigaction(SIGXFSZ, &previous, nullptr);
    EXPECT_FALSE(status);
    EXPECT_NE(status.error().find("cannot write"), std::string::npos) << status.error();
    EXPECT_EQ(iniBytes(), old);
    // Only brivv.ini is left in ConfigDir, so any temporary file Save used has been removed.
    EXPECT_EQ(entries(), std::vector<std::string>{"brivv.ini"}) << "temporary file removed";
  }

  // The existing file cannot be read: replacing it would lose its keys.
  std::filesystem::remove(iniPath());
  // When brivv.ini is a directory, Load reports failure and keeps the defaults, and Save refuses
  // rather than replace something it could not read.
  std::filesystem::create_directories(iniPath());
  {
    TBrivvIni ini(paths());
    EXPECT_FALSE(ini.Load()) << "informative";
    EXPECT_EQ(ini.UrlList, std::vector<std::string>{TBrivvIni::kMakerHomePage});
    const Status status = ini.Save();
    EXPECT_FALSE(status);
    EXPECT_NE(status.error().find("not saved"), std::string::npos) << status.error();
    EXPECT_TRUE(std::filesystem::is_directory(iniPath()));
  }
  std::filesystem::remove(iniPath());

  // Larger than 64 MiB.
  writeIni(old);
  // One byte over IniFile::kMaxFileSize: Load names the limit and Save refuses, leaving the size
  // as it was.
  ASSERT_EQ(::truncate(iniPath().c_str(), IniFile::kMaxFileSize + 1), 0);
  {
    TBrivvIni ini(paths());
    const Status load = ini.Load();
    EXPECT_NE(load.error().find("larger than 64 MiB"), std::string::npos) << load.error();
    EXPECT_EQ(ini.UrlList, std::vector<std::string>{TBrivvIni::kMakerHomePage});
    EXPECT_FALSE(ini.Save());
    EXPECT_EQ(std::filesystem::file_size(iniPath()), IniFile::kMaxFileSize + 1);
  }
  std::filesystem::remove(iniPath());

  // The configuration directory is a file.
  std::filesystem::remove_all(paths().ConfigDir);
  // ConfigDir cannot be created over a regular file, so Save fails and the file's bytes stay as
  // they were.
  WriteBytes(paths().ConfigDir, "not a directory");
  EXPECT_FALSE(TBrivvIni(paths()).Save());
  EXPECT_EQ(ReadBytes(paths().ConfigDir), "not a directory");
}

TEST_F(BrivvIniTest, ReadOnlyDirectoryFailsSave) {
  // Root ignores directory permissions, so the test is skipped there. The 0500 mode lets the file
  // be read but not replaced.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only directories";
  writeIni("[URLS]\nUrlCount=0\n");
  std::filesystem::permissions(paths().ConfigDir, std::filesystem::perms(0500));
  const Status status = loaded().Save();
  std::filesystem::permissions(paths().ConfigDir, std::filesystem::perms(0700));
  EXPECT_FALSE(status);
  EXPECT_EQ(iniBytes(), "[URLS]\nUrlCount=0\n");
}

// Random and cut-off stores load without harm and can be saved over.
TEST_F(BrivvIniTest, GarbageStoresLoadAndSave) {
  // A fixed seed makes the random inputs the same on every run.
  std::mt19937 random(7);
  TBrivvIni good(paths());
  good.Load();
  good.StoreRealm("h", "r", "u", "p");
  ASSERT_TRUE(good.Save());
  const std::string valid = iniBytes();
  std::vector<std::string> inputs;
  // Every 7-byte prefix of a valid store, then 30 blobs of random bytes up to 1999 long, and 30
  // copies of the valid store with 20 bytes overwritten at random.
  for (std::size_t cut = 0; cut < valid.size(); cut += 7) inputs.push_back(valid.substr(0, cut));
  for (int i = 0; i < 30; ++i) {
    std::string bytes(random() % 2000, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    inputs.push_back(bytes);
    // Valid lines with random bytes thrown in.
    std::string mixed = valid;
    for (int j = 0; j < 20; ++j) mixed[random() % mixed.size()] = static_cast<char>(random());
    inputs.push_back(mixed);
  }
  for (const std::string& input : inputs) {
    writeIni(input);
    TBrivvIni ini(paths());
    ini.Load();
    // A store that is garbage when it is loaded can still be saved over, and what was saved loads
    // back to the same fields.
    EXPECT_TRUE(ini.Save());
    const TBrivvIni again = loaded();
    // An empty address list is saved as count 0, which loads as the maker's page.
    if (!ini.UrlList.empty()) {
      EXPECT_EQ(again.UrlList, ini.UrlList);
    }
    EXPECT_EQ(again.SaveLocation, ini.SaveLocation);
    EXPECT_EQ(ExtNames(again), ExtNames(ini));
  }
}

// Two stores on the same files play two programs: both load the same store, each changes its
// own copy, the other saves first, then this one. Every change of both is in the file (the
// later save wins where both changed one thing), and this one's fields show the merged store.
class BrivvIniMergeTest : public BrivvIniTest {
 protected:
  // What a test compares: the realms (a password that cannot be opened shows its stored text),
  // the addresses, the file types and three options.
  static std::string Realms(const TBrivvIni& ini) {
    // Renders each record as KEY=USER/PASSWORD, or as KEY=USER/sealed:TEXT while Sealed holds the
    // stored text of a password that could not be opened.
    std::string text;
    for (const auto& [key, info] : ini.RealmList) {
      text += (text.empty() ? "" : " ") + key + "=" + info.UserName + "/" +
              (info.Sealed.empty() ? info.Password : "sealed:" + info.Sealed);
    }
    return text;
  }
  static std::string Urls(const TBrivvIni& ini) {
    std::string text;
    for (const std::string& url : ini.UrlList) text += (text.empty() ? "" : " ") + url;
    return text;
  }
  static std::string Others(const TBrivvIni& ini) {
    std::string text;
    for (const std::string& ext : ExtNames(ini)) text += ext + " ";
    return text + "| ShowTags=" + std::to_string(ini.ShowTags) +
           " OverwriteFile=" + std::to_string(ini.OverwriteFile) +
           " DownloadsAtOnce=" + std::to_string(ini.DownloadsAtOnce);
  }

  // A record added to the file as a third program (or a hand edit) would add it.
  static std::string WithRecord(const std::string& bytes, const std::string& entry) {
    // The new record takes index Count and Count goes up by one. Count is dereferenced without a
    // check, and every store here was made by makeStore, whose Save writes that key.
    IniFile file = IniFile::Parse(bytes);
    const int count = TBrivvIni::ParseInteger(*file.Find("Authenticate", "Count"), 0);
    file.Set("Authenticate", "Realm" + std::to_string(count), entry);
    file.Set("Authenticate", "Count", std::to_string(count + 1));
    return file.Serialize();
  }

  // The store both programs start from: two addresses, one login, one file type, and keys this
  // version does not know.
  void makeStore() {
    // Removing both directories makes every case start from a new key file and a fresh store.
    std::filesystem::remove_all(paths().ConfigDir);
    std::filesystem::remove_all(paths().DataDir);
    TBrivvIni ini(paths());
    ini.Load();
    ini.UrlList = {"http://a/", "http://b/"};
    ini.StoreRealm("k:80", "R", "kim", "k-pw");
    ini.ClearExtensions();
    ini.AddExtension("ZIP", true);
    ASSERT_TRUE(ini.Save());
    IniFile file = savedFile();
    // Two keys this code does not write; every merge must carry them through.
    file.Set("Setup", "Future", "kept");
    file.Set("Other", "Keep", "me");
    writeIni(file.Serialize());
  }
};

TEST_F(BrivvIniMergeTest, TwoProgramsKeepEachOthersChanges) {
  using Change = std::function<void(TBrivvIni&)>;
  const Change nothing = [](TBrivvIni&) {};
  // The expected values in their rendered forms. RealmKey upper-cases "k:80" and "R" into
  // "K:80:R".
  const std::string kim = "K:80:R=kim/k-pw";
  const std::string urls = "http://a/ http://b/";
  const std::string others = "ZIP+ | ShowTags=0 OverwriteFile=0 DownloadsAtOnce=1";
  // base64 of 40 zero bytes: well formed, but no key opens it.
  const std::string unopenable = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA==";
  const struct {
    const char* name;
    Change mine;                                          // this program, saving last
    Change theirs;                                        // the other program, saving first
    std::function<std::string(const std::string&)> edit;  // then a third one edits the file
    // Expected merged records list the original kim first, then records added by the earlier save,
    // then this program's own.
    std::string realms, urls, others;
  } cases[] = {
      {"each stores a login: both kept",
       [](TBrivvIni& i) { i.StoreRealm("a:80", "R", "alice", "a-pw"); },
       [](TBrivvIni& i) { i.StoreRealm("b:80", "R", "bob", "b-pw"); }, nullptr,
       kim + " B:80:R=bob/b-pw A:80:R=alice/a-pw", urls, others},
      {"both store one realm: the later save wins",
       [](TBrivvIni& i) { i.StoreRealm("k:80", "R", "kim", "mine-pw"); },
       [](TBrivvIni& i) { i.StoreRealm("k:80", "R", "kim", "theirs-pw"); }, nullptr,
       "K:80:R=kim/mine-pw", urls, others},
      {"forgotten here, untouched there: gone", [](TBrivvIni& i) { i.ForgetRealm("k:80", "R"); },
       [](TBrivvIni& i) { i.StoreRealm("b:80", "R", "bob", "b-pw"); }, nullptr, "B:80:R=bob/b-pw",
       urls, others},
      {"forgotten here, changed there: the change stays",
       [](TBrivvIni& i) { i.ForgetRealm("k:80", "R"); },
       [](TBrivvIni& i) { i.StoreRealm("k:80", "R", "kim", "new-pw"); }, nullptr,
       "K:80:R=kim/new-pw", urls, others},
      {"changed here, forgotten there: the change stays",
       [](TBrivvIni& i) { i.StoreRealm("k:80", "R", "kim", "new-pw"); },
       [](TBrivvIni& i) { i.ForgetRealm("k:80", "R"); }, nullptr, "K:80:R=kim/new-pw", urls,
       others},
      {"untouched here, forgotten there: gone", [](TBrivvIni& i) { i.ShowTags = true; },
       [](TBrivvIni& i) { i.ForgetRealm("k:80", "R"); }, nullptr, "", urls,
       "ZIP+ | ShowTags=1 OverwriteFile=0 DownloadsAtOnce=1"},
      {"a record no key here opens stays as written",
       [](TBrivvIni& i) { i.StoreRealm("a:80", "R", "alice", "a-pw"); }, nothing,
       [&](const std::string& bytes) {
         return WithRecord(bytes, "X:80:R,Username=x,Password={brivv-protected}" + unopenable);
       },
       kim + " X:80:R=x/sealed:" + unopenable + " A:80:R=alice/a-pw", urls, others},
      {"a clear password typed into the file is protected on the way",
       [](TBrivvIni& i) { i.StoreRealm("a:80", "R", "alice", "a-pw"); }, nothing,
       [&](const std::string& bytes) {
         return WithRecord(bytes, "C:80:R,Username=c,Password=clear-pw");
       },
       kim + " C:80:R=c/clear-pw A:80:R=alice/a-pw", urls, others},
      {"forgotten here, the same login written anew there: gone",
       [](TBrivvIni& i) { i.ForgetRealm("k:80", "R"); }, nothing,
       [&](const std::string& bytes) {
         IniFile file = IniFile::Parse(bytes);
         file.Set("Authenticate", "Realm0", "K:80:R,Username=kim,Password=k-pw");
         return file.Serialize();
       },
       "", urls, others},
      {"addresses added on both sides, one removed there",
       [](TBrivvIni& i) { i.UrlList.push_back("http://c/"); },
       [](TBrivvIni& i) {
         i.UrlList = {"http://b/", "http://d/"};
       },
       nullptr, kim, "http://b/ http://c/ http://d/", others},
      {"an address removed here and one added there",
       [](TBrivvIni& i) { i.UrlList = {"http://b/"}; },
       [](TBrivvIni& i) { i.UrlList.push_back("http://D/"); }, nullptr, kim, "http://b/ http://D/",
       others},
      {"the same address added on both sides, in other letter case: once",
       [](TBrivvIni& i) { i.UrlList.push_back("http://c/"); },
       [](TBrivvIni& i) { i.UrlList.push_back("HTTP://C/"); }, nullptr, kim,
       "http://a/ http://b/ http://c/", others},
      {"addresses untouched here: the other's list", [](TBrivvIni& i) { i.ShowTags = true; },
       [](TBrivvIni& i) { i.UrlList = {"http://x/"}; }, nullptr, kim, "http://x/",
       "ZIP+ | ShowTags=1 OverwriteFile=0 DownloadsAtOnce=1"},
      {"an option changed here, another there: both", [](TBrivvIni& i) { i.ShowTags = true; },
       [](TBrivvIni& i) { i.OverwriteFile = true; }, nullptr, kim, urls,
       "ZIP+ | ShowTags=1 OverwriteFile=1 DownloadsAtOnce=1"},
      {"one option changed on both sides: the later save wins",
       [](TBrivvIni& i) { i.DownloadsAtOnce = 3; }, [](TBrivvIni& i) { i.DownloadsAtOnce = 5; },
       nullptr, kim, urls, "ZIP+ | ShowTags=0 OverwriteFile=0 DownloadsAtOnce=3"},
      {"an option set back here to what it was at the load: the other's stays",
       [](TBrivvIni& i) {
         // The value compared is the one at load, not whether it was assigned, so setting and
         // resetting counts as no change and the other program's true stays.
         i.OverwriteFile = true;
         i.OverwriteFile = false;
       },
       [](TBrivvIni& i) { i.OverwriteFile = true; }, nullptr, kim, urls,
       "ZIP+ | ShowTags=0 OverwriteFile=1 DownloadsAtOnce=1"},
      {"file types changed there only: theirs", [](TBrivvIni& i) { i.ShowTags = true; },
       [](TBrivvIni& i) {
         i.ClearExtensions();
         i.AddExtension("RAR", false);
       },
       nullptr, kim, urls, "RAR- | ShowTags=1 OverwriteFile=0 DownloadsAtOnce=1"},
      {"file types changed on both sides: the later save's",
       [](TBrivvIni& i) { i.AddExtension("GIF", true); },
       [](TBrivvIni& i) {
         // When both sides change the file types, the later save's whole list wins: mine still
         // holds ZIP and adds GIF, so the result is ZIP+ GIF+ and theirs is dropped.
         i.ClearExtensions();
         i.AddExtension("RAR", false);
       },
       nullptr, kim, urls, "ZIP+ GIF+ | ShowTags=0 OverwriteFile=0 DownloadsAtOnce=1"},
  };
  // Every case starts from a new store. Both programs load it, change their own copy, the other
  // saves first, an optional third edit follows, and then this one saves.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    makeStore();
    TBrivvIni mine = loaded();
    TBrivvIni theirs = loaded();
    c.mine(mine);
    c.theirs(theirs);
    ASSERT_TRUE(theirs.Save());
    // The edit works on the file as the other program left it, playing a third writer that acts
    // between the two saves.
    if (c.edit) writeIni(c.edit(iniBytes()));
    ASSERT_TRUE(mine.Save());

    const TBrivvIni merged = loaded();
    EXPECT_EQ(Realms(merged), c.realms);
    EXPECT_EQ(Urls(merged), c.urls);
    EXPECT_EQ(Others(merged), c.others);
    EXPECT_EQ(Realms(mine), c.realms) << "the fields show the merged store";
    EXPECT_EQ(Urls(mine), c.urls);
    EXPECT_EQ(Others(mine), c.others);
    EXPECT_EQ(saved("Setup", "Future"), "kept");
    EXPECT_EQ(saved("Other", "Keep"), "me");
    // Records must run from Realm0 to Realm(n-1) with none left over at Realm(n).
    EXPECT_EQ(saved("Authenticate", "Realm" + std::to_string(merged.RealmList.size())), "<absent>")
        << "no record left past the count";
    // Every password here holds a "-", which protected text never does.
    EXPECT_EQ(iniBytes().find("-pw"), std::string::npos) << "no password in the clear";
  }
}

// A record another program wrote is kept as its text stands; a later save of this program,
// with nothing changed, writes nothing of its own.
TEST_F(BrivvIniMergeTest, OtherRecordsKeepTheirTextAndTheMergeIsTheNewBaseline) {
  // Bob's record, written by the other program, must keep its exact stored text through this
  // program's save.
  makeStore();
  TBrivvIni mine = loaded();
  TBrivvIni theirs = loaded();
  theirs.StoreRealm("b:80", "R", "bob", "b-pw");
  ASSERT_TRUE(theirs.Save());
  const std::string bobText = saved("Authenticate", "Realm1");
  mine.StoreRealm("a:80", "R", "alice", "a-pw");
  ASSERT_TRUE(mine.Save());
  EXPECT_EQ(saved("Authenticate", "Realm1"), bobText);
  ASSERT_NE(mine.FindRealm("b:80", "R"), nullptr) << "the other's login answers here now";
  EXPECT_EQ(mine.FindRealm("b:80", "R")->Password, "b-pw");

  // The other program forgets bob and changes an option; this one saves again unchanged.
  theirs.ForgetRealm("b:80", "R");
  theirs.ShowTags = true;
  ASSERT_TRUE(theirs.Save());
  // After the merge, this program counts the merged store as its load, so saving again unchanged
  // neither brings back the forgotten bob nor undoes the other's ShowTags.
  ASSERT_TRUE(mine.Save());
  const TBrivvIni after = loaded();
  EXPECT_EQ(Realms(after), "K:80:R=kim/k-pw A:80:R=alice/a-pw");
  EXPECT_TRUE(after.ShowTags);
}

// Another program turns brivv.ini into something that is no store between this one's load and
// save: the save fails, says why and leaves the file; once the store is back, the changes made
// here are saved.
TEST_F(BrivvIniMergeTest, AStoreSpoiledMeanwhileIsNotWrittenOver) {
  // Five ways of spoiling the file between this program's load and its save, each with the text
  // its error must contain.
  std::mt19937 random(11);
  std::string garbage(3000, '\0');
  for (char& c : garbage) c = static_cast<char>(random());
  const struct {
    const char* name;
    std::function<void(const std::string& path)> spoil;
    const char* error;
  } cases[] = {
      {"random bytes", [&](const std::string& path) { WriteBytes(path, garbage); },
       "was changed by another program and is no settings file (line "},
      {"a line of text", [](const std::string& path) { WriteBytes(path, "not a setting\n"); },
       "is no settings file (line 1)"},
      {"a directory",
       [](const std::string& path) {
         std::filesystem::remove(path);
         std::filesystem::create_directory(path);
       },
       "is not a regular file"},
      {"a named pipe",
       [](const std::string& path) {
         std::filesystem::remove(path);
         ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
       },
       "is not a regular file"},
      {"larger than 64 MiB",
       [](const std::string& path) {
         ASSERT_EQ(::truncate(path.c_str(), IniFile::kMaxFileSize + 1), 0);
       },
       "larger than 64 MiB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    makeStore();
    const std::string before = iniBytes();
    TBrivvIni mine = loaded();
    mine.StoreRealm("a:80", "R", "alice", "a-pw");
    mine.UrlList.push_back("http://c/");
    c.spoil(iniPath());
    // The inode and size are taken after spoiling, so comparing them after Save shows the file was
    // neither replaced nor rewritten.
    struct stat spoilt {};
    ASSERT_EQ(::lstat(iniPath().c_str(), &spoilt), 0);

    const Status status = mine.Save();
    EXPECT_FALSE(status);
    EXPECT_THAT(status.error(),
                ::testing::HasSubstr("settings not saved, the existing file is kept"));
    EXPECT_THAT(status.error(), ::testing::HasSubstr(c.error));
    struct stat after {};
    ASSERT_EQ(::lstat(iniPath().c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, spoilt.st_ino) << "not replaced";
    EXPECT_EQ(after.st_size, spoilt.st_size);
    // A refused save keeps this program's own fields as they were, unmerged.
    EXPECT_EQ(Urls(mine), "http://a/ http://b/ http://c/") << "the fields are as they were";

    // With the good store back in place, the same object's pending changes save and merge with
    // kim.
    std::filesystem::remove_all(iniPath());
    writeIni(before);
    ASSERT_TRUE(mine.Save());
    EXPECT_EQ(Realms(loaded()), "K:80:R=kim/k-pw A:80:R=alice/a-pw");
    EXPECT_EQ(Urls(loaded()), "http://a/ http://b/ http://c/");
  }
}

// Programs that save at the same moment all end with their logins and addresses in the store,
// under one password key. Real processes, released together once each has loaded and changed
// its store.
TEST_F(BrivvIniMergeTest, ProgramsSavingAtOnceLoseNothing) {
  // Kim's login is removed and the data directory deleted, so no key file exists and the first
  // child that saves a password creates it. The others must end up using that same key.
  makeStore();
  TBrivvIni start = loaded();
  start.ForgetRealm("k:80", "R");
  ASSERT_TRUE(start.Save());
  std::filesystem::remove_all(paths().DataDir);  // the first passwords make the key
  constexpr int kPrograms = 8;
  int ready[2];
  int go[2];
  // Each child writes one byte to ready once it has loaded and changed its store. The parent's
  // closing of go's write end then releases them all together.
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(go), 0);
  std::vector<pid_t> children;
  for (int n = 0; n < kPrograms; ++n) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(ready[0]);
      ::close(go[1]);
      TBrivvIni ini(paths());
      ini.Load();
      ini.StoreRealm("h" + std::to_string(n) + ":80", "R", "user", "pw-" + std::to_string(n));
      ini.UrlList.push_back("http://h" + std::to_string(n) + "/");
      const char byte = 1;
      bool released = ::write(ready[1], &byte, 1) == 1;
      ::close(ready[1]);
      char none;
      // A read returning 0 is end of file: the parent has closed go's write end.
      released = released && ::read(go[0], &none, 1) == 0;  // the parent closed its end: go
      ::_exit(released && ini.Save() ? 0 : 1);
    }
    children.push_back(pid);
  }
  ::close(ready[1]);
  ::close(go[0]);
  for (int n = 0; n < kPrograms; ++n) {
    char byte;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  }
  ::close(ready[0]);
  ::close(go[1]);
  for (const pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const TBrivvIni merged = loaded();
  // Eight logins, with kim's forgotten before the children started, and eight addresses on top of
  // the two from makeStore.
  EXPECT_EQ(merged.RealmList.size(), std::size_t{kPrograms});
  EXPECT_EQ(merged.UrlList.size(), std::size_t{kPrograms + 2});
  for (int n = 0; n < kPrograms; ++n) {
    // FindRealm can rebind a record's key, so it runs on a copy of the const merged store.
    TBrivvIni copy = merged;
    const TRealmInfo* info = copy.FindRealm("h" + std::to_string(n) + ":80", "R");
    ASSERT_NE(info, nullptr) << n;
    EXPECT_EQ(info->Password, "pw-" + std::to_string(n)) << "one key for all";
  }
}

// IniFile() joins ConfigDir with brivv.ini and KeyFile() joins DataDir with password.key. Empty
// members are filled with default directories.
TEST(BrivvIniPaths, XdgDirectories) {
  const TSettingsPaths paths{"/c/brivv", "/d/brivv"};
  EXPECT_EQ(paths.IniFile(), "/c/brivv/brivv.ini");
  EXPECT_EQ(paths.KeyFile(), "/d/brivv/password.key");
  const TBrivvIni ini(TSettingsPaths{});
  EXPECT_FALSE(ini.Paths().ConfigDir.empty()) << "empty members take the defaults";
  EXPECT_TRUE(ini.HelpFilePath().ends_with("/share/brivv/help/help-index.txt"));
}

// FindHelpFile takes the program's directory and first tries ../share/brivv/help/help-index.txt,
// then ../../share, where a program in build/src/app finds it. When neither exists it returns the
// first path. A trailing "/" on the directory is not doubled in the result.
TEST(BrivvIniPaths, HelpFileInstalledOrInBuildTree) {
  const std::string root = ::testing::TempDir() + "/help-places";
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root + "/prefix/bin");
  std::filesystem::create_directories(root + "/build/src/app");
  // Neither place holds the pages: the installed place is named.
  EXPECT_EQ(TBrivvIni::FindHelpFile(root + "/prefix/bin"),
            root + "/prefix/bin/../share/brivv/help/help-index.txt");
  std::filesystem::create_directories(root + "/prefix/share/brivv/help");
  std::ofstream(root + "/prefix/share/brivv/help/help-index.txt") << "[contents]\n";
  EXPECT_EQ(TBrivvIni::FindHelpFile(root + "/prefix/bin/"),
            root + "/prefix/bin/../share/brivv/help/help-index.txt");
  std::filesystem::create_directories(root + "/build/share/brivv/help");
  std::ofstream(root + "/build/share/brivv/help/help-index.txt") << "[contents]\n";
  EXPECT_EQ(TBrivvIni::FindHelpFile(root + "/build/src/app"),
            root + "/build/src/app/../../share/brivv/help/help-index.txt");
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace brivv
