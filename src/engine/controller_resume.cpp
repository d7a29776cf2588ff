// Partial files: finding and continuing a kept one, its record, starting over, completing,
// discarding, and the partial-file question.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <optional>

#include "engine/controller.h"
#include "engine/controller_internal.h"
#include "page/local_name.h"
#include "saveto/save_to_dir.h"
#include "settings/brivv_ini.h"

namespace brivv {

namespace {

// A download of at least this many bytes (or of an unannounced size) gets its record as soon as
// its reply headers arrive, so that even a process that dies mid-transfer leaves it resumable.
// A smaller one gets it only when its partial file is kept (a failure, a skip, a cancel): on
// many file systems every attribute written and removed again costs a synchronous metadata
// update, most of the time a small download takes. A small download cut short by a crash has
// no record and simply starts over next time, which is safe and cheap at this size.
constexpr std::int64_t kRecordAtFirstHeadersSize = std::int64_t{1} << 20;  // 1 MiB

}  // namespace

// The partial file an earlier download of this entry kept: under the entry's own name first,
// then under the numbered name a new download takes. Only a file of the user's own whose record
// names this address and that final name is ours to continue; any other is left alone, and the
// download writes under another temporary name.
void TBrivvController::FindKeptPartialFile() {
  auto tryName = [this](const std::string& finalPath) {
    const std::string partial = PartialPathFor(finalPath);
    struct stat st {};
    if (::lstat(partial.c_str(), &st) != 0 || !OwnPartialFile(st)) return false;
    std::optional<TPartialRecord> record = ReadPartialRecord(partial);
    if (!record || record->Address != Transfer().Address ||
        record->FinalName != FileNameInSaveTo(finalPath)) {
      return false;
    }
    Transfer().KeptPartialPath = partial;
    Transfer().Record = std::move(*record);
    return true;
  };
  if (tryName(Transfer().FinalPath)) return;
  const std::string unnumbered = Transfer().FinalPath;
  MakeUniqueName(Transfer().FinalPath, m_settings.OverwriteFile);
  if (Transfer().FinalPath != unnumbered) tryName(Transfer().FinalPath);
}

// Opens the kept partial file for the document pass: to continue it (ResumeFrom and the
// If-Range header set) when it can be, else emptied to be written from the start. False when
// there is none (any more), or when what is there now is not the user's own file: it is left
// as it is.
bool TBrivvController::OpenKeptPartialFile(int& fd, std::string& headers) {
  if (Transfer().KeptPartialPath.empty()) return false;
  const std::string path = std::move(Transfer().KeptPartialPath);
  Transfer().KeptPartialPath.clear();
  // Non-blocking: a FIFO put there meanwhile must not hold the open.
  const int f = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK);
  if (f < 0) return false;
  struct stat st {};
  if (::fstat(f, &st) != 0 || !OwnPartialFile(st)) {
    ::close(f);
    return false;
  }
  ::fcntl(f, F_SETFL, ::fcntl(f, F_GETFL) & ~O_NONBLOCK);
  const bool ftp = IsFtpAddress(m_slot->TargetAddress);
  const std::int64_t have = st.st_size;
  const std::int64_t total = Transfer().Record.TotalSize;
  bool resume = ResumePartialFiles && !Transfer().StartingOver && have > 0 &&
                (total == 0 || have < total) && Continuable(Transfer().Record, ftp);
  // FTP has no validator: the server's file must still have the recorded size.
  if (resume && ftp) resume = Transfer().AnnouncedSize == total;
  Transfer().ResumeFrom = 0;
  Transfer().RecordDue = false;
  Transfer().RecordOnFile = resume;  // the kept file's record stays until the file is complete
  Transfer().ContinuesKeptFile = true;
  if (resume) {
    Transfer().ResumeFrom = have;
    if (!ftp) headers = "If-Range: " + Transfer().Record.Validator;
  } else {
    RemovePartialRecord(path);
    if (::ftruncate(f, 0) != 0) {
      ::close(f);
      return false;
    }
  }
  fd = f;
  Transfer().PartialFilePath = path;
  return true;
}

// The reply headers of a file's document pass. A fresh file gets its record (what it is and
// where it came from), so that it can be continued if it does not finish: written now when the
// file is large or of unknown size, else when the partial file is kept. A resumed one is
// judged by its range. True when the headers are to be acted on further.
bool TBrivvController::NoteFileReply(const TDocOutput& doc) {
  if (!m_slot->FileDownload || Http().Method != kMethodGet || Transfer().PartialFilePath.empty())
    return true;
  const bool ftp = IsFtpAddress(m_slot->TargetAddress);
  const int code = Http().StatusCode();
  if (Transfer().ResumeFrom > 0) {
    const TResumeAnswer answer =
        ftp ? TResumeAnswer::kAppend
            : JudgeResumeReply({code, HeaderValue(doc.HeaderList, "Content-Range"),
                                HeaderValue(doc.HeaderList, "ETag"),
                                HeaderValue(doc.HeaderList, "Last-Modified")},
                               Transfer().ResumeFrom, Transfer().Record);
    switch (answer) {
      case TResumeAnswer::kAppend: {
        Transfer().Resumed = true;
        const std::string name =
            m_slot->Row >= 0 && static_cast<std::size_t>(m_slot->Row) < Lists.FileView.Count()
                ? Lists.FileView[static_cast<std::size_t>(m_slot->Row)].Caption
                : FileNameInSaveTo(Transfer().FinalPath);
        m_view.SetFileLabel(FillArgs(Translate("TBrivvController", "%1 (resumed at %2)"),
                                     {name, HumanSize(Transfer().ResumeFrom)}));
        return true;
      }
      case TResumeAnswer::kReplace:
        Transfer().ResumeFrom = 0;  // the component emptied the file: a fresh download
        break;
      case TResumeAnswer::kStartOver:
        StartFileOver();
        return false;
      case TResumeAnswer::kFailed:
        // The component leaves the kept file as it was; it stays for another time.
        Transfer().PartialFilePath.clear();
        return true;
    }
  }
  if (code != 200 && !ftp) return true;
  TPartialRecord record;
  record.Address = Transfer().Address;
  record.FinalName = FileNameInSaveTo(Transfer().FinalPath);
  if (!ftp) {
    record.Validator = ChooseValidator(HeaderValue(doc.HeaderList, "ETag"),
                                       HeaderValue(doc.HeaderList, "Last-Modified"),
                                       HeaderValue(doc.HeaderList, "Date"));
  }
  record.TotalSize = doc.BytesTotal;
  Transfer().Record = record;
  // A file that already carries a record (a kept one the server sent whole) gets the new one
  // now, so that no stale record outlives this reply.
  if (record.TotalSize == 0 || record.TotalSize >= kRecordAtFirstHeadersSize ||
      Transfer().RecordOnFile) {
    Transfer().RecordDue = false;
    Transfer().RecordOnFile =
        WritePartialRecord(Transfer().PartialFilePath, record) || Transfer().RecordOnFile;
  } else {
    Transfer().RecordDue = true;
  }
  return true;
}

// The partial file is kept for later: it gets the record its reply headers left due.
void TBrivvController::RecordKeptPartialFile() {
  if (!Transfer().RecordDue || Transfer().PartialFilePath.empty()) return;
  Transfer().RecordDue = false;
  Transfer().RecordOnFile = WritePartialRecord(Transfer().PartialFilePath, Transfer().Record);
}

// The server refused the rest (416, or another range): this request ends unseen and the next
// document pass fetches the whole file into the same, emptied, partial file.
void TBrivvController::StartFileOver() {
  Transfer().StartingOver = true;
  Transfer().ResumeFrom = 0;
  Transfer().KeptPartialPath = std::move(Transfer().PartialFilePath);
  Transfer().PartialFilePath.clear();
  m_startingOver = true;
  Http().AbortTransfer();
  m_startingOver = false;
  PostSlotMessage(WM_DOCUMENTPASS);
}

// The reply was 200: the complete file takes its final name. A name taken meanwhile by another
// program gets the next number; an old file is replaced (only now) when overwriting is on.
bool TBrivvController::CompleteFile(const TDocOutput& doc) {
  std::string description;
  struct stat st {};
  const std::int64_t whole = Transfer().Record.TotalSize;
  if (doc.BytesTotal > 0 && doc.BytesDone != doc.BytesTotal) {
    description = "\"" + Transfer().PartialFilePath + "\" ended after " +
                  std::to_string(doc.BytesDone) + " of " + std::to_string(doc.BytesTotal) +
                  " bytes";
  } else if (Transfer().Resumed && whole > 0 &&
             (::stat(Transfer().PartialFilePath.c_str(), &st) != 0 || st.st_size != whole)) {
    description = "\"" + Transfer().PartialFilePath + "\" was continued but does not hold the " +
                  std::to_string(whole) + " bytes of the file";
  } else {
    if (Transfer().RecordOnFile) RemovePartialRecord(Transfer().PartialFilePath);
    GiveFinalMode(Transfer().PartialFilePath);
    std::string finalPath = Transfer().FinalPath;
    const Status taken =
        TakeFinalName(Transfer().PartialFilePath, finalPath, m_settings.OverwriteFile);
    if (taken.ok()) {
      m_saveTo.NoteFileRemoved(FileNameInSaveTo(Transfer().PartialFilePath));
      m_saveTo.NoteFileAdded(FileNameInSaveTo(finalPath));
      Transfer().FinalPath = finalPath;
      Transfer().PartialFilePath.clear();
      Transfer().Completed = true;
      Report.Downloaded.push_back(finalPath);
      RecordFileEnd(TOutcome::Done, "");
      return true;
    }
    description = taken.error();
  }
  FailDownload(description);
  DiscardPartialFile();
  StopWithError(description);
  return false;
}

void TBrivvController::DiscardPartialFile() {
  if (Transfer().PartialFilePath.empty()) return;
  if (::unlink(Transfer().PartialFilePath.c_str()) == 0) {
    m_saveTo.NoteFileRemoved(FileNameInSaveTo(Transfer().PartialFilePath));
  }
  Transfer().PartialFilePath.clear();
}

// The partial-file question about the temporary file; Yes removes it (posted, so the file is
// closed first), No keeps it under its temporary name. Either way this transfer is done with it.
// A partial file the user kept earlier is not asked about: it stays, with what arrived now, for
// its next try, so that no answer given for this run loses the bytes kept before.
void TBrivvController::AskToRemovePartialFile() {
  if (Transfer().PartialFilePath.empty()) return;
  if (Transfer().ContinuesKeptFile) {
    RecordKeptPartialFile();
    Transfer().PartialFilePath.clear();
    Lists.RemarkFiles(m_settings, m_saveTo);
    return;
  }
  const std::string question = FillArgs(
      Translate("TBrivvController", "Remove Partial File: \"%1\"?"), {Transfer().PartialFilePath});
  const TModalResult answer =
      m_exiting ? mrNone : Ask(TMessageKind::Confirmation, question, TMessageButtons::YesNo);
  if (m_exiting) {
    // Nobody answered (or the exit closed the question): the file goes now (no later turn of
    // the loop would run a posted removal).
    DiscardPartialFile();
    return;
  }
  if (answer == mrYes) {
    PostMessage(WM_REMOVEFILE, Transfer().PartialFilePath);
  } else {
    RecordKeptPartialFile();
  }
  Transfer().PartialFilePath.clear();
}

}  // namespace brivv
