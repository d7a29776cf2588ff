#pragma once

#include <array>
#include <string>
#include <vector>

#include "settings/history_ring.h"

namespace brivv {

// One numbered entry of the History menu: its caption, the ring position it stands for (its
// tag), and whether it is checked and shown.
struct THistoryMenuEntry {
  std::string Caption;
  int Tag = -1;
  bool Checked = false;
  bool Visible = false;
};

// The numbered History menu entries "&1".."&9" and "&More...", as the window shows them: the
// current entry first and checked, then older ones going back in time.
class THistoryMenu {
 public:
  static constexpr int kEntries = 9;

  THistoryMenu();

  std::array<THistoryMenuEntry, kEntries> Entries;
  bool MoreVisible = false;

  // Fills the entries from the current ring position back to the oldest, at most nine.
  void BuildHistoryMenu(const THistoryRing& ring, const std::vector<std::string>& urlList);
  // Checks the shown entry of the current ring position; rebuilds when none is shown.
  void CheckHistoryMenu(const THistoryRing& ring, const std::vector<std::string>& urlList);
  // Hides every numbered entry and More... (the history was cleared).
  void Clear();
};

// The rows of the History dialog: one per history entry, newest first.
std::vector<std::string> HistoryListRows(const THistoryRing& ring,
                                         const std::vector<std::string>& urlList);
// The row of the current entry in those rows (-1 when the history is empty).
int HistoryListCurrentRow(const THistoryRing& ring);
// The ring position of row `row` of `rows` rows listed newest first.
int HistoryListPosition(int rows, int oldest, int row);

}  // namespace brivv
