/*
 * Keeps the history in a fixed ring of address-list positions with oldest, newest and current
 * indexes; a current of -1 means empty, and stepping never moves current past oldest or newest.
 */
#include "settings/history_ring.h"

namespace brivv {

void THistoryRing::RecordHistory(int position) {
  if (m_current == -1) {
    m_current = 0;
  } else if (m_ring[static_cast<unsigned>(m_current)] == position) {
    return;
  } else {
    // Recording after stepping back makes the new entry the newest, so the entries that were ahead
    // are discarded; once 100 are held, the slot reached is the oldest's, and that entry is
    // dropped.
    m_current = HistoryNext(m_current);
    if (m_current == m_oldest) m_oldest = HistoryNext(m_oldest);
    m_newest = m_current;
  }
  m_ring[static_cast<unsigned>(m_current)] = position;
}

int THistoryRing::HistoryStepBack() {
  if (Empty()) return -1;
  if (m_current != m_oldest) m_current = HistoryPrev(m_current);
  return m_ring[static_cast<unsigned>(m_current)];
}

int THistoryRing::HistoryStepForward() {
  if (Empty()) return -1;
  if (m_current != m_newest) m_current = HistoryNext(m_current);
  return m_ring[static_cast<unsigned>(m_current)];
}

bool THistoryRing::Contains(int ringPosition) const {
  if (Empty() || ringPosition < 0 || ringPosition >= kSize) return false;
  for (int p = m_oldest;; p = HistoryNext(p)) {
    if (p == ringPosition) return true;
    if (p == m_newest) return false;
  }
}

bool THistoryRing::SetCurrent(int ringPosition) {
  if (!Contains(ringPosition)) return false;
  m_current = ringPosition;
  return true;
}

void THistoryRing::ClearHistory() {
  m_oldest = 0;
  m_newest = 0;
  m_current = -1;
}

}  // namespace brivv
