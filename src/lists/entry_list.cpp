#include "lists/entry_list.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>

#include "base/text.h"

namespace brivv {
namespace {

std::uint64_t HashOf(std::string_view caption, std::string_view url) {
  const std::uint64_t h1 = std::hash<std::string_view>{}(caption);
  const std::uint64_t h2 = std::hash<std::string_view>{}(url);
  return h1 ^ (h2 + 0x9e3779b97f4a7c15ULL + (h1 << 6) + (h1 >> 2));
}

constexpr std::uint64_t kSlotIdMask = 0xffffffffULL;

// Appends the sort key of url to key. lowered and out are working space, kept by the caller
// so that adding many entries neither allocates nor clears them each time.
void AppendSortKey(std::string_view url, std::string& key, std::string& lowered, std::string& out) {
  lowered.assign(url.data(), url.size());
  for (char& c : lowered) c = AsciiLower(c);
  // strxfrm stops at a NUL, so a text holding NULs is keyed piece by piece. Its keys never hold
  // a NUL themselves, which keeps the joined key ordered as the pieces are.
  std::size_t start = 0;
  for (;;) {
    std::size_t end = lowered.find('\0', start);
    if (end == std::string::npos) end = lowered.size();
    const char* piece = lowered.c_str() + start;
    // Locale keys run to several bytes per character; one retry covers any longer result.
    std::size_t room = (end - start) * 8 + 16;
    if (out.size() < room) out.resize(room);
    std::size_t n = std::strxfrm(out.data(), piece, out.size());
    if (n >= out.size()) {
      out.resize(n + 1);
      n = std::strxfrm(out.data(), piece, out.size());
    }
    key.append(out.data(), std::min(n, out.size() - 1));
    if (end == lowered.size()) break;
    key.push_back('\0');
    start = end + 1;
  }
  // One very long address must not leave its working space behind for the list's lifetime.
  constexpr std::size_t kKeepScratch = 64 * 1024;
  if (out.size() > kKeepScratch) std::string().swap(out);
  if (lowered.capacity() > kKeepScratch) std::string().swap(lowered);
}

// Eight key bytes from `at` as a big-endian number, zeros past the end: numbers compare as
// the bytes do, except that a shorter key can tie with a longer one.
std::uint64_t KeyWord(std::string_view key, std::size_t at) {
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    const std::size_t pos = at + i;
    word = (word << 8) | (pos < key.size() ? static_cast<unsigned char>(key[pos]) : 0u);
  }
  return word;
}

// A row being sorted: the 16 key bytes behind the prefix all keys share as two numbers, the key
// from that prefix on, and the id. Most comparisons end at the numbers without touching the key
// bytes; on a tie the whole remainder decides, since zero padding can make a shorter key tie.
struct SortItem {
  std::uint64_t hi;
  std::uint64_t lo;
  const char* tail;
  std::size_t tailSize;
  std::uint32_t id;
};

bool operator<(const SortItem& a, const SortItem& b) {
  if (a.hi != b.hi) return a.hi < b.hi;
  if (a.lo != b.lo) return a.lo < b.lo;
  const int c = std::string_view(a.tail, a.tailSize).compare(std::string_view(b.tail, b.tailSize));
  if (c != 0) return c < 0;
  return a.id < b.id;
}

}  // namespace

std::string LinkViewSortKey(std::string_view url) {
  std::string key;
  std::string lowered;
  std::string out;
  AppendSortKey(url, key, lowered, out);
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
  const std::uint64_t hash = HashOf(caption, url);
  const std::uint64_t tag = hash >> 32;
  if (!m_index.empty()) {
    const std::size_t mask = m_index.size() - 1;
    for (std::size_t i = hash & mask; m_index[i] != 0; i = (i + 1) & mask) {
      if ((m_index[i] >> 32) != tag) continue;
      const auto id = static_cast<EntryId>((m_index[i] & kSlotIdMask) - 1);
      TListEntry& e = Entry(id);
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
      if (changed) touchRows(m_rowOf[id], m_rowOf[id]);
      return id;
    }
  }

  const auto id = static_cast<EntryId>(m_entryCount);
  if ((id >> kChunkBits) == m_chunks.size()) {
    m_chunks.push_back(std::make_unique<TListEntry[]>(std::size_t{1} << kChunkBits));
  }
  ++m_entryCount;
  TListEntry& added = Entry(id);
  added.Caption.assign(caption);
  added.Description.assign(description);
  added.URL.assign(url);
  added.State = state;
  added.Selected = false;
  m_keyScratch.clear();
  AppendSortKey(url, m_keyScratch, m_lowerScratch, m_xfrmScratch);
  m_keys.push_back(storeKey(m_keyScratch));
  if (m_keyScratch.capacity() > kKeyBlockBytes) std::string().swap(m_keyScratch);
  m_hashes.push_back(hash);
  m_countedSelected.push_back(0);
  m_rowOf.push_back(m_order.size());
  m_order.push_back(id);
  if (m_entryCount * 2 > m_index.size()) {
    growIndex();
  } else {
    const std::size_t mask = m_index.size() - 1;
    std::size_t i = hash & mask;
    while (m_index[i] != 0) i = (i + 1) & mask;
    m_index[i] = (tag << 32) | (static_cast<std::uint64_t>(id) + 1);
  }
  if (!Updating()) {
    placeLastRow();
    NotifyReset();
  }
  return id;
}

void TEntryList::ClearEntries() {
  if (m_entryCount == 0) return;
  for (std::size_t id = 0; id < m_entryCount; ++id) Entry(static_cast<EntryId>(id)) = TListEntry{};
  m_entryCount = 0;
  m_order.clear();
  m_rowOf.clear();
  for (std::string& block : m_keyBlocks) {
    if (block.capacity() > kKeyBlockBytes) continue;
    block.clear();
    m_spareKeyBlocks.push_back(std::move(block));
  }
  m_keyBlocks.clear();
  m_fillBlock = 0;
  m_keys.clear();
  m_countedSelected.clear();
  m_index.clear();
  m_hashes.clear();
  m_selectedCount = 0;
  m_sortedRows = 0;
  NotifyReset();
}

long TEntryList::NextSelected(long after) const {
  if (after < -1) after = -1;
  if (after >= static_cast<long>(m_order.size())) return -1;
  for (std::size_t row = static_cast<std::size_t>(after + 1); row < m_order.size(); ++row) {
    if (Entry(m_order[row]).Selected) return static_cast<long>(row);
  }
  return -1;
}

void TEntryList::DeselectAll() {
  std::size_t first = m_order.size();
  std::size_t last = 0;
  for (std::size_t row = 0; row < m_order.size(); ++row) {
    const EntryId id = m_order[row];
    if (!Entry(id).Selected && !m_countedSelected[id]) continue;
    Entry(id).Selected = false;
    m_countedSelected[id] = 0;
    first = std::min(first, row);
    last = row;
  }
  m_selectedCount = 0;
  if (first <= last && first < m_order.size()) touchRows(first, last);
}

void TEntryList::SetSelected(std::size_t row, bool selected) {
  if (row >= m_order.size()) return;
  TListEntry& e = (*this)[row];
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
  const char now = Entry(id).Selected ? 1 : 0;
  if (now == m_countedSelected[id]) return;
  m_countedSelected[id] = now;
  if (now) {
    ++m_selectedCount;
  } else {
    --m_selectedCount;
  }
}

// Rows past m_sortedRows were appended in id order. They are sorted by (key, id) and then
// merged into the sorted rows, each finding its place by binary search, so that a small batch
// added to a long list costs little more than one pass over the order. Ties keep the order in
// which the entries were added.
void TEntryList::sortUnsortedRows() {
  const std::size_t first = m_sortedRows;
  const std::size_t n = m_order.size();
  if (first == n) return;

  std::size_t shared = keyOf(m_order[first]).size();
  for (std::size_t row = first + 1; row < n && shared > 0; ++row) {
    const std::string_view a = keyOf(m_order[first]).substr(0, shared);
    const std::string_view b = keyOf(m_order[row]);
    const auto mismatch = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    shared = static_cast<std::size_t>(mismatch.first - a.begin());
  }
  std::vector<SortItem> items;
  items.reserve(n - first);
  for (std::size_t row = first; row < n; ++row) {
    const EntryId id = m_order[row];
    const std::string_view key = keyOf(id);
    items.push_back(SortItem{KeyWord(key, shared), KeyWord(key, shared + 8), key.data() + shared,
                             key.size() - shared, id});
  }
  std::sort(items.begin(), items.end());

  if (first == 0) {
    for (std::size_t i = 0; i < items.size(); ++i) m_order[i] = items[i].id;
  } else {
    std::vector<EntryId> merged;
    merged.reserve(n);
    const auto headEnd = m_order.begin() + static_cast<std::ptrdiff_t>(first);
    auto head = m_order.begin();
    for (const SortItem& item : items) {
      const auto place = std::upper_bound(
          head, headEnd, keyOf(item.id),
          [this](std::string_view key, EntryId other) { return key < keyOf(other); });
      merged.insert(merged.end(), head, place);
      merged.push_back(item.id);
      head = place;
    }
    merged.insert(merged.end(), head, headEnd);
    m_order.swap(merged);
  }
  m_sortedRows = n;
  renumberRows(0);
}

void TEntryList::placeLastRow() {
  if (m_sortedRows + 1 != m_order.size()) {
    sortUnsortedRows();
    return;
  }
  const EntryId id = m_order.back();
  const auto end = m_order.end() - 1;
  const auto pos =
      std::upper_bound(m_order.begin(), end, keyOf(id),
                       [this](std::string_view key, EntryId other) { return key < keyOf(other); });
  const auto from = static_cast<std::size_t>(pos - m_order.begin());
  std::rotate(pos, end, m_order.end());
  m_sortedRows = m_order.size();
  renumberRows(from);
}

std::string_view TEntryList::keyOf(EntryId id) const {
  const KeyRef& ref = m_keys[id];
  const std::string& block = m_keyBlocks[ref.Block];
  const std::size_t end = id + 1 < m_keys.size() && m_keys[id + 1].Block == ref.Block
                              ? m_keys[id + 1].Offset
                              : block.size();
  return std::string_view(block.data() + ref.Offset, end - ref.Offset);
}

TEntryList::KeyRef TEntryList::storeKey(std::string_view key) {
  if (key.size() > kKeyBlockBytes) {
    m_keyBlocks.emplace_back(key);
    m_fillBlock = 0;
    return KeyRef{static_cast<std::uint32_t>(m_keyBlocks.size() - 1), 0};
  }
  if (m_fillBlock == 0 || kKeyBlockBytes - m_keyBlocks[m_fillBlock - 1].size() < key.size()) {
    std::string block;
    if (m_spareKeyBlocks.empty()) {
      block.reserve(kKeyBlockBytes);
    } else {
      block = std::move(m_spareKeyBlocks.back());
      m_spareKeyBlocks.pop_back();
    }
    m_keyBlocks.push_back(std::move(block));
    m_fillBlock = m_keyBlocks.size();
  }
  std::string& block = m_keyBlocks[m_fillBlock - 1];
  const KeyRef ref{static_cast<std::uint32_t>(m_fillBlock - 1),
                   static_cast<std::uint32_t>(block.size())};
  block.append(key);
  return ref;
}

// Doubles the table (at least 64 slots) so that it is at most half full, and fills it again.
void TEntryList::growIndex() {
  std::size_t size = m_index.empty() ? 64 : m_index.size();
  while (size < m_entryCount * 2) size *= 2;
  m_index.assign(size, 0);
  const std::size_t mask = size - 1;
  for (std::size_t id = 0; id < m_hashes.size(); ++id) {
    std::size_t i = m_hashes[id] & mask;
    while (m_index[i] != 0) i = (i + 1) & mask;
    m_index[i] = ((m_hashes[id] >> 32) << 32) | (static_cast<std::uint64_t>(id) + 1);
  }
}

void TEntryList::renumberRows(std::size_t from) {
  for (std::size_t row = from; row < m_order.size(); ++row) m_rowOf[m_order[row]] = row;
}

}  // namespace brivv
