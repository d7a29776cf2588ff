/*
 * Tests TEntryList, which keeps one entry per caption and address pair and holds its rows sorted
 * by LinkViewSortKey. That order ignores case and keeps equal keys in adding order. FindOrAddEntry
 * returns an id that stays valid while rows move, and RowOf and IdAt translate between ids and
 * rows. BeginUpdate and EndUpdate nest: until the outermost EndUpdate, new rows stay in adding
 * order and the observer hears nothing; then the rows are sorted and one reset or one changed row
 * range is sent.
 */
#include "lists/entry_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "lists_fixture.h"

namespace brivv {
namespace {

using testing::RecordingObserver;
using testing::UrlsOf;

struct AddCall {
  const char* caption;
  const char* url;
  const char* description;
  int state;
};

// One table row: the calls made in order, the number of entries they leave, and what the entry of
// the first call holds afterwards.
struct FindOrAddCase {
  const char* name;
  std::vector<AddCall> calls;
  std::size_t count;
  const char* firstDescription;  // of the entry added by the first call
  int firstState;
};

class FindOrAddEntryTest : public ::testing::TestWithParam<FindOrAddCase> {};

// In the table, a repeated caption and address keeps the longer description (the first on a tie)
// and takes the later state. Addresses differing in case make separate entries, as does one
// address under two captions. The split a+bc versus ab+c also stays two entries.
TEST_P(FindOrAddEntryTest, KeepsOneEntryPerCaptionAndUrl) {
  const FindOrAddCase& c = GetParam();
  TEntryList list;
  list.BeginUpdate();
  TEntryList::EntryId firstId = 0;
  for (std::size_t i = 0; i < c.calls.size(); ++i) {
    const AddCall& a = c.calls[i];
    const auto id = list.FindOrAddEntry(a.caption, a.url, a.description, a.state);
    if (i == 0) firstId = id;
  }
  list.EndUpdate();
  EXPECT_EQ(list.Count(), c.count);
  EXPECT_EQ(list.Entry(firstId).Description, c.firstDescription);
  EXPECT_EQ(list.Entry(firstId).State, c.firstState);
  EXPECT_FALSE(list.Entry(firstId).Selected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, FindOrAddEntryTest, ::testing::Values(
    FindOrAddCase{"ImageWithoutThenWithAlt",
                  {{"a.gif", "http://h/a.gif", "", fsNew},
                   {"a.gif", "http://h/a.gif", "A picture", fsNew}},
                  1, "A picture", fsNew},
    FindOrAddCase{"ShorterAltKeepsLonger",
                  {{"a.gif", "http://h/a.gif", "A picture", fsNew},
                   {"a.gif", "http://h/a.gif", "Pic", fsNew}},
                  1, "A picture", fsNew},
    FindOrAddCase{"EqualLengthAltKeepsFirst",
                  {{"a.gif", "http://h/a.gif", "one", fsNew},
                   {"a.gif", "http://h/a.gif", "two", fsNew}},
                  1, "one", fsNew},
    FindOrAddCase{"LaterStateWins",
                  {{"a.gif", "http://h/a.gif", "", fsNew},
                   {"a.gif", "http://h/a.gif", "", fsPresent}},
                  1, "", fsPresent},
    FindOrAddCase{"AddressCaseMakesTwoEntries",
                  {{"A.GIF", "http://h/A.GIF", "", fsNew},
                   {"a.gif", "http://h/a.gif", "", fsNew}},
                  2, "", fsNew},
    FindOrAddCase{"SameUrlOtherCaptionMakesTwoEntries",
                  {{"dir", "http://h/dir/", "", 0},
                   {"dir/", "http://h/dir/", "", 0}},
                  2, "", 0},
    FindOrAddCase{"CaptionUrlSplitIsNotAmbiguous",
                  {{"a", "bc", "", 0},
                   {"ab", "c", "", 0}},
                  2, "", 0}),
    [](const auto& tc) { return std::string(tc.param.name); });
// clang-format on

TEST(EntryListTest, MatchKeepsSelectionAndId) {
  // A matching call returns the same id and keeps the entry selected, with the count still one.
  TEntryList list;
  const auto id = list.FindOrAddEntry("a.zip", "http://h/a.zip", "", fsNew);
  list.SetSelected(list.RowOf(id), true);
  EXPECT_EQ(list.FindOrAddEntry("a.zip", "http://h/a.zip", "longer", fsPresent), id);
  EXPECT_TRUE(list.Entry(id).Selected);
  EXPECT_EQ(list.SelectedCount(), 1u);
}

// Each address is its own caption, so all six stay. Case is ignored, so B sits between the a's and
// b.gif as the shorter text, and A.GIF, a.gif and a.GIF keep the order they were added.
TEST(EntryListTest, RowsSortByUrlWithoutRegardToCaseAndTiesKeepAddingOrder) {
  TEntryList list;
  list.BeginUpdate();
  for (const char* url : {"http://h/b.gif", "http://h/C.gif", "http://h/A.GIF", "http://h/a.gif",
                          "http://h/a.GIF", "http://h/B"}) {
    list.FindOrAddEntry(url, url, "", fsNew);
  }
  list.EndUpdate();
  EXPECT_EQ(UrlsOf(list),
            (std::vector<std::string>{"http://h/A.GIF", "http://h/a.gif", "http://h/a.GIF",
                                      "http://h/B", "http://h/b.gif", "http://h/C.gif"}));
}

// The inner EndUpdate does nothing visible: rows stay in adding order and no reset is sent until
// the outer EndUpdate sorts once and sends a single reset.
TEST(EntryListTest, UpdateDefersSortAndIdsSurviveIt) {
  TEntryList list;
  RecordingObserver observer;
  list.SetObserver(&observer);
  list.BeginUpdate();
  const auto z = list.FindOrAddEntry("z", "http://h/z", "", 0);
  list.BeginUpdate();
  const auto m = list.FindOrAddEntry("m", "http://h/m", "", 0);
  list.EndUpdate();
  const auto a = list.FindOrAddEntry("a", "http://h/a", "", 0);
  EXPECT_EQ(UrlsOf(list), (std::vector<std::string>{"http://h/z", "http://h/m", "http://h/a"}));
  EXPECT_EQ(observer.Resets, 0);
  list.EndUpdate();

  EXPECT_EQ(UrlsOf(list), (std::vector<std::string>{"http://h/a", "http://h/m", "http://h/z"}));
  EXPECT_EQ(observer.Resets, 1);
  EXPECT_TRUE(observer.Changes.empty());
  EXPECT_EQ(list.Entry(z).URL, "http://h/z");
  EXPECT_EQ(list.RowOf(a), 0u);
  EXPECT_EQ(list.RowOf(m), 1u);
  EXPECT_EQ(list.RowOf(z), 2u);
  EXPECT_EQ(list.IdAt(2), z);
}

// The second batch is merged into the sorted rows. B lands after b because b was added earlier and
// the keys are equal without case.
TEST(EntryListTest, LaterBatchMergesIntoSortedRows) {
  TEntryList list;
  list.BeginUpdate();
  for (const char* url : {"d", "b", "f"}) list.FindOrAddEntry(url, url, "", 0);
  list.EndUpdate();
  list.BeginUpdate();
  for (const char* url : {"e", "a", "B", "c"}) list.FindOrAddEntry(url, url, "", 0);
  list.EndUpdate();
  EXPECT_EQ(UrlsOf(list), (std::vector<std::string>{"a", "b", "B", "c", "d", "e", "f"}));
  for (std::size_t row = 0; row < list.Count(); ++row) EXPECT_EQ(list.RowOf(list.IdAt(row)), row);
}

// Random addresses from a few letters of both cases, "/", "." and NUL, behind shared prefixes
// of several lengths, added in batches and one by one: the rows must always stand as a stable
// sort of the adding order by key, and every entry must be found again.
TEST(EntryListTest, OrderIsAStableSortOfTheAddingOrder) {
  // A fixed seed makes every run add the same addresses, so a failure can be repeated.
  std::mt19937 rng(7);
  // The length 7 is given so that the NUL is one of the letters.
  const std::string letters("aAbB/.\0", 7);
  const std::string prefixes[] = {"", "http://h/dir/", "http://h/dir/sub/common-part-of-names-"};
  TEntryList list;
  std::vector<std::string> added;
  for (int round = 0; round < 40; ++round) {
    if (round == 20) {
      list.ClearEntries();
      added.clear();
    }
    // Every fourth round adds one to three entries outside an update, each placed at once; the
    // other rounds add up to 299 in one batch.
    const bool batch = round % 4 != 3;
    if (batch) list.BeginUpdate();
    const unsigned count = batch ? rng() % 300 : 1 + rng() % 3;
    for (unsigned i = 0; i < count; ++i) {
      std::string url = prefixes[rng() % 3];
      for (unsigned n = rng() % 24; n > 0; --n) url += letters[rng() % letters.size()];
      const std::size_t before = list.Count();
      list.FindOrAddEntry(url, url, "", 0);
      // An address drawn again matches its entry, since caption and address are equal, so only a
      // grown count means a new entry.
      if (list.Count() > before) added.push_back(url);
    }
    if (batch) list.EndUpdate();

    // The rows must equal a stable sort of all entries added so far, across batches, single adds
    // and the clear at round 20.
    std::vector<std::string> expected = added;
    std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) {
      return LinkViewSortKey(a) < LinkViewSortKey(b);
    });
    ASSERT_EQ(UrlsOf(list), expected) << "round " << round;
  }
  for (std::size_t row = 0; row < list.Count(); ++row) {
    const TListEntry& e = list[row];
    // Adding each entry again must return the id at its own row and add nothing, as the count
    // check after the loop confirms.
    EXPECT_EQ(list.RowOf(list.FindOrAddEntry(e.Caption, e.URL, "", 0)), row);
  }
  EXPECT_EQ(list.Count(), added.size());
}

// Keys fill several blocks, and a key longer than a block sits among them: every entry keeps
// its own key through a sort, a clear and a second page.
TEST(EntryListTest, KeysAcrossBlocksAndLongerThanABlock) {
  TEntryList list;
  for (int page = 0; page < 2; ++page) {
    list.ClearEntries();
    std::vector<std::pair<std::string, std::string>> added;  // key, url
    list.BeginUpdate();
    for (int i = 0; i < 30000; ++i) {
      // The multiplier and modulus spread the numbers out of adding order, and page shifts them so
      // that the second page differs from the first.
      std::string url = "http://h/F-" + std::to_string((i * 7919 + page) % 30011);
      // Entries i = 4500, 13500 and 22500 get 304500, 313500 and 322500 trailing Z's; these are
      // the keys longer than a block.
      if (i % 9000 == 4500) url += std::string(300000 + i, 'Z');
      list.FindOrAddEntry(url, url, "", 0);
      added.emplace_back(LinkViewSortKey(url), url);
    }
    list.EndUpdate();
    std::stable_sort(added.begin(), added.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> expected;
    for (const auto& [key, url] : added) expected.push_back(url);
    ASSERT_EQ(UrlsOf(list), expected) << "page " << page;
  }
}

// Outside an update each new row is placed at once, and the observer gets one reset per add, three
// here.
TEST(EntryListTest, AddingOutsideAnUpdatePlacesTheRowAndResets) {
  TEntryList list;
  RecordingObserver observer;
  list.SetObserver(&observer);
  list.FindOrAddEntry("c", "c", "", 0);
  list.FindOrAddEntry("a", "a", "", 0);
  const auto b = list.FindOrAddEntry("b", "b", "", 0);
  EXPECT_EQ(UrlsOf(list), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(list.RowOf(b), 1u);
  EXPECT_EQ(observer.Resets, 3);

  observer.Clear();
  // A longer description on row 1 changes just that row and is reported as the range 1 to 1. The
  // empty description after it is shorter, so nothing changes and nothing is sent.
  list.FindOrAddEntry("b", "b", "described", 0);
  EXPECT_EQ(observer.Changes, (std::vector<std::pair<std::size_t, std::size_t>>{{1, 1}}));
  observer.Clear();
  list.FindOrAddEntry("b", "b", "", 0);  // nothing changes
  EXPECT_TRUE(observer.Changes.empty());
  EXPECT_EQ(observer.Resets, 0);
}

TEST(EntryListTest, UpdateCoalescesNotices) {
  TEntryList list;
  list.BeginUpdate();
  for (const char* url : {"a", "b", "c", "d", "e"}) list.FindOrAddEntry(url, url, "", 0);
  list.EndUpdate();
  RecordingObserver observer;
  list.SetObserver(&observer);

  list.BeginUpdate();
  list.EndUpdate();
  EXPECT_EQ(observer.Resets, 0);
  EXPECT_TRUE(observer.Changes.empty());

  list.BeginUpdate();
  list.SetSelected(3, true);
  list.SetSelected(1, true);
  list.EndUpdate();
  EXPECT_EQ(observer.Resets, 0);
  // Changes to rows 3 and 1 in one update are sent once, as the range from the lowest to the
  // highest row.
  EXPECT_EQ(observer.Changes, (std::vector<std::pair<std::size_t, std::size_t>>{{1, 3}}));

  observer.Clear();
  list.BeginUpdate();
  list.SetSelected(0, true);
  list.ClearEntries();
  list.EndUpdate();
  // Clearing inside the update turns the pending change into one reset, and the selection count
  // goes to zero with the rows.
  EXPECT_EQ(observer.Resets, 1);
  EXPECT_TRUE(observer.Changes.empty());
  EXPECT_EQ(list.Count(), 0u);
  EXPECT_EQ(list.SelectedCount(), 0u);

  observer.Clear();
  list.EndUpdate();     // unmatched: ignored
  list.ClearEntries();  // already empty: nothing to tell
  EXPECT_EQ(observer.Resets, 0);
}

// SetSelected on an already selected row or on a missing row leaves the count unchanged.
TEST(EntryListTest, SelectedCountFollowsEveryWayOfSelecting) {
  TEntryList list;
  list.BeginUpdate();
  for (const char* url : {"a", "b", "c", "d"}) list.FindOrAddEntry(url, url, "", 0);
  list.EndUpdate();
  RecordingObserver observer;
  list.SetObserver(&observer);

  list.SetSelected(0, true);
  list.SetSelected(0, true);
  list.SetSelected(2, true);
  list.SetSelected(9, true);  // no such row
  EXPECT_EQ(list.SelectedCount(), 2u);

  list[3].Selected = true;
  list[0].Selected = false;
  // After direct writes through operator[], NotifyRowsChanged recounts the selection, still 2 with
  // rows 2 and 3. It reports the range cut back to the last row, 3.
  list.NotifyRowsChanged(0, 100);
  EXPECT_EQ(list.SelectedCount(), 2u);
  EXPECT_EQ(observer.Changes.back(), std::make_pair(std::size_t{0}, std::size_t{3}));

  observer.Clear();
  list.DeselectAll();
  EXPECT_EQ(list.SelectedCount(), 0u);
  EXPECT_EQ(list.NextSelected(-1), -1);
  // DeselectAll reports only the span from the first to the last selected row, and nothing when no
  // row is selected.
  EXPECT_EQ(observer.Changes, (std::vector<std::pair<std::size_t, std::size_t>>{{2, 3}}));
  observer.Clear();
  list.DeselectAll();
  EXPECT_TRUE(observer.Changes.empty());
}

struct NextSelectedCase {
  const char* name;
  std::vector<bool> selected;
  long after;
  long expected;
};

class NextSelectedTest : public ::testing::TestWithParam<NextSelectedCase> {};

// The one-letter addresses a, b, c and so on are added in sorted order, so row i is entry i. The
// result is the first selected row after after, or -1.
TEST_P(NextSelectedTest, FindsTheFirstSelectedRowBehindAfter) {
  const NextSelectedCase& c = GetParam();
  TEntryList list;
  list.BeginUpdate();
  for (std::size_t i = 0; i < c.selected.size(); ++i) {
    const std::string url(1, static_cast<char>('a' + i));
    list.FindOrAddEntry(url, url, "", 0);
  }
  list.EndUpdate();
  for (std::size_t i = 0; i < c.selected.size(); ++i) list.SetSelected(i, c.selected[i]);
  EXPECT_EQ(list.NextSelected(c.after), c.expected);
}

// Any after below -1 counts as -1, and an after at or past the last row gives -1.
INSTANTIATE_TEST_SUITE_P(
    Table, NextSelectedTest,
    ::testing::Values(NextSelectedCase{"OnlyFirstFromMinusOne", {true, false, false}, -1, 0},
                      NextSelectedCase{"OnlyFirstFromZero", {true, false, false}, 0, -1},
                      NextSelectedCase{"BelowMinusOneCountsAsMinusOne", {true, false}, -7, 0},
                      NextSelectedCase{"SkipsUnselected", {false, true, false, true}, 1, 3},
                      NextSelectedCase{"LastRowAsAfter", {true, true}, 1, -1},
                      NextSelectedCase{"PastTheEnd", {true, true}, 5, -1},
                      NextSelectedCase{"HugeAfter", {true}, 0x7fffffffL, -1},
                      NextSelectedCase{"EmptyList", {}, -1, -1}),
    [](const auto& tc) { return std::string(tc.param.name); });

// LinkViewCompare returns a sign: zero for addresses that are equal apart from case, negative when
// the first sorts earlier. An empty address comes first.
TEST(LinkViewCompareTest, ComparesUrlsWithoutRegardToCase) {
  const auto entry = [](const char* url) { return TListEntry{"", "", url, 0, false}; };
  EXPECT_EQ(LinkViewCompare(entry("http://H/A.GIF"), entry("http://h/a.gif")), 0);
  EXPECT_LT(LinkViewCompare(entry("http://h/a.gif"), entry("http://h/B.gif")), 0);
  EXPECT_GT(LinkViewCompare(entry("http://h/b"), entry("http://h/A")), 0);
  EXPECT_LT(LinkViewCompare(entry(""), entry("a")), 0);
}

TEST(LinkViewCompareTest, TextsHoldingNulCompareAsAWhole) {
  const std::string withNul("a\0b", 3);
  // The sort key keeps the NUL and the bytes after it, so "a" < "a\0b" < "ab", and case is folded
  // on both sides of the NUL.
  EXPECT_EQ(LinkViewSortKey(withNul).size(), 3u);
  EXPECT_LT(LinkViewSortKey("a"), LinkViewSortKey(withNul));
  EXPECT_LT(LinkViewSortKey(withNul), LinkViewSortKey("ab"));
  EXPECT_LT(LinkViewSortKey(withNul), LinkViewSortKey(std::string("a\0c", 3)));
  EXPECT_EQ(LinkViewSortKey(std::string("A\0B", 3)), LinkViewSortKey(withNul));
}

}  // namespace
}  // namespace brivv
