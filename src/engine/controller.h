#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/event_loop.h"
#include "engine/http.h"
#include "engine/message_queue.h"
#include "engine/run_report.h"
#include "engine/view.h"
#include "lists/lists_model.h"
#include "lists/page_extract.h"
#include "saveto/partial_file.h"
#include "settings/history_menu.h"
#include "settings/history_ring.h"

namespace brivv {

// The status bar's byte count in the user's language: "Bytes: done/total", or "Bytes: done" when
// total is -1 (not known); and its reading back, for brivv-cli's progress line (false when the
// text is no byte count).
std::string BytesStatusText(long long done, long long total);
bool ReadBytesStatusText(const std::string& text, long long* done, long long* total);
// The status text of a wait for a busy server ("Waiting n s (server busy)..."), and whether a
// status text is one.
std::string ServerBusyText(long long seconds);
bool IsServerBusyText(const std::string& text);

class TBrivvIni;
class TDirWatch;
class TEventLoop;
class TSaveToDir;

// Limits that keep outside input from exhausting the machine or looping forever.
struct TControllerLimits {
  std::size_t PageBodyCap = std::size_t{256} << 20;  // a page body larger than this is refused
  int RedirectRetryCap = 20;  // document-pass redirects of one file in a row before giving up
};

// A transfer that did not end as asked, and why, in words for a person.
struct TFailure {
  std::string Address;
  std::string Reason;
};

// What a run did, for front ends that report an outcome (the terminal's exit status) and tests.
struct TRunReport {
  std::vector<std::string> Downloaded;    // local paths of files that arrived complete
  std::vector<TFailure> FailedDownloads;  // files that did not: failed, skipped or cancelled
  std::vector<TFailure> FailedPages;      // pages that failed, timed out or ended with another code
  std::vector<TReportPage> Pages;         // every page retrieved, in order, and how it ended
  int LastPageCode = 0;
  int Errors = 0;  // transfers ended by a component error
  bool Cancelled = false;
};

// The file download in flight. It is written under a temporary name beside its final one
// (PartialFilePath, "name.ext.part", created by the document pass) and takes FinalPath only when
// the reply was 200 and every byte arrived, so a file under its final name is always complete.
//
// A partial file an earlier download of the same entry kept (KeptPartialPath, its record naming
// this address and final name) is continued: the document pass asks for the bytes behind it and
// appends them only when the server sends exactly the rest of the same file; otherwise the file
// is emptied and fetched whole.
struct TFileTransfer {
  std::string Address;  // the entry's address (kept across redirects)
  std::string FinalPath;
  std::string PartialFilePath;  // empty until created, and again once removed or given up
  bool Completed = false;
  bool Failed = false;             // already in the report
  std::string KeptPartialPath;     // a kept partial file of this entry, until the document pass
  TPartialRecord Record;           // its record, or the one of this download's reply
  bool RecordOnFile = false;       // the partial file carries a record (removed when complete)
  bool RecordDue = false;          // Record is to be written once the partial file is kept
  std::int64_t AnnouncedSize = 0;  // the size the header pass announced, 0 when none
  std::int64_t BytesArrived = 0;   // the file's bytes on disk as last told (for the report)
  std::int64_t ResumeFrom = 0;     // bytes the partial file held when the rest was asked for
  bool Resumed = false;            // the server sends the rest: it is appended
  // The partial file is one the user chose to keep earlier (continued, or emptied to be fetched
  // whole): whatever becomes of this download, it stays.
  bool ContinuesKeptFile = false;
  bool StartingOver = false;  // the rest was refused: the file is fetched whole
};

// A page of a link-following chain fetched ahead of its turn. Its transfer changes nothing the
// user sees; what it brings is held until the chain reaches its address, and then the page is
// shown, recorded and extracted as if it had been fetched right then.
struct TPageAhead {
  enum class TEnd { Running, Reply, Error, Skipped };
  bool Ahead = false;      // the slot carries such a page
  std::string Address;     // the chain's address for it (as the address box will hold it)
  std::string RequestUrl;  // the address its header pass asked for (status panel 2)
  std::string Body;        // its body so far
  std::string HeaderInfo;  // its document pass's headers, to show first ("Show header info")
  TEnd End = TEnd::Running;
  std::string Error;  // the component's error, for TEnd::Error
};

// One place where a transfer runs: an HTTP component of its own (it keeps its connection alive
// between requests) and the state of the retrieval it carries out. A download queue runs up to
// "Downloads at once" of them side by side on the event loop, and a link-following chain fetches
// as many of its next pages; everything else uses the first.
struct TTransferSlot {
  int Index = 0;
  THTTP* HTTP = nullptr;
  std::unique_ptr<THTTP> OwnHTTP;  // every slot's but the first, whose component is HTTP1
  TFileTransfer Transfer;
  std::string TargetAddress;
  long Row = -1;              // the file-list row it downloads; -1 outside a queue
  bool FileDownload = false;  // a file download, not a page
  bool Active = false;        // a retrieval is assigned to it (from its header pass to its end)
  TPageAhead Page;
  // The request under way is a file's header pass and, unless its reply says otherwise, its
  // document pass too (several downloads at once).
  bool HeaderPassInDocument = false;
  int RedirectRetries = 0;
  int BusyRetries = 0;  // tries again after a busy server's Retry-After
  // A request held back (the host's pause, a busy server's Retry-After) and its timer.
  bool Waiting = false;
  bool HostCleared = false;  // the held request may go now
  std::function<void()> PendingStart;
  TEventLoop::TimerId WaitTimer = 0;
  // The last challenge answered during this retrieval (header pass and document pass of one
  // address): its realm and the origin of the request that carried it.
  std::string ChallengeRealm;
  std::string ChallengeOrigin;
};

// The file entries of the download queue under way, or of the last one, and what became of each:
// the entries selected when it started and, with Get New, those of checked types it found
// present. A queue that stops leaves the entries it did not start "not tried".
struct TBatchReport {
  std::vector<TReportEntry> Entries;
  bool Open = false;  // the queue is under way
};

// The retrieval engine: owns what the main window owns in the original design (the HTTP
// component, the engine state, the two lists, the URL list and the history ring) and carries
// its handlers by their names. A window, the terminal front end and tests drive it through
// these methods and see it through TBrivvView.
class TBrivvController {
 public:
  TBrivvController(TEventLoop& loop, TBrivvIni& settings, TSaveToDir& saveTo, TBrivvView& view,
                   TControllerLimits limits = {});
  ~TBrivvController();
  TBrivvController(const TBrivvController&) = delete;
  TBrivvController& operator=(const TBrivvController&) = delete;

  // Start-up: address list from the settings, initial engine state, time-out reports, and
  // every list command disabled.
  void FormCreate();
  // Exit: the address list and the address box's text go back into the settings; the text only
  // when it is not the address the settings gave at the start, so that one another program
  // saved meanwhile stays.
  void StoreUrlsInSettings();
  // After a save while running: addresses that other programs added to the store (and the save
  // brought into the settings) join the end of the list, so the history's positions stay and
  // the save at exit keeps them.
  void TakeNewUrlsFromSettings();

  // Commands.
  void GoButtonClick();
  void GetNewFilesSBClick();
  void GetSelectedFilesSBClick();
  void GetAllFilesSBClick();
  void FileViewDblClick();
  void FollowSelectedLinksSBClick();
  void FollowAllLinksSBClick();
  void LinkViewDblClick();
  // Downloads these entries again as a queue (the window's Retry Failed, brivv-cli's retry):
  // each joins the file list unless it is there, and exactly they end up selected.
  void RetryEntries(const std::vector<TReportEntry>& entries);
  void CancelBtnClick();
  // The program is closing without the user at the window (a signal: logout, kill, shutdown).
  // BeginExit answers every later question unseen; CancelForExit then stops every transfer as
  // Cancel does, removing each partial file the user did not choose to keep.
  void BeginExit() { m_exiting = true; }
  void CancelForExit();
  // A handler of the controller is running (it may be waiting on a modal question).
  bool HandlerRunning() const { return Messages.HandlerRunning(); }
  void FileViewClick();
  void LinkViewClick();
  void HistoryBackSBClick();
  void HistoryForwardSBClick();
  // A numbered History menu entry or the History dialog chose this ring position: it becomes
  // current and Go retrieves its address.
  void HistoryMenuClick(int ringPosition);
  // Clear History and Clear All URLs, each after its confirmation.
  void MIClearHistoryClick();
  void SpeedButton1Click();
  // The save-to directory changed (another directory, or files in it): re-mark the files.
  void DirectoryListBoxChange();
  // Sa&ve To chose a directory: counts and, outside a running queue, commands follow.
  void SaveLocationChosen();
  // Deselect: asks, then clears the file list's selection.
  void DeselectAllFilesSBClick();
  // Another program added or removed files there (seen by the directory watch): the marks and
  // counts follow; the commands too unless a queue or chain is running.
  void SaveToFilesChanged();

  // Component events.
  void HTTP1DocOutput(const TDocOutput& doc);
  void HTTP1Busy(bool isBusy);
  void HTTP1Error(const std::string& description);
  void HTTP1Timeout(int event, bool& Continue);
  void HTTP1Cancel();

  // Routines.
  void DownloadFile(const std::string& address);
  // The same on a given transfer slot (0 .. DownloadsAtOnce - 1).
  void DownloadFile(const std::string& address, int slot);
  void ExtractPage(const std::string& body);
  void RefreshLists();
  // The command groups that depend on the file list / the link list, from the lists.
  void UpdateFileCommands();
  void UpdateLinkCommands();
  void ShowFileCounts(bool recount);
  void ShowLinkCounts();
  void StartProgress(const TEntryList& list);
  void ShowProgress(const TEntryList& list);
  void MinimizeForWork();
  static long ProgressPercent(long position, long maximum);
  void DoneActions();
  // The file rows being downloaded now carry their Running mark, and only they; with several
  // files at once the status bar's address is the file the label names.
  void ShowRunningFiles();
  void AnswerChallenge(const std::string& value);
  void UpdateHistoryCommands();
  void ClearHistory();
  void PostMessage(int msg, std::string param = {});

  // The cookies file of the settings (CookiesFile) goes into the jar that every transfer
  // shares, when it was not read yet or has changed on disk since (its cookies then replace
  // those of the same name, domain and path); naming another file, or none, empties the jar
  // first. Lines that are not cookies are skipped, and one warning names them by number.
  // Fails when the file cannot be read; *reread says whether it was looked at anew (a failure
  // of a file unchanged since is not reported twice). Every request calls it.
  Status LoadCookies(bool* reread = nullptr);
  // Writes the jar to path as a cookies file: only the cookies not yet expired, mode 0600,
  // the old file (or symbolic link) replaced whole by a rename.
  Status SaveCookies(const std::string& path) const;

  // True when no transfer is in flight and no posted step is waiting.
  bool Idle() const;
  // A download queue or a link-following chain is under way (its position is set).
  bool QueueRunning() const { return QueueIndex != -1; }

  static std::string ParseRealm(const std::string& value);
  static std::string ErrorMessageText(const std::string& description);

  // State, public as the window's fields were, so views and tests can read it.
  THTTP HTTP1;
  TListsModel Lists;
  TExtractState Extract;
  std::vector<std::string> UrlList;
  THistoryRing History;
  THistoryMenu HistoryMenu;
  std::string CurrentHost;
  bool FileDownload = false;
  bool FollowingLinks = false;
  // The last challenge answered (by any transfer): its realm and the origin of the request that
  // carried it. Empty at the start of each retrieval.
  std::string ChallengeRealm;
  std::string ChallengeOrigin;
  long QueueIndex = -1;
  std::string PageBody;
  // Off for a front end that never shows the page text: extraction skips building it.
  bool BuildPageText = true;
  // A kept partial file of an entry is continued; off, it is emptied and fetched whole.
  bool ResumePartialFiles = true;
  // What becomes of the partial file of a download that fails (connection lost, server gone).
  // A partial file kept before this run stays whatever this says.
  enum class TKeepPartial {
    kNever,            // removed, as any failed download's file
    kWhenContinuable,  // kept when it can be continued later (the window's way)
    kAlways,           // kept; without a validator it is fetched whole next time
  };
  TKeepPartial KeepPartialOnFailure = TKeepPartial::kWhenContinuable;
  // Any certificate is accepted, for this run only (never stored).
  bool InsecureTls = false;
  // Cookies are taken and sent also when the settings name no cookies file: the jar starts
  // empty and keeps what servers set (to be saved at the end, SaveCookies).
  bool CookiesWanted = false;
  int ProgressMin = 0;
  int ProgressMax = 100;
  int ProgressPosition = 0;
  TRunReport Report;
  TBatchReport Batch;
  TMessageQueue Messages;

  TBrivvIni& Settings() { return m_settings; }
  // The transfer slots made so far (the first always exists).
  std::size_t SlotCount() const { return m_slots.size(); }
  const TTransferSlot& Slot(std::size_t i) const { return *m_slots[i]; }
  TSaveToDir& SaveTo() { return m_saveTo; }

 private:
  void Dispatch(const TPostedMessage& message);
  // Makes the slots a queue of the given width needs, each set up as the first.
  void PrepareSlots(int count);
  // "Downloads at once", within its bounds.
  int DownloadsAtOnce() const;
  // How the component checks certificates: the settings' CA file and folder, and this run's
  // InsecureTls.
  THTTP::TTlsOptions TlsOptions() const;
  // Before each request of the current slot: certificates, cookies (the file read again when
  // it changed) and the rate limit, from the settings and this run's options.
  void ApplyTransferOptions();
  void EndPageRetrieval();
  void EndInterruptedWork();
  void ConnectSlot(TTransferSlot& slot);
  // The slot whose event or posted step is being handled.
  THTTP& Http() { return *m_slot->HTTP; }
  TFileTransfer& Transfer() { return m_slot->Transfer; }
  bool AnySlotBusy() const;
  bool OtherSlotBusy() const;
  void AbortAllTransfers();
  void AvoidNamesInFlight(const std::string& address);
  void HeaderPass();
  bool WaitForHost(void (TBrivvController::*step)());
  void StartLater(std::chrono::milliseconds delay, std::function<void()> start);
  void StopWaiting(TTransferSlot& slot);
  bool RetryWhenServerAllows(const TDocOutput& doc);
  bool AnySlotActive() const;
  void PostSlotMessage(int msg);
  // `chainStep`: the link-following chain goes on with its next page, which may have been
  // fetched ahead; otherwise every transfer, and every page fetched ahead, is given up.
  void Go(bool chainStep = false);
  // The chain's next pages after the current one, up to one per slot, start ahead of their turn.
  void FetchPagesAhead();
  void StartPageAhead(TTransferSlot& slot, const std::string& address);
  // Ends a page fetched ahead, or all of them; what they brought is dropped.
  void DropPageAhead(TTransferSlot& slot);
  void DropPagesAhead();
  // The chain has reached a page fetched ahead on the current slot: what it has brought so far
  // is shown, and its end, when it came, is handled now.
  void TakeUpPageAhead();
  // The body of the page the current slot retrieves.
  std::string& PageBodyOfSlot() { return m_slot->Page.Ahead ? m_slot->Page.Body : PageBody; }
  void ResetProgressDisplay();
  void RefreshListsOutsideQueue();
  TModalResult Ask(TMessageKind kind, const std::string& text, TMessageButtons buttons);
  // The error box of a failed transfer (Ask for an error, with the description apart).
  TModalResult AskError(const std::string& description);
  void DocumentPass();
  void ForgetChallenge();
  static std::string LoginKey(const std::string& origin, const std::string& realm);
  // The current slot's last challenge names a login declined or refused during this command.
  bool LoginSettled() const;
  void HistoryStep(bool forward);
  void NextFile();
  void MarkFileArrived();
  void NextLink();
  void RetryFile();
  void RemoveFile(const std::string& path);
  void EndOfTransfer(const TDocOutput& doc);
  void FollowReplyHeaders(const THeaderList& headers);
  bool HeaderPassEndsInDocument(const TDocOutput& doc);
  void EndHeaderPassInDocument();
  bool AppendPageData(const TDocOutput& doc);
  void PageAheadOutput(const TDocOutput& doc);
  bool CompleteFile(const TDocOutput& doc);
  void FailDownload(const std::string& reason, TOutcome outcome = TOutcome::Failed);
  void FailPage(const std::string& reason, TOutcome outcome = TOutcome::Failed);
  // The download queue's report: opened as a queue starts, each entry's end recorded as its
  // transfer ends, closed (and told to the view) once no file of it is under way.
  void OpenBatch(long onlyRow);
  TReportEntry* BatchEntryOfSlot();
  void RecordFileEnd(TOutcome outcome, const std::string& reason);
  void CloseBatchWhenOver();
  void CloseBatch();
  void DiscardPartialFile();
  void FindKeptPartialFile();
  bool OpenKeptPartialFile(int& fd, std::string& headers);
  bool NoteFileReply(const TDocOutput& doc);
  void StartFileOver();
  void AskToRemovePartialFile();
  void RecordKeptPartialFile();
  void SetProgressPosition(int position);
  void StopWithError(const std::string& description);
  // A failure or a cancel has stopped the download queue. With other slots' files still
  // running, the last of them to end closes it as the failure would have alone: `status` in
  // panel 0, the lists refreshed when `refresh`, and no done actions.
  void StopBatch(const std::string& status, bool refresh);
  void EndStoppedBatch();
  std::string FileNameInSaveTo(const std::string& path) const;
  // Whether the current slot's transfer may write the status bar's byte count and address.
  bool ShownInStatusBar() const;

  TEventLoop& m_loop;
  TBrivvIni& m_settings;
  std::string m_urlSelectedAtStart;
  TSaveToDir& m_saveTo;
  TBrivvView& m_view;
  TControllerLimits m_limits;
  std::unique_ptr<TDirWatch> m_dirWatch;
  std::vector<std::unique_ptr<TTransferSlot>> m_slots;
  TTransferSlot* m_slot = nullptr;
  int m_waitingSlots = 0;
  std::map<std::string, std::chrono::steady_clock::time_point> m_hostNextRequest;
  long m_queueCursor = -1;      // the last file-list row a queue has started
  bool m_batchStopped = false;  // the running queue failed or was cancelled (see StopBatch)
  bool m_stopRefresh = false;
  std::string m_stopStatus;
  bool m_exiting = false;       // closing on a signal: no question is shown
  bool m_startingOver = false;  // a refused resume aborts its request: no cancel clean-up
  std::string m_memoBuffer;     // the last page's text, reused for the next one
  // A chain's page was redirected at its document pass: the chain waits for the next page.
  bool m_chainAwaitsPage = false;
  // Logins (origin and realm, LoginKey) the user declined or the server refused during the
  // command under way, each with whether its 401 has been shown: one question and one box for
  // all the transfers of that origin and realm. A new command asks again.
  std::map<std::string, bool> m_settledLogins;
  std::vector<TEntryList::EntryId> m_runningFiles;  // file entries marked Running
  std::unordered_map<TEntryList::EntryId, std::size_t> m_batchIndex;  // entry -> Batch.Entries
  bool m_reportPresent = false;  // Get New: the queue's report names the files found present
  bool m_chainRunning = false;   // a link-following chain is under way (for its end's notice)
  std::size_t m_chainPagesFrom = 0;  // its first page in Report.Pages
  std::string m_shownAddress;  // the queue's file last named in the address panel
  // The cookies file last read into the jar, and how it was on disk then (LoadCookies).
  std::string m_cookiesPath;
  std::string m_cookiesStamp;
  Status m_cookiesStatus;
};

}  // namespace brivv
