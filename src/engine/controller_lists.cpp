// The lists' counts and command states: RefreshLists, the Update*Commands and Show*Counts,
// the list clicks, the save-to directory's changes and DeselectAllFilesSBClick.
#include "base/translate.h"
#include "engine/controller.h"
#include "engine/dir_watch.h"
#include "saveto/save_to_dir.h"
#include "settings/brivv_ini.h"

namespace brivv {

void TBrivvController::RefreshLists() {
  UpdateFileCommands();
  UpdateLinkCommands();
  ShowFileCounts(true);
  ShowLinkCounts();
}

void TBrivvController::UpdateFileCommands() {
  const TFileCommands files = Lists.UpdateFileCommands();
  m_view.EnableGetSelectedFiles(files.GetSelected);
  m_view.EnableDeselectFiles(files.Deselect);
  m_view.EnableGetNewFiles(files.GetNew);
  m_view.EnableGetAllFiles(files.GetAll);
}

void TBrivvController::UpdateLinkCommands() {
  const TLinkCommands links = Lists.UpdateLinkCommands();
  m_view.EnableFollowAllLinks(links.FollowAll);
  m_view.EnableFollowSelectedLinks(links.FollowSelected);
}

void TBrivvController::ShowFileCounts(bool recount) {
  m_view.SetFileCountsCaption(Lists.FileCountsText(recount));
}

void TBrivvController::ShowLinkCounts() { m_view.SetLinkCountsCaption(Lists.LinkCountsText()); }

void TBrivvController::FileViewClick() {
  const bool any = Lists.FileView.SelectedCount() > 0;
  m_view.EnableGetSelectedFiles(any);
  m_view.EnableDeselectFiles(any);
  ShowFileCounts(false);
}

void TBrivvController::LinkViewClick() {
  m_view.EnableFollowSelectedLinks(Lists.LinkView.SelectedCount() > 0);
  ShowLinkCounts();
}

void TBrivvController::DirectoryListBoxChange() {
  m_dirWatch->Watch();
  Lists.RemarkFiles(m_settings, m_saveTo);
  RefreshListsOutsideQueue();
}

void TBrivvController::SaveLocationChosen() { RefreshListsOutsideQueue(); }

// The counts follow the save-to directory at once; the command states stay as the running
// queue set them until it ends.
void TBrivvController::RefreshListsOutsideQueue() {
  if (QueueRunning()) {
    ShowFileCounts(true);
    ShowLinkCounts();
  } else {
    RefreshLists();
  }
}

void TBrivvController::DeselectAllFilesSBClick() {
  if (Ask(TMessageKind::Confirmation, Translate("TBrivvController", "Deselected Files?"),
          TMessageButtons::OkCancel) != mrOk) {
    return;
  }
  Lists.FileView.DeselectAll();
  m_view.EnableDeselectFiles(false);
  m_view.EnableGetSelectedFiles(false);
  ShowFileCounts(false);
}

// The commands stay as a retrieval, queue or chain under way set them; the counts follow at once.
void TBrivvController::SaveToFilesChanged() {
  Lists.RemarkFiles(m_settings, m_saveTo);
  if (!QueueRunning() && !FollowingLinks && !AnySlotBusy()) {
    RefreshLists();
  } else {
    ShowFileCounts(true);
  }
}

}  // namespace brivv
