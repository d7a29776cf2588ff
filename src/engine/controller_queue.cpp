// The download queue and the link-following chain: the Get and Follow commands, DownloadFile,
// NextFile, NextLink, RetryFile, RemoveFile, progress and DoneActions.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include "base/text.h"
#include "engine/controller.h"
#include "engine/controller_internal.h"
#include "lists/file_types.h"
#include "page/local_name.h"
#include "page/url.h"
#include "saveto/save_to_dir.h"
#include "settings/brivv_ini.h"

namespace brivv {

std::string TBrivvController::FileNameInSaveTo(const std::string& path) const {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void TBrivvController::DownloadFile(const std::string& address) {
  if (Http().BusyFlag()) Http().AbortTransfer();
  m_slot->TargetAddress = address;
  Transfer() = {};
  Transfer().Address = address;
  Transfer().FinalPath = LocalPathFor(m_saveTo.Path(), address);
  m_slot->FileDownload = true;
  m_slot->Active = true;
  FindKeptPartialFile();  // makes the name unique unless a kept partial file names it
  if (Transfer().KeptPartialPath.empty()) AvoidNamesInFlight(address);
  ForgetChallenge();
  // Several at once: a new file's header pass is the start of its document pass (see
  // HeaderPassEndsInDocument). A kept partial file and FTP take both passes as ever.
  m_slot->HeaderPassInDocument =
      DownloadsAtOnce() > 1 && Transfer().KeptPartialPath.empty() && !IsFtpAddress(address);
  if (m_slot->HeaderPassInDocument) {
    Http().Method = kMethodGet;
    DocumentPass();
  } else {
    HeaderPass();
  }
}

// With several downloads at once, a new file is asked for with one GET, whose reply headers are
// looked at first: a reply that a header pass would act on (a "Location" to follow, a challenge
// to answer) was the header pass: its body is not the file, the partial file goes and the
// document pass follows as after a header pass. Any other reply is the document pass itself.
// This saves each file a round trip, and with it half the waiting on a distant server. True
// when the reply was the header pass.
bool TBrivvController::HeaderPassEndsInDocument(const TDocOutput& doc) {
  m_slot->HeaderPassInDocument = false;
  const THeaderList& headers = doc.HeaderList;
  const bool moved = !HeaderValue(headers, "Location").empty();
  if (!moved && HeaderValue(headers, "WWW-Authenticate").empty()) return false;
  FollowReplyHeaders(headers);
  // A login declined or refused: nothing would be sent again, so this reply is the last.
  if (!moved && LoginSettled()) return false;
  m_startingOver = true;  // an end unseen: no cancel clean-up
  Http().AbortTransfer();
  m_startingOver = false;
  DiscardPartialFile();
  Http().Method = kMethodGet;
  PostSlotMessage(WM_DOCUMENTPASS);
  return true;
}

// A file's request that ends before its reply headers came was still its header pass: the
// empty partial file goes without a word, as a header pass leaves none.
void TBrivvController::EndHeaderPassInDocument() {
  if (!m_slot->FileDownload || !m_slot->HeaderPassInDocument) return;
  m_slot->HeaderPassInDocument = false;
  DiscardPartialFile();
}

void TBrivvController::DownloadFile(const std::string& address, int slot) {
  TSlotScope current(m_slot, m_slots.at(static_cast<std::size_t>(slot)).get());
  DownloadFile(address);
}

// Downloads running side by side never share a name: one whose name another running download
// has chosen is numbered on after the highest number on the disk or in flight, in the order the
// queue starts them, so that several at once name files as one at a time does.
void TBrivvController::AvoidNamesInFlight(const std::string& address) {
  auto held = [this](const std::string& path) {
    for (const auto& slot : m_slots) {
      if (slot.get() != m_slot && slot->Active && slot->FileDownload &&
          slot->Transfer.FinalPath == path) {
        return true;
      }
    }
    return false;
  };
  if (!held(Transfer().FinalPath)) return;
  const std::string base = LocalPathFor(m_saveTo.Path(), address);
  const std::size_t slash = base.rfind('/');
  const std::string dir = slash == std::string::npos ? std::string() : base.substr(0, slash + 1);
  const NameParts parts = SplitForNumbering(std::string_view(base).substr(dir.size()));
  // The number of a name "Stem-<digits>Extension" in the directory, 0 for any other name.
  auto numberOf = [&](const std::string& path) -> std::uint64_t {
    if (path.size() <= dir.size() || path.compare(0, dir.size(), dir) != 0) return 0;
    const std::string_view name = std::string_view(path).substr(dir.size());
    const std::size_t from = parts.Stem.size() + 1;
    if (name.size() <= from + parts.Extension.size() || !name.starts_with(parts.Stem) ||
        name[parts.Stem.size()] != '-' || !name.ends_with(parts.Extension)) {
      return 0;
    }
    const std::string_view digits = name.substr(from, name.size() - from - parts.Extension.size());
    if (digits.size() > 18) return 0;
    std::uint64_t value = 0;
    for (char c : digits) {
      if (c < '0' || c > '9') return 0;
      value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value;
  };
  // The name one at a time would take, were the held name on the disk already.
  std::string onDisk = base;
  NumberName(onDisk);
  std::uint64_t number = std::max<std::uint64_t>(numberOf(onDisk), 1);
  for (const auto& slot : m_slots) {
    if (slot.get() != m_slot && slot->Active && slot->FileDownload) {
      number = std::max(number, numberOf(slot->Transfer.FinalPath) + 1);
    }
  }
  for (;; ++number) {
    std::string candidate = dir + NumberedName(parts.Stem, number, parts.Extension);
    struct stat st {};
    if (!held(candidate) && ::lstat(candidate.c_str(), &st) != 0) {
      Transfer().FinalPath = std::move(candidate);
      return;
    }
  }
}

// A download ends the page being retrieved (and with it a chain) and the pages fetched ahead.
void TBrivvController::EndPageRetrieval() {
  DropPagesAhead();
  for (const auto& slot : m_slots) {
    if (slot->Active && !slot->FileDownload) slot->HTTP->AbortTransfer();
  }
}

// A new command ends whatever queue or chain it interrupts, also one that no transfer of its own
// ends (stopped by an error, or between two steps): a later Skip or posted step finds no position
// to go on from. Logins declined or refused meanwhile are asked for again.
void TBrivvController::EndInterruptedWork() {
  m_chainRunning = false;
  QueueIndex = -1;
  m_queueCursor = -1;
  FollowingLinks = false;
  m_chainAwaitsPage = false;
  m_settledLogins.clear();
}

void TBrivvController::GetSelectedFilesSBClick() {
  TMessageQueue::HandlerScope scope(Messages);
  m_view.EnableGetSelectedFiles(false);
  m_view.EnableGetAllFiles(false);
  m_view.EnableGetNewFiles(false);
  m_view.EnableDeselectFiles(false);
  const long first = Lists.FileView.NextSelected(-1);
  if (first < 0) {
    QueueIndex = -1;
    return;
  }
  EndInterruptedWork();
  QueueIndex = first;
  EndPageRetrieval();
  m_batchStopped = false;
  OpenBatch(-1);
  const int width = DownloadsAtOnce();
  PrepareSlots(width);
  StartProgress(Lists.FileView);
  // The first selected files start at once, one per slot; each slot that finishes takes the
  // next. The file label, and the status bar with it, name the one started last.
  m_queueCursor = QueueIndex;
  m_slots[0]->RedirectRetries = 0;
  m_slots[0]->BusyRetries = 0;
  m_slots[0]->Row = QueueIndex;
  DownloadFile(Lists.FileView[static_cast<std::size_t>(QueueIndex)].URL, 0);
  for (int i = 1; i < width; ++i) {
    const long next = Lists.FileView.NextSelected(m_queueCursor);
    if (next < 0) break;
    m_queueCursor = next;
    m_slots[i]->RedirectRetries = 0;
    m_slots[i]->BusyRetries = 0;
    m_slots[i]->Row = next;
    DownloadFile(Lists.FileView[static_cast<std::size_t>(next)].URL, i);
  }
  QueueIndex = m_queueCursor;
  ShowProgress(Lists.FileView);
  MinimizeForWork();
  CloseBatchWhenOver();
}

void TBrivvController::GetAllFilesSBClick() {
  TMessageQueue::HandlerScope scope(Messages);
  const bool any = Lists.SelectFilesOfType(tmChecked, m_settings, m_saveTo);
  ShowFileCounts(false);
  if (any) GetSelectedFilesSBClick();
}

void TBrivvController::GetNewFilesSBClick() {
  TMessageQueue::HandlerScope scope(Messages);
  const bool any = Lists.SelectFilesOfType(tmCheckedNew, m_settings, m_saveTo);
  ShowFileCounts(false);
  m_reportPresent = true;
  if (any) {
    GetSelectedFilesSBClick();
  } else {
    // Nothing to download: the report still tells what was found present, if anything.
    OpenBatch(-1);
    if (Batch.Entries.empty()) {
      Batch.Open = false;
    } else {
      CloseBatch();
    }
  }
  m_reportPresent = false;
}

void TBrivvController::FileViewDblClick() {
  TMessageQueue::HandlerScope scope(Messages);
  const long first = Lists.FileView.NextSelected(-1);
  if (first < 0) {
    m_slots.front()->FileDownload = false;
    return;
  }
  EndInterruptedWork();
  EndPageRetrieval();
  m_batchStopped = false;
  TSlotScope current(m_slot, m_slots.front().get());
  m_slot->RedirectRetries = 0;
  m_slot->BusyRetries = 0;
  m_slot->Row = first;  // marked present when its file arrives, as a queue's entries are
  ResetProgressDisplay();
  OpenBatch(first);
  DownloadFile(Lists.FileView[static_cast<std::size_t>(first)].URL);
  CloseBatchWhenOver();
}

void TBrivvController::RetryEntries(const std::vector<TReportEntry>& entries) {
  TMessageQueue::HandlerScope scope(Messages);
  TEntryList& files = Lists.FileView;
  std::vector<TEntryList::EntryId> ids;
  files.BeginUpdate();
  files.DeselectAll();
  for (const TReportEntry& e : entries) {
    if (!Retryable(e.Outcome)) continue;
    const std::string name = e.Name.empty() ? LocalFileName(e.Address) : e.Name;
    const TFileClass c = ClassifyFile(name, m_settings, m_saveTo);
    ids.push_back(
        files.FindOrAddEntry(name, e.Address, "", c.State == kNoFileState ? fsNew : c.State));
  }
  files.EndUpdate();
  for (const TEntryList::EntryId id : ids) files.SetSelected(files.RowOf(id), true);
  Lists.RemarkFiles(m_settings, m_saveTo);
  RefreshLists();
  GetSelectedFilesSBClick();
}

// The queue's report lists the entries it is to download (all selected ones, or the one of a
// double click) in list order, and with Get New the files of checked types found present.
void TBrivvController::OpenBatch(long onlyRow) {
  CloseBatch();  // a queue interrupted by this one ends here
  Batch = {};
  Batch.Open = true;
  m_batchIndex.clear();
  const TEntryList& files = Lists.FileView;
  for (std::size_t row = 0; row < files.Count(); ++row) {
    const TListEntry& e = files[row];
    const bool queued = onlyRow >= 0 ? static_cast<long>(row) == onlyRow : e.Selected;
    if (!queued && (onlyRow >= 0 || !m_reportPresent ||
                    !TestFileType(e.Caption, tmChecked, m_settings, m_saveTo))) {
      continue;
    }
    m_batchIndex[files.IdAt(row)] = Batch.Entries.size();
    TReportEntry entry;
    entry.Name = e.Caption;
    entry.Address = e.URL;
    entry.LocalPath = LocalPathFor(m_saveTo.Path(), e.URL);
    entry.Outcome = queued ? TOutcome::NotTried : TOutcome::Present;
    Batch.Entries.push_back(std::move(entry));
  }
}

TReportEntry* TBrivvController::BatchEntryOfSlot() {
  const long row = m_slot->Row;
  if (!Batch.Open || row < 0 || static_cast<std::size_t>(row) >= Lists.FileView.Count()) {
    return nullptr;
  }
  const auto it = m_batchIndex.find(Lists.FileView.IdAt(static_cast<std::size_t>(row)));
  return it == m_batchIndex.end() ? nullptr : &Batch.Entries[it->second];
}

// The end of the current slot's file: a later end of the same entry (a redirect's new try)
// replaces it.
void TBrivvController::RecordFileEnd(TOutcome outcome, const std::string& reason) {
  TReportEntry* entry = BatchEntryOfSlot();
  // A transfer a new queue interrupts is not the new queue's entry on the same slot.
  if (!entry || entry->Address != Transfer().Address) return;
  entry->Outcome = outcome;
  entry->Reason = reason;
  entry->Status = Http().StatusCode();
  if (!Transfer().FinalPath.empty()) entry->LocalPath = Transfer().FinalPath;
  entry->Bytes = Transfer().BytesArrived;
  if (outcome == TOutcome::Done) {
    struct stat st {};
    if (::stat(entry->LocalPath.c_str(), &st) == 0) entry->Bytes = st.st_size;
  }
}

// Closed when no file of the queue is under way any more, seen from the outermost handler only:
// between two files of a queue a nested handler may see no file running for a moment.
void TBrivvController::CloseBatchWhenOver() {
  if (!Batch.Open || Messages.HandlerDepth() > 1) return;
  for (const auto& slot : m_slots) {
    if (slot->Active && slot->FileDownload) return;
  }
  CloseBatch();
}

void TBrivvController::CloseBatch() {
  if (!Batch.Open) return;
  Batch.Open = false;
  m_batchIndex.clear();
  TBatchEnd end;
  end.Files = true;
  end.Totals = TotalsOf(Batch.Entries);
  m_view.BatchEnded(end);
}

// The current slot's download has ended (done or skipped): its entry is marked, and the slot
// takes the next selected file of a running queue.
void TBrivvController::NextFile() {
  m_view.RereadFilePane();
  m_slot->RedirectRetries = 0;
  m_slot->BusyRetries = 0;
  m_slot->Active = false;
  m_slot->Row = -1;
  if (QueueIndex != -1) {
    const long next = Lists.FileView.NextSelected(m_queueCursor);
    if (next != -1) {
      m_queueCursor = QueueIndex = next;
    } else {
      // No file left to start: the label names the one started last of those still running.
      QueueIndex = -1;
      for (const auto& slot : m_slots) {
        if (slot->Active && slot->Row >= 0 && slot->Row > QueueIndex) {
          QueueIndex = slot->Row;
        }
      }
    }
    ShowProgress(Lists.FileView);
    if (next != -1) {
      m_slot->Row = next;
      DownloadFile(Lists.FileView[static_cast<std::size_t>(next)].URL);
      return;
    }
  }
  if (!AnySlotActive()) {
    QueueIndex = -1;
    if (m_batchStopped) {
      EndStoppedBatch();
    } else {
      DoneActions();
    }
  }
}

// The current slot's file has arrived complete under its final name: its entry is present and
// done, however the download was started, also when a Cancel drops the step that follows. A
// skipped or failed file is not done: it stays selected and keeps its state.
void TBrivvController::MarkFileArrived() {
  const long row = m_slot->Row;
  if (row < 0 || static_cast<std::size_t>(row) >= Lists.FileView.Count()) return;
  Lists.MarkDownloaded(static_cast<std::size_t>(row));
  ShowFileCounts(false);
}

void TBrivvController::StopBatch(const std::string& status, bool refresh) {
  m_stopRefresh = (m_batchStopped && m_stopRefresh) || refresh;
  m_batchStopped = true;
  m_stopStatus = status;
}

// The last running file of a stopped queue has ended: the queue ends as its failure did.
void TBrivvController::EndStoppedBatch() {
  m_batchStopped = false;
  if (m_stopRefresh) RefreshLists();
  m_view.SetStatusText(0, m_stopStatus);
}

void TBrivvController::RetryFile() {
  if (m_slot->TargetAddress.empty()) return;
  const std::string entryAddress = Transfer().Address;
  DownloadFile(m_slot->TargetAddress);
  if (!entryAddress.empty()) Transfer().Address = entryAddress;
}

void TBrivvController::RemoveFile(const std::string& path) {
  if (path.empty()) return;
  if (::unlink(path.c_str()) == 0) {
    const std::size_t slash = path.rfind('/');
    if (slash != std::string::npos && path.substr(0, slash) == m_saveTo.Path()) {
      m_saveTo.NoteFileRemoved(path.substr(slash + 1));
      Lists.RemarkFiles(m_settings, m_saveTo);
    }
  }
  m_view.RereadFilePane();
}

void TBrivvController::FollowSelectedLinksSBClick() {
  TMessageQueue::HandlerScope scope(Messages);
  const long first = Lists.LinkView.NextSelected(-1);
  if (first == -1) {
    QueueIndex = -1;
    return;
  }
  EndInterruptedWork();
  QueueIndex = first;
  FollowingLinks = true;
  m_chainPagesFrom = Report.Pages.size();
  m_chainRunning = true;
  PrepareSlots(DownloadsAtOnce());
  StartProgress(Lists.LinkView);
  m_view.SetAddressText(Lists.LinkView[static_cast<std::size_t>(QueueIndex)].URL);
  ShowProgress(Lists.LinkView);
  DropPagesAhead();  // a chain started afresh takes up nothing of one before
  Go(true);
  MinimizeForWork();
}

void TBrivvController::FollowAllLinksSBClick() {
  TMessageQueue::HandlerScope scope(Messages);
  TEntryList& links = Lists.LinkView;
  for (std::size_t row = 0; row < links.Count(); ++row) {
    links.SetSelected(row, AsciiEqualNoCase(SplitURL(links[row].URL).Host, CurrentHost));
  }
  ShowLinkCounts();
  FollowSelectedLinksSBClick();
}

void TBrivvController::LinkViewDblClick() {
  TMessageQueue::HandlerScope scope(Messages);
  const long first = Lists.LinkView.NextSelected(-1);
  if (first < 0) return;
  m_view.SetAddressText(Lists.LinkView[static_cast<std::size_t>(first)].URL);
  GoButtonClick();
}

void TBrivvController::NextLink() {
  m_chainAwaitsPage = false;
  if (QueueIndex == -1) return;
  TEntryList& links = Lists.LinkView;
  if (static_cast<std::size_t>(QueueIndex) < links.Count()) {
    links.SetSelected(static_cast<std::size_t>(QueueIndex), false);
    ShowLinkCounts();
  }
  QueueIndex = links.NextSelected(QueueIndex);
  if (FollowingLinks && QueueIndex != -1) {
    m_view.SetAddressText(links[static_cast<std::size_t>(QueueIndex)].URL);
    Go(true);
    ShowProgress(links);
  } else {
    DropPagesAhead();
    DoneActions();
    FollowingLinks = false;
    ShowProgress(links);
    QueueIndex = -1;
  }
}

void TBrivvController::StartProgress(const TEntryList& list) {
  // Several files at once finish in rounds: the bar and the title count the files done from
  // nought, so they rise with the first file that ends.
  ProgressMin = &list == &Lists.FileView && DownloadsAtOnce() > 1 ? 0 : 1;
  ProgressMax = static_cast<int>(list.SelectedCount());
  ProgressPosition = ProgressMin;
  m_view.SetProgress(ProgressMin, ProgressMax, ProgressPosition);
}

void TBrivvController::SetProgressPosition(int position) {
  ProgressPosition = std::max(ProgressMin, std::min(position, ProgressMax));
  m_view.SetProgress(ProgressMin, ProgressMax, ProgressPosition);
}

void TBrivvController::ShowProgress(const TEntryList& list) {
  SetProgressPosition(ProgressMax - static_cast<int>(list.SelectedCount()));
  m_view.SetApplicationTitle(std::string(kAppTitle) + " - [" +
                             std::to_string(ProgressPercent(ProgressPosition, ProgressMax)) + "%]");
  if (QueueIndex == -1 || static_cast<std::size_t>(QueueIndex) >= list.Count()) {
    m_view.SetFileLabel(Translate("TBrivvController", "(Done)"));
  } else {
    m_view.SetFileLabel(list[static_cast<std::size_t>(QueueIndex)].Caption);
  }
  if (&list == &Lists.FileView) ShowRunningFiles();
}

// position / maximum * 100 rounded to the nearest whole number, halves to even, in integers:
// 23 of 40 is exactly 57.5 and gives 58, which a floating-point product would miss.
long TBrivvController::ProgressPercent(long position, long maximum) {
  if (maximum <= 0) return 0;
  const long long scaled = static_cast<long long>(position) * 100;
  long long q = scaled / maximum;
  const long long twice = 2 * (scaled % maximum);
  if (twice > maximum || (twice == maximum && q % 2 != 0)) ++q;
  return static_cast<long>(q);
}

void TBrivvController::MinimizeForWork() {
  if (m_settings.MinimizeWhenBrivving) m_view.MinimizeApplication();
}

void TBrivvController::DoneActions() {
  RefreshLists();
  m_view.SetStatusText(0, Translate("TBrivvController", "Done."));
  SetProgressPosition(ProgressMin);
  m_view.SetApplicationTitle(kAppTitle);
  if (m_settings.BarkWhenDone) {
    m_view.PlayBark();
  } else if (m_settings.PlaySoundWhenDone) {
    m_view.PlayWaveFile(m_settings.DoneSoundName);
  }
  // Told while the window is as the work left it (minimised, perhaps), before it is restored.
  if (Batch.Open) {
    CloseBatch();
  } else if (m_chainRunning) {
    m_chainRunning = false;
    TBatchEnd end;
    for (std::size_t i = m_chainPagesFrom; i < Report.Pages.size(); ++i) {
      ++end.Pages;
      if (Report.Pages[i].Outcome != TOutcome::Done) ++end.PagesFailed;
    }
    m_view.BatchEnded(end);
  }
  if (m_settings.RestoreWhenDone) m_view.RestoreApplication();
}

}  // namespace brivv
