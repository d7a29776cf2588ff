/*
 * Tests how a file name yields an upper-cased type, and how that type, its checked flag in the
 * settings and the save-to directory's contents decide whether the name passes each test mode and
 * how ClassifyFile labels it. FileTypeOfTest covers type extraction alone. FileTypeTest builds a
 * temporary directory holding three files and one sub-directory, settings with three types and a
 * snapshot of that directory. It then checks TestFileType for every mode, and checks that
 * ClassifyFile agrees with the modes tried in turn. A last test shows that an empty listed type
 * never matches a name without a type.
 */
#include "lists/file_types.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "lists/entry_list.h"
#include "lists_fixture.h"

namespace brivv {
namespace {

using testing::ListsSettings;
using testing::TempDir;

// One row of the extraction table: a name and the type FileTypeOf must return for it.
struct FileTypeCase {
  const char* name;
  const char* expected;
};

// The type is the text after the last dot, upper-cased. It is empty when there is no dot, when
// nothing follows the dot, or when a backslash or colon comes after it. For example "a.tar.gz"
// gives "GZ", and ".zip" gives "ZIP" because a leading dot still counts. "a/b.c/d" gives "C/D"
// because a slash does not end the type.
TEST(FileTypeOfTest, TakesTheTextBehindTheLastDot) {
  const FileTypeCase cases[] = {
      {"a.tar.gz", "GZ"},
      {"README", ""},
      {"photo.JpG", "JPG"},
      {".zip", "ZIP"},
      {"a.", ""},
      {"", ""},
      {"dir.d\\file", ""},   // backslash behind the dot
      {"a.b:c", ""},         // colon behind the dot
      {"c:file", ""},
      {"x.txt\\", ""},
      {"a\\b.zip", "ZIP"},   // backslash before the dot
      {"c:b.Zip", "ZIP"},
      {"a/b.c/d", "C/D"},    // only backslash and colon stop a type
      {"a.z\xe9", "Z\xe9"},  // letters beyond ASCII stay as they are
  };
  // Streaming the name makes a failing row identify itself.
  for (const auto& c : cases) EXPECT_EQ(FileTypeOf(c.name), c.expected) << c.name;
}

// Types ZIP (checked), gif (unchecked), Jpg (checked); the save-to directory holds have.zip,
// have.gif, have.jpg and a sub-directory sub.zip.
class FileTypeTest : public ::testing::Test {
 protected:
  // The types are given in mixed case, and the cases below show that matching ignores it: "x.JPG"
  // passes through the checked "Jpg" entry.
  FileTypeTest() : m_settings({{"ZIP", true}, {"gif", false}, {"Jpg", true}}) {
    for (const char* name : {"have.zip", "have.gif", "have.jpg"}) m_dir.Make(name);
    // A directory named like a listed file, so the test can show that only files make a name
    // present.
    std::filesystem::create_directory(m_dir.Path() + "/sub.zip");
    // The directory is filled before SetPath, and the tests expect have.zip to count as present.
    m_saveTo.SetPath(m_dir.Path());
  }

  TempDir m_dir;
  ListsSettings m_settings;
  TDirectorySnapshot m_saveTo;
};

// A name passes tmChecked when its type is listed and checked. tmCheckedNew also needs no file of
// exactly that name in the directory, so "HAVE.ZIP" still passes it. tmUnchecked passes listed but
// unchecked types whether or not the file exists. Unlisted types and names with no type fail all
// three modes.
TEST_F(FileTypeTest, TestFileTypeByMode) {
  struct Case {
    const char* name;
    bool checked, checkedNew, unchecked;
  };
  const Case cases[] = {
      {"new.zip", true, true, false},
      {"have.zip", true, false, false},
      {"HAVE.ZIP", true, true, false},  // the directory's names compare exactly
      {"sub.zip", true, true, false},   // a directory is not a file of that name
      {"new.gif", false, false, true},
      {"have.gif", false, false, true},
      {"x.JPG", true, true, false},
      {"x.exe", false, false, false},
      {"README", false, false, false},
      {"x.zip\\y", false, false, false},
  };
  const TBrivvIni& ini = m_settings.Ini();
  for (const Case& c : cases) {
    EXPECT_EQ(TestFileType(c.name, tmChecked, ini, m_saveTo), c.checked) << c.name;
    EXPECT_EQ(TestFileType(c.name, tmCheckedNew, ini, m_saveTo), c.checkedNew) << c.name;
    EXPECT_EQ(TestFileType(c.name, tmUnchecked, ini, m_saveTo), c.unchecked) << c.name;
  }
}

TEST_F(FileTypeTest, ClassifyFileByTypeAndOption) {
  struct Case {
    const char* name;
    bool showSelectedOnly;
    bool listed;
    int state;
    bool getNew, getAll;
  };
  const Case cases[] = {
      {"new.zip", false, true, fsNew, true, false},
      {"new.zip", true, true, fsNew, true, false},
      {"have.zip", false, true, fsPresent, false, true},
      {"have.jpg", true, true, fsPresent, false, true},
      {"new.gif", false, true, fsUnchecked, false, false},
      {"have.gif", false, true, fsUnchecked, false, false},
      {"new.gif", true, true, kNoFileState, false, false},
      {"x.exe", false, false, kNoFileState, false, false},
      {"README", false, false, kNoFileState, false, false},
      {"x.zip:y", false, false, kNoFileState, false, false},
  };
  TBrivvIni& ini = m_settings.Ini();
  for (const Case& c : cases) {
    // Every row sets this shared flag, so no row inherits the previous row's value.
    ini.ShowSelectedFileTypesOnly = c.showSelectedOnly;
    const TFileClass got = ClassifyFile(c.name, ini, m_saveTo);
    EXPECT_EQ(got.IsListedType, c.listed) << c.name;
    EXPECT_EQ(got.State, c.state) << c.name << " " << c.showSelectedOnly;
    EXPECT_EQ(got.EnablesGetNew, c.getNew) << c.name;
    EXPECT_EQ(got.EnablesGetAll, c.getAll) << c.name;

    // The same answer as the three tests taken in turn.
    TFileClass expected;
    if (TestFileType(c.name, tmCheckedNew, ini, m_saveTo)) {
      expected = {true, fsNew, true, false};
    } else if (TestFileType(c.name, tmChecked, ini, m_saveTo)) {
      expected = {true, fsPresent, false, true};
    } else if (TestFileType(c.name, tmUnchecked, ini, m_saveTo)) {
      // Unchecked types stay listed, but with ShowSelectedFileTypesOnly they get no state.
      expected = {true, c.showSelectedOnly ? kNoFileState : fsUnchecked, false, false};
    }
    EXPECT_EQ(got.IsListedType, expected.IsListedType) << c.name;
    EXPECT_EQ(got.State, expected.State) << c.name;
  }
}

// A checked entry with an empty type must not match README, which has no dot, or "page.", where
// nothing follows the dot.
TEST(FileTypeEmptyTest, NameWithoutTypeNeverMatchesAnEmptyListedType) {
  TempDir dir;
  ListsSettings settings({{"", true}, {"ZIP", true}});
  TDirectorySnapshot saveTo(dir.Path());
  EXPECT_FALSE(TestFileType("README", tmChecked, settings.Ini(), saveTo));
  EXPECT_FALSE(TestFileType("page.", tmChecked, settings.Ini(), saveTo));
  EXPECT_FALSE(ClassifyFile("README", settings.Ini(), saveTo).IsListedType);
  EXPECT_TRUE(ClassifyFile("a.zip", settings.Ini(), saveTo).IsListedType);
}

}  // namespace
}  // namespace brivv
