#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "lists/entry_list.h"
#include "lists/file_types.h"

namespace brivv {

class TBrivvIni;
class TSaveToDir;

// Which file commands the lists allow (Get Selected, Deselect, Get New, Get All).
struct TFileCommands {
  bool GetSelected = false;
  bool Deselect = false;
  bool GetNew = false;
  bool GetAll = false;
};

// Which link commands the lists allow.
struct TLinkCommands {
  bool FollowAll = false;
  bool FollowSelected = false;
};

// Everything RefreshLists hands to the view: command states and both count captions.
struct TListsRefresh {
  TFileCommands File;
  TLinkCommands Link;
  std::string FileCaption;
  std::string LinkCaption;
};

// The link list, the file list and the New figure kept beside the file list. The view shows
// what these return; nothing here touches a widget.
class TListsModel {
 public:
  TEntryList LinkView;
  TEntryList FileView;
  // The number of fsNew file entries as last counted (FileCountsText with recount); lowered by
  // MarkDownloaded in between.
  int NewCount = 0;

  // Selects exactly the file entries whose caption passes TestFileType in mode; true when at
  // least one ends up selected.
  bool SelectFilesOfType(TTestMode mode, const TBrivvIni& settings, const TSaveToDir& saveTo);
  // Recomputes every file entry's state; an entry for which ClassifyFile gives no state keeps
  // its own. Neither the selection nor NewCount changes.
  void RemarkFiles(const TBrivvIni& settings, const TSaveToDir& saveTo);

  // "Files (Total: %d, Selected: %d, New: %d):"; with recount NewCount is counted afresh first.
  // A NewCount below 0 is set to 0.
  std::string FileCountsText(bool recount);
  // "Links (Total: %d, Selected: %d):"
  std::string LinkCountsText() const;
  TFileCommands UpdateFileCommands() const;
  TLinkCommands UpdateLinkCommands() const;
  // File commands, link commands, file caption (recounted), link caption, in that order.
  TListsRefresh RefreshLists();

  // The file entry at row was downloaded: unselected, fsPresent, NewCount lowered when it was
  // fsNew. True when it was done and the file caption should be shown again; false for a row
  // that does not exist.
  bool MarkDownloaded(std::size_t row);
  // Empties both lists; NewCount becomes 0.
  void ClearEntries();
};

// Selects every not yet selected entry of list whose Caption (when inCaption), URL (inURL) or
// Description (inDescription) contains text, ASCII letters compared without regard to case.
// An empty text is contained in nothing. unselectFirst deselects the whole list beforehand.
void SelectMatching(TEntryList& list, std::string_view text, bool inCaption, bool inURL,
                    bool inDescription, bool unselectFirst);

}  // namespace brivv
