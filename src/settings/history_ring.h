#pragma once

#include <array>

namespace brivv {

// The history of one run: a ring of the last 100 retrievals, each slot holding a position in the
// address list (not an address), so one position may appear several times.
class THistoryRing {
 public:
  static constexpr int kSize = 100;

  static int HistoryNext(int p) { return (p + 1) % kSize; }
  static int HistoryPrev(int p) { return (p + kSize - 1) % kSize; }

  bool Empty() const { return m_current == -1; }
  int Oldest() const { return m_oldest; }
  int Newest() const { return m_newest; }
  int Current() const { return m_current; }
  int Slot(int ringPosition) const { return m_ring[static_cast<unsigned>(ringPosition) % kSize]; }

  // Records a retrieval of the address-list position; a repeat of the current entry moves
  // nothing, anything else discards the forward entries and may drop the oldest one.
  void RecordHistory(int position);
  // Step one entry back / forward when possible; return the address-list position now current.
  int HistoryStepBack();
  int HistoryStepForward();
  bool CanGoBack() const { return !Empty() && m_current != m_oldest; }
  bool CanGoForward() const { return !Empty() && m_current != m_newest; }
  // Makes ringPosition current when it is one of the entries; returns whether it was.
  bool SetCurrent(int ringPosition);
  bool Contains(int ringPosition) const;
  void ClearHistory();

 private:
  std::array<int, kSize> m_ring{};
  int m_oldest = 0;
  int m_newest = 0;
  int m_current = -1;
};

}  // namespace brivv
