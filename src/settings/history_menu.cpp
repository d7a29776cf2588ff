/*
 * Turns a THistoryRing into what the window shows: the numbered History menu entries with More...,
 * and the newest-first rows of the History dialog with the mapping from a row back to its ring
 * position. Ring slots hold address-list positions, which UrlAt turns into addresses.
 */
#include "settings/history_menu.h"

namespace brivv {
namespace {

const std::string& UrlAt(const std::vector<std::string>& urlList, int position) {
  static const std::string kNone;
  // A position outside the list shows as empty text.
  if (position < 0 || static_cast<std::size_t>(position) >= urlList.size()) return kNone;
  return urlList[static_cast<std::size_t>(position)];
}

}  // namespace

THistoryMenu::THistoryMenu() { Clear(); }

void THistoryMenu::Clear() {
  for (int k = 0; k < kEntries; ++k) {
    Entries[static_cast<std::size_t>(k)] = {"&" + std::to_string(k + 1), -1, false, false};
  }
  MoreVisible = false;
}

void THistoryMenu::BuildHistoryMenu(const THistoryRing& ring,
                                    const std::vector<std::string>& urlList) {
  if (ring.Empty()) {
    Clear();
    return;
  }
  int a = ring.Current();
  int filled = 0;
  bool reachedOldest = false;
  for (; filled < kEntries; ++filled) {
    THistoryMenuEntry& entry = Entries[static_cast<std::size_t>(filled)];
    entry.Caption = "&" + std::to_string(filled + 1) + " " + UrlAt(urlList, ring.Slot(a));
    entry.Tag = a;
    entry.Checked = a == ring.Current();
    entry.Visible = true;
    if (a == ring.Oldest()) {
      reachedOldest = true;
      // The break skips the loop's increment, so the oldest entry is counted here.
      ++filled;
      break;
    }
    a = THistoryRing::HistoryPrev(a);
  }
  // More... is hidden only when every entry is shown: with entries 0, 1, 2 and current 1, the walk
  // reaches 0, but 2 lies ahead and only More... shows it.
  MoreVisible = !(reachedOldest && ring.Current() == ring.Newest());
  for (int k = filled; k < kEntries; ++k) {
    Entries[static_cast<std::size_t>(k)].Visible = false;
    Entries[static_cast<std::size_t>(k)].Checked = false;
  }
}

void THistoryMenu::CheckHistoryMenu(const THistoryRing& ring,
                                    const std::vector<std::string>& urlList) {
  for (THistoryMenuEntry& entry : Entries) {
    if (entry.Visible && entry.Tag == ring.Current()) {
      for (THistoryMenuEntry& other : Entries) other.Checked = &other == &entry;
      return;
    }
  }
  BuildHistoryMenu(ring, urlList);
}

std::vector<std::string> HistoryListRows(const THistoryRing& ring,
                                         const std::vector<std::string>& urlList) {
  std::vector<std::string> rows;
  if (ring.Empty()) return rows;
  for (int p = ring.Newest();; p = THistoryRing::HistoryPrev(p)) {
    rows.push_back(UrlAt(urlList, ring.Slot(p)));
    if (p == ring.Oldest()) break;
  }
  return rows;
}

int HistoryListCurrentRow(const THistoryRing& ring) {
  if (ring.Empty()) return -1;
  // Rows count back from the newest: newest 1, current 98 gives (1 - 98 + 100) % 100 = 3, the rows
  // being 1, 0, 99, 98.
  return (ring.Newest() - ring.Current() + THistoryRing::kSize) % THistoryRing::kSize;
}

int HistoryListPosition(int rows, int oldest, int row) {
  // With 4 rows and oldest 98, row 0 gives 1 (the newest) and row 3 gives 98; row must lie in 0 ..
  // rows - 1 so that the sum stays non-negative.
  return (rows + oldest - row - 1) % THistoryRing::kSize;
}

}  // namespace brivv
