/*
 * Tests TListsModel, which holds a file list and a link list and acts on them: selecting by type
 * or by text, re-marking states after the directory or the settings change, marking downloads,
 * keeping the new count, enabling commands and building caption text. The fixture sets ZIP and GIF
 * checked and TXT unchecked, with an empty temporary save-to directory. Its helpers add entries
 * either classified the way page extraction does it or with explicit states and selection. Several
 * tests attach a RecordingObserver to check that a bulk operation sends one RowsChanged notice and
 * no reset. Files made in the directory count as present only after a Rescan or SetPath.
 */
#include "lists/lists_model.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "lists_fixture.h"

namespace brivv {
namespace {

using testing::ListsSettings;
using testing::RecordingObserver;
using testing::TempDir;

using Names = std::set<std::string>;

// Caption, stored state and whether the row is selected after adding.
struct FileSpec {
  const char* name;
  int state;
  bool selected;
};

// File types ZIP and GIF checked, TXT unchecked; an empty save-to directory.
class ListsModelTest : public ::testing::Test {
 protected:
  ListsModelTest() : m_settings({{"ZIP", true}, {"GIF", true}, {"TXT", false}}) {
    m_saveTo.SetPath(m_dir.Path());
  }

  // Adds file entries as the page extraction does: classified against the settings.
  void AddClassified(std::initializer_list<const char*> names) {
    // The adds are bracketed by BeginUpdate and EndUpdate, as page extraction brackets its own.
    m_model.FileView.BeginUpdate();
    for (const char* name : names) {
      const TFileClass c = ClassifyFile(name, m_settings.Ini(), m_saveTo);
      // kNoFileState is stored as fsUnchecked, so unlisted names such as README still appear as
      // rows.
      m_model.FileView.FindOrAddEntry(name, std::string("http://h/") + name, "",
                                      c.State == kNoFileState ? fsUnchecked : c.State);
    }
    m_model.FileView.EndUpdate();
  }

  void AddFiles(const std::vector<FileSpec>& files) {
    TEntryList& list = m_model.FileView;
    list.BeginUpdate();
    for (const FileSpec& f : files) {
      list.FindOrAddEntry(f.name, std::string("http://h/") + f.name, "", f.state);
    }
    list.EndUpdate();
    // Selection is set after EndUpdate, and rows are found by caption rather than by the order
    // given.
    for (const FileSpec& f : files) list.SetSelected(RowOf(f.name), f.selected);
  }

  // Linear search by caption. On a miss it records a failure and returns row 0, so the test
  // carries on.
  std::size_t RowOf(const std::string& caption) const {
    const TEntryList& list = m_model.FileView;
    for (std::size_t row = 0; row < list.Count(); ++row) {
      if (list[row].Caption == caption) return row;
    }
    ADD_FAILURE() << "no entry " << caption;
    return 0;
  }
  const TListEntry& File(const std::string& caption) const {
    return m_model.FileView[RowOf(caption)];
  }
  // NextSelected(-1) gives the first selected row and returns a negative value when no more rows
  // are selected.
  Names SelectedFiles() const {
    Names names;
    for (long row = m_model.FileView.NextSelected(-1); row >= 0;
         row = m_model.FileView.NextSelected(row)) {
      names.insert(m_model.FileView[static_cast<std::size_t>(row)].Caption);
    }
    return names;
  }

  TempDir m_dir;
  ListsSettings m_settings;
  TDirectorySnapshot m_saveTo;
  TListsModel m_model;
};

// Before each mode only README is selected. SelectFilesOfType must drop it, because README passes
// no mode, and select exactly the names that pass. have.zip fails tmCheckedNew because the file
// exists. Each call must send one RowsChanged notice and no reset.
TEST_F(ListsModelTest, SelectFilesOfTypeSelectsExactlyThePassingEntries) {
  struct Case {
    TTestMode mode;
    bool result;
    Names selected;
  };
  const Case cases[] = {
      {tmCheckedNew, true, {"new.zip", "new.gif"}},
      {tmChecked, true, {"new.zip", "new.gif", "have.zip"}},
      {tmUnchecked, true, {"notes.txt"}},
  };
  m_dir.Make("have.zip");
  // Without the Rescan, the snapshot would not see have.zip and it would count as new.
  m_saveTo.Rescan();
  AddClassified({"new.zip", "have.zip", "new.gif", "notes.txt", "README"});
  RecordingObserver observer;
  m_model.FileView.SetObserver(&observer);
  for (const Case& c : cases) {
    for (std::size_t row = 0; row < m_model.FileView.Count(); ++row) {
      m_model.FileView.SetSelected(row, m_model.FileView[row].Caption == "README");
    }
    observer.Clear();
    EXPECT_EQ(m_model.SelectFilesOfType(c.mode, m_settings.Ini(), m_saveTo), c.result);
    EXPECT_EQ(SelectedFiles(), c.selected) << c.mode;
    EXPECT_EQ(m_model.FileView.SelectedCount(), c.selected.size());
    EXPECT_EQ(observer.Changes.size(), 1u);
    EXPECT_EQ(observer.Resets, 0);
  }
}

// When no entry passes, the call returns false and still clears the earlier selection, so
// NextSelected(-1) gives -1.
TEST_F(ListsModelTest, GetNewWithoutNewEntriesSelectsNothingAndDeselectsAll) {
  m_dir.Make("have.zip");
  m_saveTo.Rescan();
  AddClassified({"have.zip", "notes.txt"});
  for (std::size_t row = 0; row < m_model.FileView.Count(); ++row) {
    m_model.FileView.SetSelected(row, true);
  }
  EXPECT_FALSE(m_model.SelectFilesOfType(tmCheckedNew, m_settings.Ini(), m_saveTo));
  EXPECT_EQ(m_model.FileView.SelectedCount(), 0u);
  EXPECT_EQ(m_model.FileView.NextSelected(-1), -1);
}

// Once a.zip exists, RemarkFiles turns it to fsPresent, keeps b.gif new and keeps the selection.
// FileCountsText(false) still shows the new count from the last RefreshLists, which is 2, while
// FileCountsText(true) recounts and gives 1.
TEST_F(ListsModelTest, RemarkFilesAfterTheDirectoryGainsAFileKeepsTheCaptionUntilRecount) {
  AddClassified({"a.zip", "b.gif"});
  m_model.FileView.SetSelected(RowOf("b.gif"), true);
  // The caption lists the entry count, the selected count and the new count.
  EXPECT_EQ(m_model.RefreshLists().FileCaption, "Files (Total: 2, Selected: 1, New: 2):");
  ASSERT_EQ(File("a.zip").State, fsNew);

  m_dir.Make("a.zip");
  m_saveTo.SetPath(m_dir.Path());
  RecordingObserver observer;
  m_model.FileView.SetObserver(&observer);
  m_model.RemarkFiles(m_settings.Ini(), m_saveTo);

  EXPECT_EQ(File("a.zip").State, fsPresent);
  EXPECT_EQ(File("b.gif").State, fsNew);
  EXPECT_EQ(SelectedFiles(), Names{"b.gif"});
  EXPECT_EQ(observer.Changes.size(), 1u);
  EXPECT_EQ(observer.Resets, 0);
  EXPECT_EQ(m_model.FileCountsText(false), "Files (Total: 2, Selected: 1, New: 2):");
  EXPECT_EQ(m_model.FileCountsText(true), "Files (Total: 2, Selected: 1, New: 1):");
}

// After the type list is replaced, a.gif's type is no longer listed, so its state is kept. b.zip's
// type is unchecked, so it becomes fsUnchecked. c.txt matches the first TXT entry, which is
// checked, so it becomes fsNew. Later, with TXT unchecked and ShowSelectedFileTypesOnly on,
// ClassifyFile gives no state, and RemarkFiles leaves c.txt's state alone.
TEST_F(ListsModelTest, RemarkFilesFollowsTheTypeListAndKeepsStatesItCannotDecide) {
  AddClassified({"a.gif", "b.zip", "c.txt", "d.txt"});
  m_dir.Make("b.zip");
  m_saveTo.Rescan();
  TBrivvIni& ini = m_settings.Ini();
  ini.ClearExtensions();
  ini.AddExtension("ZIP", false);
  ini.AddExtension("TXT", true);
  ini.AddExtension("txt", false);  // the first of two spellings counts
  m_model.RemarkFiles(ini, m_saveTo);
  EXPECT_EQ(File("a.gif").State, fsNew);  // type left the list
  EXPECT_EQ(File("b.zip").State, fsUnchecked);
  EXPECT_EQ(File("c.txt").State, fsNew);

  ini.ShowSelectedFileTypesOnly = true;
  // Index 1 is the "TXT" entry, the second one added after ClearExtensions.
  ini.ExtList[1].second.Checked = false;
  m_model.RemarkFiles(ini, m_saveTo);
  EXPECT_EQ(File("b.zip").State, fsUnchecked);
  EXPECT_EQ(File("c.txt").State, fsNew);  // unchecked and hidden: keeps its state
}

// MarkDownloaded sets x to fsPresent and deselects it. It lowers NewCount only when x was fsNew.
// In every case NewCount ends at 2: it goes from 3 to 2 when x was new, and stays at 2 otherwise.
// Row 3 lies past the three rows, so the last call returns false.
TEST_F(ListsModelTest, MarkDownloadedLowersNewOnlyForNewEntries) {
  struct Case {
    int state;
    int newAfter;
  };
  const Case cases[] = {{fsNew, 2}, {fsUnchecked, 2}, {fsPresent, 2}};
  for (const Case& c : cases) {
    // Both lists are cleared each round, so the rows are the three added here.
    m_model.ClearEntries();
    AddFiles({{"a.zip", fsNew, false}, {"b.zip", fsNew, false}, {"x", c.state, true}});
    m_model.RefreshLists();
    const int newBefore = m_model.NewCount;
    RecordingObserver observer;
    m_model.FileView.SetObserver(&observer);
    EXPECT_TRUE(m_model.MarkDownloaded(RowOf("x")));
    // The observer is detached before it goes out of scope at the end of the iteration.
    m_model.FileView.SetObserver(nullptr);
    EXPECT_EQ(newBefore - m_model.NewCount, c.state == fsNew ? 1 : 0);
    EXPECT_EQ(m_model.NewCount, c.newAfter);
    EXPECT_EQ(File("x").State, fsPresent);
    EXPECT_FALSE(File("x").Selected);
    EXPECT_EQ(m_model.FileView.SelectedCount(), 0u);
    EXPECT_EQ(observer.Changes.size(), 1u);
    EXPECT_EQ(m_model.FileCountsText(false),
              "Files (Total: 3, Selected: 0, New: " + std::to_string(c.newAfter) + "):");
  }
  EXPECT_FALSE(m_model.MarkDownloaded(3));
}

// NewCount is forced to -3 after a MarkDownloaded on a present row. FileCountsText shows 0, and
// the stored count is 0 afterwards too.
TEST_F(ListsModelTest, NegativeNewCountShowsAsZero) {
  AddFiles({{"a.zip", fsPresent, false}});
  m_model.NewCount = 0;
  m_model.MarkDownloaded(0);
  m_model.NewCount = -3;
  EXPECT_EQ(m_model.FileCountsText(false), "Files (Total: 1, Selected: 0, New: 0):");
  EXPECT_EQ(m_model.NewCount, 0);
}

// With both lists empty, every command is off and both captions show zero counts.
TEST_F(ListsModelTest, RefreshListsWithEmptyListsDisablesEverything) {
  const TListsRefresh r = m_model.RefreshLists();
  EXPECT_FALSE(r.File.GetSelected || r.File.Deselect || r.File.GetNew || r.File.GetAll);
  EXPECT_FALSE(r.Link.FollowAll || r.Link.FollowSelected);
  EXPECT_EQ(r.LinkCaption, "Links (Total: 0, Selected: 0):");
  EXPECT_EQ(r.FileCaption, "Files (Total: 0, Selected: 0, New: 0):");
}

// GetSelected and Deselect need a selected row of any state. GetNew needs an fsNew row, and GetAll
// needs an fsPresent row, so "AllNew" leaves GetAll off. Selection alone enables neither GetNew
// nor GetAll. The expected fields are in the order GetSelected, Deselect, GetNew, GetAll.
TEST_F(ListsModelTest, FileCommandsFollowStatesAndSelection) {
  struct Case {
    const char* name;
    std::vector<FileSpec> files;
    TFileCommands expected;
  };
  const Case cases[] = {
      {"AllNewLeavesGetAllDisabled",
       {{"a", fsNew, false}, {"b", fsNew, false}},
       {false, false, true, false}},
      {"AllPresent", {{"a", fsPresent, false}}, {false, false, false, true}},
      {"NewAndPresent", {{"a", fsPresent, false}, {"b", fsNew, false}}, {false, false, true, true}},
      {"OnlyUnchecked", {{"a", fsUnchecked, false}}, {false, false, false, false}},
      {"SelectedUnchecked", {{"a", fsUnchecked, true}}, {true, true, false, false}},
      {"SelectedAmongMany",
       {{"a", fsNew, false}, {"b", fsPresent, true}, {"c", fsUnchecked, false}},
       {true, true, true, true}},
  };
  for (const Case& c : cases) {
    m_model.ClearEntries();
    AddFiles(c.files);
    const TFileCommands got = m_model.UpdateFileCommands();
    EXPECT_EQ(got.GetSelected, c.expected.GetSelected) << c.name;
    EXPECT_EQ(got.Deselect, c.expected.Deselect) << c.name;
    EXPECT_EQ(got.GetNew, c.expected.GetNew) << c.name;
    EXPECT_EQ(got.GetAll, c.expected.GetAll) << c.name;
  }
}

// FollowAll needs any link and FollowSelected needs a selected one. ClearEntries empties the link
// list and also resets NewCount.
TEST_F(ListsModelTest, LinkCommandsAndCaption) {
  TEntryList& links = m_model.LinkView;
  links.BeginUpdate();
  links.FindOrAddEntry("a", "http://h/a", "", 0);
  links.FindOrAddEntry("b", "http://h/b", "", 0);
  links.EndUpdate();
  TLinkCommands got = m_model.UpdateLinkCommands();
  EXPECT_TRUE(got.FollowAll);
  EXPECT_FALSE(got.FollowSelected);
  links.SetSelected(1, true);
  got = m_model.UpdateLinkCommands();
  EXPECT_TRUE(got.FollowAll && got.FollowSelected);
  EXPECT_EQ(m_model.LinkCountsText(), "Links (Total: 2, Selected: 1):");

  m_model.ClearEntries();
  EXPECT_EQ(m_model.RefreshLists().LinkCaption, "Links (Total: 0, Selected: 0):");
  EXPECT_EQ(m_model.NewCount, 0);
}

// The search text, which fields to search, whether to clear the selection first, and the selection
// before and after.
struct SelectMatchingCase {
  const char* name;
  const char* text;
  bool inCaption, inURL, inDescription, unselectFirst;
  Names before;
  Names after;
};

class SelectMatchingTest : public ListsModelTest,
                           public ::testing::WithParamInterface<SelectMatchingCase> {};

// Six rows are placed so that each field can be matched on its own. Matching is by substring, and
// at most one RowsChanged notice may be sent.
TEST_P(SelectMatchingTest, SelectsEntriesContainingTheText) {
  const SelectMatchingCase& c = GetParam();
  TEntryList& list = m_model.FileView;
  list.BeginUpdate();
  list.FindOrAddEntry("a.zip", "http://h/a.zip", "", fsNew);
  // This URL contains "ZipFiles", so b.gif can match only through its URL. c.txt can match only
  // through its description.
  list.FindOrAddEntry("b.gif", "http://h/ZipFiles/b.gif", "", fsNew);
  list.FindOrAddEntry("c.txt", "http://h/c.txt", "Zipped notes", fsUnchecked);
  list.FindOrAddEntry("d.ZIP", "http://h/d.ZIP", "", fsNew);
  list.FindOrAddEntry("e.txt", "http://h/e.txt", "", fsUnchecked);
  list.FindOrAddEntry("f.txt", "http://h/f.txt", "CAF\xc9", fsUnchecked);
  list.EndUpdate();
  for (const std::string& name : c.before) list.SetSelected(RowOf(name), true);
  RecordingObserver observer;
  list.SetObserver(&observer);

  SelectMatching(list, c.text, c.inCaption, c.inURL, c.inDescription, c.unselectFirst);

  EXPECT_EQ(SelectedFiles(), c.after);
  EXPECT_EQ(list.SelectedCount(), c.after.size());
  EXPECT_LE(observer.Changes.size(), 1u);
  EXPECT_EQ(observer.Resets, 0);
}

// Empty text matches nothing, so the selection is cleared with unselectFirst and kept without it.
// Choosing no field behaves the same way. The two byte-escape rows show that only ASCII letters
// fold case: a differing non-ASCII byte stops the match, while identical bytes match. Text longer
// than every field matches no row.
INSTANTIATE_TEST_SUITE_P(
    Table, SelectMatchingTest,
    ::testing::Values(
        SelectMatchingCase{"ZipInUrlKeepsEarlierSelection", "zip", false, true, false, false,
                           {"e.txt"}, {"a.zip", "b.gif", "d.ZIP", "e.txt"}},
        SelectMatchingCase{"ZipInUrlUnselectFirst", "zip", false, true, false, true, {"e.txt"},
                           {"a.zip", "b.gif", "d.ZIP"}},
        SelectMatchingCase{"CaptionOnly", "ZIP", true, false, false, false, {},
                           {"a.zip", "d.ZIP"}},
        SelectMatchingCase{"DescriptionOnly", "zip", false, false, true, false, {}, {"c.txt"}},
        SelectMatchingCase{"AllPlaces", "Zip", true, true, true, false, {},
                           {"a.zip", "b.gif", "c.txt", "d.ZIP"}},
        SelectMatchingCase{"NoPlaceKeepsSelection", "zip", false, false, false, false,
                           {"e.txt"}, {"e.txt"}},
        SelectMatchingCase{"NoPlaceUnselectFirst", "zip", false, false, false, true, {"e.txt"},
                           {}},
        SelectMatchingCase{"EmptyTextUnselectFirst", "", true, true, true, true,
                           {"a.zip", "e.txt"}, {}},
        SelectMatchingCase{"EmptyTextSelectsNothing", "", true, true, true, false, {"e.txt"},
                           {"e.txt"}},
        SelectMatchingCase{"OnlyAsciiLettersFold", "caf\xe9", true, true, true, false, {}, {}},
        SelectMatchingCase{"OtherBytesMatchExactly", "caf\xc9", true, true, true, false, {},
                           {"f.txt"}},
        SelectMatchingCase{"LongerThanEveryText", "http://h/zipfiles/b.gif.more", true, true,
                           true, false, {}, {}}),
    [](const auto& tc) { return std::string(tc.param.name); });

}  // namespace
}  // namespace brivv
