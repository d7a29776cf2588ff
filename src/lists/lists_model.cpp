/*
 * Keeps the commands and count captions of both lists in step with their entries. Selection and
 * state changes go through TEntryList calls that notify the views, and RefreshLists gathers the
 * command flags and both captions in one call. NewCount is a cache beside the file list:
 * FileCountsText(true) recounts it, and MarkDownloaded lowers it between recounts.
 */
#include "lists/lists_model.h"

#include <cstdio>

#include "base/text.h"
#include "base/translate.h"
#include "saveto/save_to_dir.h"
#include "settings/brivv_ini.h"

namespace brivv {

bool TListsModel::SelectFilesOfType(TTestMode mode, const TBrivvIni& settings,
                                    const TSaveToDir& saveTo) {
  // The update keeps the whole pass to at most one notice, sent from EndUpdate, instead of one per
  // row; SelectedCount is read only after it closes.
  FileView.BeginUpdate();
  for (std::size_t row = 0; row < FileView.Count(); ++row) {
    FileView.SetSelected(row, TestFileType(FileView[row].Caption, mode, settings, saveTo));
  }
  FileView.EndUpdate();
  return FileView.SelectedCount() > 0;
}

void TListsModel::RemarkFiles(const TBrivvIni& settings, const TSaveToDir& saveTo) {
  // first starts past the end and last at 0, so first <= last holds only once a row changed. For
  // example, changes in rows 3 and 7 give one notice for rows 3..7, including the unchanged rows
  // between them.
  std::size_t first = FileView.Count();
  std::size_t last = 0;
  for (std::size_t row = 0; row < FileView.Count(); ++row) {
    TListEntry& e = FileView[row];
    const TFileClass c = ClassifyFile(e.Caption, settings, saveTo);
    if (c.State == kNoFileState || (c.State == e.State && c.Partial == e.Partial)) continue;
    e.State = c.State;
    e.Partial = c.Partial;
    if (row < first) first = row;
    last = row;
  }
  // In an empty list first and last are both 0; the Count test rules that case out.
  if (first <= last && first < FileView.Count()) FileView.NotifyRowsChanged(first, last);
}

std::string TListsModel::FileCountsText(bool recount) {
  if (recount) {
    NewCount = 0;
    for (std::size_t row = 0; row < FileView.Count(); ++row) {
      if (FileView[row].State == fsNew) ++NewCount;
    }
  }
  // MarkDownloaded can lower NewCount between recounts; a value pushed below 0 that way is shown
  // as 0.
  if (NewCount < 0) NewCount = 0;
  return FillArgs(Translate("TListsModel", "Files (Total: %1, Selected: %2, New: %3):"),
                  {std::to_string(FileView.Count()), std::to_string(FileView.SelectedCount()),
                   std::to_string(NewCount)});
}

std::string TListsModel::LinkCountsText() const {
  return FillArgs(Translate("TListsModel", "Links (Total: %1, Selected: %2):"),
                  {std::to_string(LinkView.Count()), std::to_string(LinkView.SelectedCount())});
}

TFileCommands TListsModel::UpdateFileCommands() const {
  TFileCommands commands;
  // Both commands depend only on whether anything is selected.
  commands.GetSelected = commands.Deselect = FileView.SelectedCount() > 0;
  for (std::size_t row = 0; row < FileView.Count(); ++row) {
    const int state = FileView[row].State;
    if (state == fsNew) commands.GetNew = true;
    if (state == fsPresent) commands.GetAll = true;
    // Once both flags are set no further row can change the result, so the scan stops.
    if (commands.GetNew && commands.GetAll) break;
  }
  return commands;
}

TLinkCommands TListsModel::UpdateLinkCommands() const {
  return TLinkCommands{LinkView.Count() > 0, LinkView.SelectedCount() > 0};
}

TListsRefresh TListsModel::RefreshLists() {
  TListsRefresh refresh;
  refresh.File = UpdateFileCommands();
  refresh.Link = UpdateLinkCommands();
  refresh.FileCaption = FileCountsText(true);
  refresh.LinkCaption = LinkCountsText();
  return refresh;
}

bool TListsModel::MarkDownloaded(std::size_t row) {
  if (row >= FileView.Count()) return false;
  TListEntry& e = FileView[row];
  // Only an fsNew entry was counted in NewCount, so only it lowers the figure. The notice below
  // also brings SelectedCount up to date after Selected is cleared here.
  if (e.State == fsNew) --NewCount;
  e.State = fsPresent;
  e.Partial = false;
  e.Selected = false;
  FileView.NotifyRowsChanged(row, row);
  return true;
}

void TListsModel::ClearEntries() {
  LinkView.ClearEntries();
  FileView.ClearEntries();
  NewCount = 0;
}

void SelectMatching(TEntryList& list, std::string_view text, bool inCaption, bool inURL,
                    bool inDescription, bool unselectFirst) {
  // One update around both the deselection and the new selections, so the view gets a single
  // notice for the whole search.
  list.BeginUpdate();
  if (unselectFirst) list.DeselectAll();
  if (!text.empty()) {
    const auto contains = [text](const std::string& s) {
      return AsciiFindNoCase(s, text) != std::string_view::npos;
    };
    for (std::size_t row = 0; row < list.Count(); ++row) {
      const TListEntry& e = list[row];
      // Rows that are already selected (kept when unselectFirst is false) are skipped, so the
      // field tests run only for the others.
      if (e.Selected) continue;
      if ((inCaption && contains(e.Caption)) || (inURL && contains(e.URL)) ||
          (inDescription && contains(e.Description))) {
        list.SetSelected(row, true);
      }
    }
  }
  list.EndUpdate();
}

}  // namespace brivv
