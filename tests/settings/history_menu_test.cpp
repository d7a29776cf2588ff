/*
 * Tests how THistoryMenu is built from a THistoryRing and the address list kUrls, and how the
 * HistoryList helpers turn the same ring into dialog rows. Each visit is recorded in the ring and
 * the menu is then rebuilt, and Shown flattens the menu so that a whole expected menu can be
 * compared at once. The menu lists at most nine entries, numbered from the current entry toward
 * older ones, and shows "More" when other entries exist. CheckHistoryMenu only moves the mark when
 * the current entry is among those shown, and rebuilds the menu otherwise.
 */
#include "settings/history_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brivv {
namespace {

// "caption*" for the checked entry, only the visible entries, then "More" when shown.
std::vector<std::string> Shown(const THistoryMenu& menu) {
  std::vector<std::string> out;
  for (const THistoryMenuEntry& e : menu.Entries) {
    if (e.Visible) out.push_back(e.Caption + (e.Checked ? "*" : ""));
  }
  if (menu.MoreVisible) out.push_back("More");
  return out;
}

// Address list the ring positions index into: position 0 is "A", position 3 is "D".
const std::vector<std::string> kUrls = {"A", "B", "C", "D"};

struct MenuCase {
  const char* name;
  std::vector<int> visits;  // address-list positions retrieved in order
  int backs;                // Back presses after them
  std::vector<std::string> menu;
};

class HistoryMenuTable : public ::testing::TestWithParam<MenuCase> {};

// Replays each visit with a rebuild, then each Back press as the same sequence: check the menu,
// record the current slot again, rebuild.
TEST_P(HistoryMenuTable, BuildAfterTheLastGo) {
  const MenuCase& c = GetParam();
  THistoryRing ring;
  THistoryMenu menu;
  for (int v : c.visits) {
    ring.RecordHistory(v);
    menu.BuildHistoryMenu(ring, kUrls);
  }
  for (int i = 0; i < c.backs; ++i) {
    ring.HistoryStepBack();
    menu.CheckHistoryMenu(ring, kUrls);
    // Recording the slot that is already current leaves the ring unchanged, so the forward entries
    // survive and the rebuild can count them toward "More".
    ring.RecordHistory(ring.Slot(ring.Current()));  // the Go that Back ends in
    menu.BuildHistoryMenu(ring, kUrls);
  }
  EXPECT_EQ(Shown(menu), c.menu);
}

std::vector<int> Alternating(int n) {
  std::vector<int> v;
  for (int i = 0; i < n; ++i) v.push_back(i % 2);
  return v;
}

// Worked case BackShowsMoreForTheNewerEntry: visits A, B, C, then one Back makes B current, so the
// menu lists B (checked) and then A, and C, the newer entry, is reached only through "More".
INSTANTIATE_TEST_SUITE_P(
    Cases, HistoryMenuTable,
    ::testing::Values(
        MenuCase{"Empty", {}, 0, {}}, MenuCase{"One", {0}, 0, {"&1 A*"}},
        MenuCase{"ABA", {0, 1, 0}, 0, {"&1 A*", "&2 B", "&3 A"}},
        MenuCase{"NineShowNoMore",
                 Alternating(9),
                 0,
                 {"&1 A*", "&2 B", "&3 A", "&4 B", "&5 A", "&6 B", "&7 A", "&8 B", "&9 A"}},
        MenuCase{"TenShowMore",
                 Alternating(10),
                 0,
                 {"&1 B*", "&2 A", "&3 B", "&4 A", "&5 B", "&6 A", "&7 B", "&8 A", "&9 B", "More"}},
        MenuCase{"BackShowsMoreForTheNewerEntry", {0, 1, 2}, 1, {"&1 B*", "&2 A", "More"}},
        MenuCase{"BackTwice", {0, 1, 2}, 2, {"&1 A*", "More"}}),
    [](const auto& param) { return std::string(param.param.name); });

// After Back the checked entry B is already listed, so only the mark moves and the order C, B, A
// stays as it was.
TEST(HistoryMenu, CheckMovesTheMarkWhenTheEntryIsShownAndRebuildsOtherwise) {
  THistoryRing ring;
  THistoryMenu menu;
  for (int v : {0, 1, 2}) {
    ring.RecordHistory(v);
    menu.BuildHistoryMenu(ring, kUrls);
  }
  ring.HistoryStepBack();
  menu.CheckHistoryMenu(ring, kUrls);
  EXPECT_EQ(Shown(menu), (std::vector<std::string>{"&1 C", "&2 B*", "&3 A"}));
  ring.HistoryStepForward();
  ring.HistoryStepForward();
  menu.CheckHistoryMenu(ring, kUrls);
  EXPECT_EQ(Shown(menu), (std::vector<std::string>{"&1 C*", "&2 B", "&3 A"}));

  // Twelve entries: the oldest is not among the nine shown, so checking it rebuilds.
  for (int i = 0; i < 9; ++i) {
    ring.RecordHistory(i % 2 ? 3 : 0);
    menu.BuildHistoryMenu(ring, kUrls);
  }
  // The oldest slot holds the first visit, A, and it is not among the nine shown, so the check
  // must rebuild the menu starting from it.
  ASSERT_TRUE(ring.SetCurrent(ring.Oldest()));
  menu.CheckHistoryMenu(ring, kUrls);
  EXPECT_EQ(Shown(menu), (std::vector<std::string>{"&1 A*", "More"}));
}

TEST(HistoryMenu, ClearHidesEverythingAndRestoresTheBareCaptions) {
  THistoryRing ring;
  THistoryMenu menu;
  ring.RecordHistory(1);
  menu.BuildHistoryMenu(ring, kUrls);
  menu.Clear();
  EXPECT_TRUE(Shown(menu).empty());
  // At least nine entry slots exist, and clearing leaves each with only its accelerator number as
  // caption.
  EXPECT_EQ(menu.Entries[0].Caption, "&1");
  EXPECT_EQ(menu.Entries[8].Caption, "&9");
}

// The dialog's rows are newest first; the current row and the position formula agree, also
// after the ring wrapped past position 99.
TEST(HistoryList, RowsCurrentRowAndPositionsAfterBackAndWrap) {
  struct Case {
    int visits;
    int backs;
  };
  // Covers a partly filled ring, an exactly full one, a wrapped one, and one stepped back to its
  // oldest entry.
  for (const Case c : {Case{3, 1}, Case{100, 0}, Case{130, 5}, Case{250, 99}}) {
    SCOPED_TRACE(::testing::Message() << c.visits << " visits, " << c.backs << " backs");
    THistoryRing ring;
    std::vector<std::string> urls;
    for (int i = 0; i < c.visits; ++i) {
      urls.push_back("u" + std::to_string(i));
      ring.RecordHistory(i);
    }
    for (int i = 0; i < c.backs; ++i) ring.HistoryStepBack();
    const std::vector<std::string> rows = HistoryListRows(ring, urls);
    // The ring keeps at most 100 entries, so with 130 visits the rows run from "u129" down to
    // "u30".
    const int entries = c.visits < 100 ? c.visits : 100;
    ASSERT_EQ(static_cast<int>(rows.size()), entries);
    EXPECT_EQ(rows.front(), urls.back());
    EXPECT_EQ(rows.back(), urls[static_cast<std::size_t>(c.visits - entries)]);
    const int current = HistoryListCurrentRow(ring);
    // Rows are newest first, so the current row equals the number of Back steps: 5 in the
    // 130-visit case.
    EXPECT_EQ(current, c.backs);
    EXPECT_EQ(HistoryListPosition(entries, ring.Oldest(), current), ring.Current());
    for (int r = 0; r < entries; ++r) {
      const int p = HistoryListPosition(entries, ring.Oldest(), r);
      EXPECT_EQ(urls[static_cast<std::size_t>(ring.Slot(p))], rows[static_cast<std::size_t>(r)]);
    }
  }
}

}  // namespace
}  // namespace brivv
