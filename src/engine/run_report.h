#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brivv {

// How an entry of a run ended. The names are the report's words: data, never translated.
enum class TOutcome { NotTried, Done, Present, Failed, Skipped, Cancelled };

const char* OutcomeName(TOutcome outcome);
std::optional<TOutcome> OutcomeFromName(std::string_view name);
// An entry that did not end done or present: one a retry downloads again.
inline bool Retryable(TOutcome outcome) {
  return outcome != TOutcome::Done && outcome != TOutcome::Present;
}

// One file entry of a download queue and what became of it.
struct TReportEntry {
  std::string Name;        // the entry's name in the file list
  std::string Address;     // the entry's address (a redirect does not change it)
  std::string LocalPath;   // where it arrived, or the name it was to take
  std::int64_t Bytes = 0;  // the file's size when done, else what had arrived
  TOutcome Outcome = TOutcome::NotTried;
  std::string Reason;  // why it did not end done, in words for a person
  int Status = 0;      // the HTTP status of its last reply; 0 when none came
};

// One page a run retrieved (the address given, or a page of a link-following chain).
struct TReportPage {
  std::string Address;
  TOutcome Outcome = TOutcome::Done;
  std::string Reason;
  int Status = 0;
};

struct TReportTotals {
  std::size_t Entries = 0;
  std::size_t Done = 0;
  std::size_t Present = 0;
  std::size_t Failed = 0;
  std::size_t Skipped = 0;
  std::size_t Cancelled = 0;
  std::size_t NotTried = 0;
  std::int64_t Bytes = 0;  // of the files done

  // Entries that did not end done or present.
  std::size_t NotDownloaded() const { return Failed + Skipped + Cancelled + NotTried; }
};

TReportTotals TotalsOf(const std::vector<TReportEntry>& entries);

// A run's report as brivv-cli writes it to a file and reads it back for a retry.
struct TRunReportFile {
  static constexpr int kVersion = 1;
  int Version = kVersion;
  std::string Command;               // "get" or "follow"
  std::vector<std::string> Options;  // the options of the run, as on its command line
  std::string SaveTo;                // the save-to folder (absolute)
  std::vector<TReportPage> Pages;
  std::vector<TReportEntry> Entries;
  bool Cancelled = false;
};

// The report as a JSON document (with its totals), ending in a line feed.
std::string RunReportJson(const TRunReportFile& report);

// Reads a report written by RunReportJson. Anything else is refused with the reason: not JSON,
// another version, a field missing or of the wrong kind, an outcome that is no outcome, an
// address that is not http, https or ftp, a save-to folder that is not absolute, or a local
// path outside the save-to folder. The totals are not read: they follow from the entries.
bool ParseRunReport(std::string_view text, TRunReportFile& report, std::string& error);

// The entries as lines of text for a person (the window's Copy): outcome, status, address,
// local path and reason, TAB-separated, each field escaped as brivv-cli's TSV output escapes.
std::string RunReportText(const std::vector<TReportEntry>& entries);

}  // namespace brivv
