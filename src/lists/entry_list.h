#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brivv {

// File states; the value is also the picture index of a file row. Link entries are always 0.
enum TFileState : int { fsPresent = 0, fsUnchecked = 1, fsNew = 2 };

// One row of the link list or the file list.
struct TListEntry {
  std::string Caption;
  std::string Description;
  std::string URL;
  int State = 0;
  bool Selected = false;
  // A new file whose download was cut short: its partial file ("NAME.part") is kept in the
  // save-to directory and the next download continues it.
  bool Partial = false;
  // The file is being downloaded now (set by the engine while a transfer of it runs).
  bool Running = false;
};

// Told what changed, so a view over the list can follow without a widget per row. Rows added
// inside an update are announced by the ListReset that closes it; a view should report the
// row count it was last told rather than Count() while an update is open.
class TListObserver {
 public:
  virtual ~TListObserver() = default;
  virtual void ListReset() = 0;                                       // rows replaced or re-sorted
  virtual void RowsChanged(std::size_t first, std::size_t last) = 0;  // data of rows changed
};

// The entries of one list, in display order. An entry keeps a stable id from its addition until
// the list is cleared; a row index is its place in the current order and stays valid until the
// list is cleared or re-sorted; a reference to an entry stays valid until the list is cleared.
// Finding an entry by caption and URL is a hash look-up.
//
// Caption and URL identify an entry (the look-up and the sort key depend on them) and must not
// be changed through operator[] or Entry(). Other fields may be; the writer then calls
// NotifyRowsChanged for those rows, which also brings SelectedCount up to date.
class TEntryList {
 public:
  using EntryId = std::uint32_t;

  std::size_t Count() const { return m_order.size(); }
  const TListEntry& operator[](std::size_t row) const { return Entry(m_order[row]); }
  TListEntry& operator[](std::size_t row) { return Entry(m_order[row]); }
  TListEntry& Entry(EntryId id) { return m_chunks[id >> kChunkBits][id & kChunkMask]; }
  const TListEntry& Entry(EntryId id) const { return m_chunks[id >> kChunkBits][id & kChunkMask]; }
  EntryId IdAt(std::size_t row) const { return m_order[row]; }
  // Current row of an entry (valid ids only).
  std::size_t RowOf(EntryId id) const { return m_rowOf[id]; }

  // An open update holds back notices and sorting; the outermost EndUpdate sorts once (when
  // anything was added since the last sort) and sends one ListReset. When the update only
  // changed row data, it sends one RowsChanged covering those rows instead; when nothing
  // changed, nothing. An EndUpdate without a BeginUpdate does nothing.
  void BeginUpdate();
  void EndUpdate();
  bool Updating() const { return m_updateDepth > 0; }

  // The entry with exactly this Caption and URL, updated (State set, Description replaced when
  // longer), or a new unselected one. Returns its id. Outside an update a new entry goes
  // straight to its sorted row (linear cost); add many entries inside an update.
  EntryId FindOrAddEntry(std::string_view caption, std::string_view url,
                         std::string_view description, int state);
  void ClearEntries();

  // The first selected row behind `after` (below -1 counts as -1), or -1.
  long NextSelected(long after) const;
  void DeselectAll();
  void SetSelected(std::size_t row, bool selected);
  std::size_t SelectedCount() const { return m_selectedCount; }
  // Rows changed by a caller that wrote through operator[]: notify observers (or defer).
  void NotifyRowsChanged(std::size_t first, std::size_t last);

  // Sorts by LinkViewCompare now (stable); indices handed out before refer to the old order.
  void Sort();

  void SetObserver(TListObserver* observer) { m_observer = observer; }

 private:
  void NotifyReset();
  void touchRows(std::size_t first, std::size_t last);
  void syncSelection(std::size_t row);
  void sortUnsortedRows();
  void placeLastRow();
  void renumberRows(std::size_t from);
  std::string_view keyOf(EntryId id) const;
  void growIndex();

  // Entries by id, append-only until cleared, in fixed-size chunks: growing never moves an
  // entry, and a cleared list keeps its chunks for the next page.
  static constexpr unsigned kChunkBits = 12;
  static constexpr EntryId kChunkMask = (EntryId{1} << kChunkBits) - 1;
  std::vector<std::unique_ptr<TListEntry[]>> m_chunks;
  std::size_t m_entryCount = 0;
  std::vector<EntryId> m_order;         // row -> id
  std::vector<std::size_t> m_rowOf;     // id -> row
  std::vector<char> m_countedSelected;  // by id: Selected as last counted in m_selectedCount
  // Sort keys (LinkViewSortKey of the URL) of all entries, in id order, in blocks of fixed
  // room, so that adding keys never moves those stored; a key longer than a block gets a block
  // of its own, and the keys after it a new block. A key ends where the next id's key starts in
  // the same block, or at its block's end. A cleared list keeps its blocks of the usual size.
  struct KeyRef {
    std::uint32_t Block;
    std::uint32_t Offset;  // below kKeyBlockBytes: a block of its own holds one key at 0
  };
  static constexpr std::size_t kKeyBlockBytes = 256 * 1024;
  KeyRef storeKey(std::string_view key);
  std::vector<std::string> m_keyBlocks;
  std::vector<std::string> m_spareKeyBlocks;
  std::size_t m_fillBlock = 0;  // 1 + index of the block that takes the next keys; 0: none
  std::vector<KeyRef> m_keys;   // by id
  std::string m_keyScratch;     // working space of the key making, kept between entries
  std::string m_lowerScratch;
  std::string m_xfrmScratch;
  // Open-addressing hash table over Caption and URL: each slot holds the upper half of the
  // hash and id + 1 (0 marks a free slot); m_hashes keeps every entry's full hash for growing.
  std::vector<std::uint64_t> m_index;
  std::vector<std::uint64_t> m_hashes;
  std::size_t m_selectedCount = 0;
  std::size_t m_sortedRows = 0;  // rows [0, m_sortedRows) are in order; later ones were appended
  int m_updateDepth = 0;
  bool m_pendingReset = false;
  bool m_pendingRows = false;
  std::size_t m_pendingFirst = 0;
  std::size_t m_pendingLast = 0;
  TListObserver* m_observer = nullptr;
};

// Row order of both lists: URLs compared without regard to case by the user's locale collation.
// Returns <0, 0, >0.
int LinkViewCompare(const TListEntry& a, const TListEntry& b);
// The collation key LinkViewCompare orders by; keys compare with plain byte order. It depends
// on the LC_COLLATE locale in force when it is made.
std::string LinkViewSortKey(std::string_view url);

}  // namespace brivv
