#include "lists/entry_list.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "base/text.h"

namespace brivv {
namespace {

std::size_t HashOf(std::string_view caption, std::string_view url) {
  const std::size_t h1 = std::hash<std::string_view>{}(caption);
  const std::size_t h2 = std::hash<std::string_view>{}(url);
  return h1 ^ (h2 + 0x9e3779b97f4a7c15ULL + (h1 << 6) + (h1 >> 2));
}

// Appends the strxfrm form of the NUL-terminated text at `piece` (of length `len`) to `key`.
void AppendCollationKey(std::string& key, const char* piece, std::size_t len, std::string& buf) {
  // Locale keys run to several bytes per character; one retry covers any longer result.
  std::size_t room = len * 8 + 16;
  buf.resize(room);
  std::size_t n = std::strxfrm(buf.data(), piece, room);
  if (n >= room) {
    room = n + 1;
    buf.resize(room);
    n = std::strxfrm(buf.data(), piece, room);
  }
  key.append(buf.data(), std::min(n, room - 1));
}

}  // namespace

std::string LinkViewSortKey(std::string_view url) {
  std::string lowered(url);
  for (char& c : lowered) c = AsciiLower(c);
  // strxfrm stops at a NUL, so a text holding NULs is keyed piece by piece. Its keys never hold
  // a NUL themselves, which keeps the joined key ordered as the pieces are.
  std::string key;
  key.reserve(lowered.size());
  std::string buf;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = lowered.find('\0', start);
    if (end == std::string::npos) end = lowered.size();
    AppendCollationKey(key, lowered.c_str() + start, end - start, buf);
    if (end == lowered.size()) break;
    key.push_back('\0');
    start = end + 1;
  }
  return key;
}

int LinkViewCompare(const TListEntry& a, const TListEntry& b) {
  const int c = LinkViewSortKey(a.URL).compare(LinkViewSortKey(b.URL));
  return (c > 0) - (c < 0);
}

void TEntryList::BeginUpdate() { ++m_updateDepth; }

void TEntryList::EndUpdate() {
  if (m_updateDepth == 0) return;
  if (--m_updateDepth > 0) return;
  if (m_sortedRows < m_order.size()) {
    sortUnsortedRows();
    m_pendingReset = true;
  }
  const bool reset = m_pendingReset;
  const bool rows = m_pendingRows && !m_order.empty();
  const std::size_t first = m_pendingFirst;
  const std::size_t last = std::min(m_pendingLast, m_order.size() - 1);
  m_pendingReset = m_pendingRows = false;
  if (!m_observer) return;
  if (reset) {
    m_observer->ListReset();
  } else if (rows && first <= last) {
    m_observer->RowsChanged(first, last);
  }
}

TEntryList::EntryId TEntryList::FindOrAddEntry(std::string_view caption, std::string_view url,
                                               std::string_view description, int state) {
  const std::size_t hash = HashOf(caption, url);
  const auto [from, to] = m_index.equal_range(hash);
  for (auto it = from; it != to; ++it) {
    TListEntry& e = m_entries[it->second];
    if (e.Caption != caption || e.URL != url) continue;
    bool changed = false;
    if (e.State != state) {
      e.State = state;
      changed = true;
    }
    if (e.Description.size() < description.size()) {
      e.Description.assign(description);
      changed = true;
    }
    if (changed) {
      const std::size_t row = m_rowOf[it->second];
      touchRows(row, row);
    }
    return it->second;
  }

  const auto id = static_cast<EntryId>(m_entries.size());
  m_entries.push_back(
      TListEntry{std::string(caption), std::string(description), std::string(url), state, false});
  m_sortKeys.push_back(LinkViewSortKey(url));
  m_countedSelected.push_back(0);
  m_rowOf.push_back(m_order.size());
  m_order.push_back(id);
  m_index.emplace(hash, id);
  if (!Updating()) {
    placeLastRow();
    NotifyReset();
  }
  return id;
}

void TEntryList::ClearEntries() {
  if (m_entries.empty()) return;
  m_entries.clear();
  m_order.clear();
  m_rowOf.clear();
  m_sortKeys.clear();
  m_countedSelected.clear();
  m_index.clear();
  m_selectedCount = 0;
  m_sortedRows = 0;
  NotifyReset();
}

long TEntryList::NextSelected(long after) const {
  if (after < -1) after = -1;
  if (after >= static_cast<long>(m_order.size())) return -1;
  for (std::size_t row = static_cast<std::size_t>(after + 1); row < m_order.size(); ++row) {
    if (m_entries[m_order[row]].Selected) return static_cast<long>(row);
  }
  return -1;
}

void TEntryList::DeselectAll() {
  std::size_t first = m_order.size();
  std::size_t last = 0;
  for (std::size_t row = 0; row < m_order.size(); ++row) {
    const EntryId id = m_order[row];
    if (!m_entries[id].Selected && !m_countedSelected[id]) continue;
    m_entries[id].Selected = false;
    m_countedSelected[id] = 0;
    first = std::min(first, row);
    last = row;
  }
  m_selectedCount = 0;
  if (first <= last && first < m_order.size()) touchRows(first, last);
}

void TEntryList::SetSelected(std::size_t row, bool selected) {
  if (row >= m_order.size()) return;
  TListEntry& e = m_entries[m_order[row]];
  const bool was = e.Selected;
  e.Selected = selected;
  syncSelection(row);
  if (was != selected) touchRows(row, row);
}

void TEntryList::NotifyRowsChanged(std::size_t first, std::size_t last) {
  if (m_order.empty() || first > last || first >= m_order.size()) return;
  last = std::min(last, m_order.size() - 1);
  for (std::size_t row = first; row <= last; ++row) syncSelection(row);
  touchRows(first, last);
}

void TEntryList::Sort() {
  if (m_sortedRows == m_order.size()) return;
  sortUnsortedRows();
  NotifyReset();
}

void TEntryList::NotifyReset() {
  if (Updating()) {
    m_pendingReset = true;
    m_pendingRows = false;
  } else if (m_observer) {
    m_observer->ListReset();
  }
}

void TEntryList::touchRows(std::size_t first, std::size_t last) {
  if (!Updating()) {
    if (m_observer) m_observer->RowsChanged(first, last);
    return;
  }
  if (m_pendingReset) return;
  if (!m_pendingRows) {
    m_pendingRows = true;
    m_pendingFirst = first;
    m_pendingLast = last;
  } else {
    m_pendingFirst = std::min(m_pendingFirst, first);
    m_pendingLast = std::max(m_pendingLast, last);
  }
}

void TEntryList::syncSelection(std::size_t row) {
  const EntryId id = m_order[row];
  const char now = m_entries[id].Selected ? 1 : 0;
  if (now == m_countedSelected[id]) return;
  m_countedSelected[id] = now;
  if (now) {
    ++m_selectedCount;
  } else {
    --m_selectedCount;
  }
}

// Rows past m_sortedRows were appended in id order, so a stable sort of them followed by a
// stable merge with the sorted rows orders the whole list by (key, id): ties keep the order in
// which the entries were added.
void TEntryList::sortUnsortedRows() {
  const auto less = [this](EntryId a, EntryId b) { return m_sortKeys[a] < m_sortKeys[b]; };
  const auto mid = m_order.begin() + static_cast<std::ptrdiff_t>(m_sortedRows);
  std::stable_sort(mid, m_order.end(), less);
  std::inplace_merge(m_order.begin(), mid, m_order.end(), less);
  m_sortedRows = m_order.size();
  renumberRows(0);
}

void TEntryList::placeLastRow() {
  if (m_sortedRows + 1 != m_order.size()) {
    sortUnsortedRows();
    return;
  }
  const EntryId id = m_order.back();
  const auto end = m_order.end() - 1;
  const auto pos = std::upper_bound(
      m_order.begin(), end, id, [this](EntryId a, EntryId b) { return m_sortKeys[a] < m_sortKeys[b]; });
  const auto from = static_cast<std::size_t>(pos - m_order.begin());
  std::rotate(pos, end, m_order.end());
  m_sortedRows = m_order.size();
  renumberRows(from);
}

void TEntryList::renumberRows(std::size_t from) {
  for (std::size_t row = from; row < m_order.size(); ++row) m_rowOf[m_order[row]] = row;
}

}  // namespace brivv
