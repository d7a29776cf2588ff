#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lists/entry_list.h"

namespace brivv {

class TBrivvIni;
class TSaveToDir;

// An entry found or added since the last anchor start or end, in either list.
struct TAnchorEntry {
  TEntryList* List = nullptr;
  TEntryList::EntryId Id = 0;
};

// Extraction state that outlives one page: a page that ends inside an anchor leaves InLink set
// until the next Go clears it together with the lists.
struct TExtractState {
  bool InLink = false;
  std::vector<TAnchorEntry> AnchorEntries;
  void Clear() {
    InLink = false;
    AnchorEntries.clear();
  }
};

// What one pass produced besides the list entries: the page text for the memo (CR LF between
// lines) and the command groups that the pass enables.
struct TExtractResult {
  std::string MemoText;
  bool EnableGetNew = false;
  bool EnableGetAll = false;
  bool EnableFollowAll = false;
};

// Reads a page body once and sorts every reference of its A, IMG and FRAME tags into the file
// list, the link list, both or neither. The caller holds both lists inside an update for the
// pass, shows the result and refreshes counts and commands afterwards.
class TPageExtractor {
 public:
  TPageExtractor(const TBrivvIni& settings, const TSaveToDir& saveTo, TEntryList& fileView,
                 TEntryList& linkView, TExtractState& state);

  // base: the address references are resolved against (the address box's text). memoBuffer
  // becomes the result's MemoText: handing back the previous page's text reuses its memory,
  // which spares a large page the cost of fresh memory for its text.
  TExtractResult ExtractPage(std::string_view body, const std::string& base,
                             std::string memoBuffer = {});

  // Off: the page text is not built (MemoText stays empty), for a front end that never shows
  // it; the lists come out the same.
  void SetBuildText(bool on) { m_buildText = on; }

  // Lists one reference found on the page.
  void AddTarget(std::string_view ref, std::string_view desc);

 private:
  const TBrivvIni& m_settings;
  const TSaveToDir& m_saveTo;
  TEntryList& m_fileView;
  TEntryList& m_linkView;
  TExtractState& m_state;
  std::string m_base;
  TExtractResult m_result;
  bool m_buildText = true;
};

bool IsMailto(std::string_view ref);
// The name's type begins (in its first five characters) with HTML, HTM or SHTML.
bool IsHTMLPage(std::string_view name);

}  // namespace brivv
