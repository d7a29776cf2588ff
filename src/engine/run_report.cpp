/*
 * Writes a run's report as a JSON document and reads one back. Reading refuses, with a translated
 * reason, anything a run would not have written. Outcomes map to and from their report words
 * through one table, so writing and reading use the same names. ParseRunReport checks the members
 * in a fixed order and stops at the first refusal. Most checks go through TReportReader, which
 * stores the reason in the caller's error string and returns false, so each check can end parsing
 * in one return. Totals are written from TotalsOf but never read back, and RunReportText gives the
 * entries as tab-separated lines.
 */
#include "engine/run_report.h"

#include <limits>

#include "base/json.h"
#include "base/text.h"
#include "base/translate.h"

namespace brivv {
namespace {

// A reason in the user's language, its "%1".. filled in; each text is marked for the catalogues
// where it is written.
std::string Says(const char* text, std::initializer_list<std::string_view> args = {}) {
  // The text is looked up under "RunReport" before its arguments are filled, so a catalogue entry
  // matches the unfilled text with its "%1" markers.
  return FillArgs(Translate("RunReport", text), args);
}

struct TOutcomeWord {
  TOutcome Outcome;
  const char* Name;
};

// OutcomeName and OutcomeFromName both search this table, so a word added here is both written and
// accepted; the names must differ for the reverse lookup to give one outcome.
constexpr TOutcomeWord kOutcomes[] = {
    {TOutcome::NotTried, "not tried"}, {TOutcome::Done, "done"},
    {TOutcome::Present, "present"},    {TOutcome::Failed, "failed"},
    {TOutcome::Skipped, "skipped"},    {TOutcome::Cancelled, "cancelled"},
};

void AppendNumber(std::string& out, std::int64_t n) { out += std::to_string(n); }

// Reads the members of a report; each refusal names the field.
class TReportReader {
 public:
  // Keeps a reference to the caller's error string, which must outlive the reader; each Fail
  // overwrites what an earlier one stored.
  explicit TReportReader(std::string& error) : m_error(error) {}

  bool Fail(const std::string& why) {
    m_error = why;
    return false;
  }

  bool Text(const TJsonValue& object, const char* name, std::string& out, bool required = true) {
    const TJsonValue* v = object.Find(name);
    // A missing optional member leaves out untouched and succeeds, but a present one must still be
    // a string.
    if (!v)
      return !required ||
             Fail(Says(BRIVV_TRANSLATE_NOOP("RunReport", "\"%1\" is missing"), {name}));
    if (!v->IsString())
      return Fail(Says(BRIVV_TRANSLATE_NOOP("RunReport", "\"%1\" is not a string"), {name}));
    out = v->Text;
    return true;
  }

  bool Integer(const TJsonValue& object, const char* name, std::int64_t low, std::int64_t high,
               std::int64_t& out) {
    const TJsonValue* v = object.Find(name);
    if (!v) return Fail(Says(BRIVV_TRANSLATE_NOOP("RunReport", "\"%1\" is missing"), {name}));
    // A value outside the range stays in out on failure; callers return false at once and discard
    // it. Example: status 1000 with the range 0..999 is refused as "not a whole number from 0 to
    // 999".
    if (!v->AsInteger(out) || out < low || out > high) {
      return Fail(
          Says(BRIVV_TRANSLATE_NOOP("RunReport", "\"%1\" is not a whole number from %2 to %3"),
               {name, std::to_string(low), std::to_string(high)}));
    }
    return true;
  }

  bool Outcome(const TJsonValue& object, TOutcome& out) {
    std::string word;
    if (!Text(object, "outcome", word)) return false;
    const auto outcome = OutcomeFromName(word);
    if (!outcome)
      return Fail(
          Says(BRIVV_TRANSLATE_NOOP("RunReport", "\"outcome\" \"%1\" is not one of the outcomes"),
               {word}));
    out = *outcome;
    return true;
  }

  static bool FetchableAddress(std::string_view address) {
    for (const char* scheme : {"http://", "https://", "ftp://"}) {
      if (AsciiStartsWithNoCase(address, scheme) &&
          address.size() > std::string_view(scheme).size())
        return true;
    }
    return false;
  }

 private:
  std::string& m_error;
};

// A local path the report may name: a file directly in the save-to folder, as every download
// is written. Anything else is a report that was not written by a run.
bool InSaveTo(std::string_view path, std::string_view saveTo) {
  std::string dir(saveTo);
  // "/srv/dl" and "/srv/dl/" both give the prefix "/srv/dl/". With it, "/srv/dl/a.zip" passes,
  // while "/srv/dl/", "/srv/dl/sub/a.zip" and "/srv/dlx/a.zip" fail.
  if (dir.empty() || dir.back() != '/') dir += '/';
  if (path.size() <= dir.size() || path.substr(0, dir.size()) != dir) return false;
  const std::string_view name = path.substr(dir.size());
  // "." and ".." would name the folder or its parent rather than a file in it.
  return name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

}  // namespace

const char* OutcomeName(TOutcome outcome) {
  for (const TOutcomeWord& w : kOutcomes) {
    if (w.Outcome == outcome) return w.Name;
  }
  // A value matching no row is written as "not tried".
  return "not tried";
}

std::optional<TOutcome> OutcomeFromName(std::string_view name) {
  for (const TOutcomeWord& w : kOutcomes) {
    // The match is exact and case-sensitive, so "Done" is no outcome.
    if (name == w.Name) return w.Outcome;
  }
  return std::nullopt;
}

TReportTotals TotalsOf(const std::vector<TReportEntry>& entries) {
  TReportTotals t;
  t.Entries = entries.size();
  for (const TReportEntry& e : entries) {
    switch (e.Outcome) {
      case TOutcome::Done:
        ++t.Done;
        // Only done entries add to Bytes; what arrived for a failed or cancelled entry is not
        // counted.
        t.Bytes += e.Bytes;
        break;
      case TOutcome::Present:
        ++t.Present;
        break;
      case TOutcome::Failed:
        ++t.Failed;
        break;
      case TOutcome::Skipped:
        ++t.Skipped;
        break;
      case TOutcome::Cancelled:
        ++t.Cancelled;
        break;
      case TOutcome::NotTried:
        ++t.NotTried;
        break;
    }
  }
  return t;
}

std::string RunReportJson(const TRunReportFile& report) {
  // Members are written in a fixed order with two-space indents. Each page and each entry goes on
  // its own line.
  std::string out = "{\n  \"version\": ";
  AppendNumber(out, report.Version);
  out += ",\n  \"command\": ";
  AppendJsonString(out, report.Command);
  out += ",\n  \"options\": [";
  for (std::size_t i = 0; i < report.Options.size(); ++i) {
    if (i) out += ", ";
    AppendJsonString(out, report.Options[i]);
  }
  out += "],\n  \"save_to\": ";
  AppendJsonString(out, report.SaveTo);
  out += ",\n  \"cancelled\": ";
  out += report.Cancelled ? "true" : "false";
  out += ",\n  \"pages\": [";
  for (std::size_t i = 0; i < report.Pages.size(); ++i) {
    const TReportPage& p = report.Pages[i];
    out += i ? ",\n    {" : "\n    {";
    out += "\"address\": ";
    AppendJsonString(out, p.Address);
    out += ", \"outcome\": ";
    AppendJsonString(out, OutcomeName(p.Outcome));
    out += ", \"reason\": ";
    AppendJsonString(out, p.Reason);
    out += ", \"status\": ";
    AppendNumber(out, p.Status);
    out += '}';
  }
  out += report.Pages.empty() ? "]" : "\n  ]";
  out += ",\n  \"entries\": [";
  for (std::size_t i = 0; i < report.Entries.size(); ++i) {
    const TReportEntry& e = report.Entries[i];
    out += i ? ",\n    {" : "\n    {";
    out += "\"name\": ";
    AppendJsonString(out, e.Name);
    out += ", \"address\": ";
    AppendJsonString(out, e.Address);
    out += ", \"local_path\": ";
    AppendJsonString(out, e.LocalPath);
    out += ", \"bytes\": ";
    AppendNumber(out, e.Bytes);
    out += ", \"outcome\": ";
    AppendJsonString(out, OutcomeName(e.Outcome));
    out += ", \"reason\": ";
    AppendJsonString(out, e.Reason);
    out += ", \"status\": ";
    AppendNumber(out, e.Status);
    out += '}';
  }
  out += report.Entries.empty() ? "]" : "\n  ]";
  const TReportTotals t = TotalsOf(report.Entries);
  out += ",\n  \"totals\": {\"entries\": ";
  AppendNumber(out, static_cast<std::int64_t>(t.Entries));
  // These keys repeat the outcome words, "not tried" with its blank included; ParseRunReport
  // ignores the whole totals object.
  const std::pair<const char*, std::size_t> counts[] = {
      {"done", t.Done},       {"present", t.Present},     {"failed", t.Failed},
      {"skipped", t.Skipped}, {"cancelled", t.Cancelled}, {"not tried", t.NotTried}};
  for (const auto& [name, n] : counts) {
    out += ", ";
    AppendJsonString(out, name);
    out += ": ";
    AppendNumber(out, static_cast<std::int64_t>(n));
  }
  out += ", \"bytes\": ";
  AppendNumber(out, t.Bytes);
  out += "}\n}\n";
  return out;
}

bool ParseRunReport(std::string_view text, TRunReportFile& report, std::string& error) {
  // On refusal, report keeps the members read before the failing one, on top of these defaults.
  report = TRunReportFile();
  TJsonValue root;
  std::string jsonError;
  if (!ParseJson(text, root, jsonError)) {
    error = Says(BRIVV_TRANSLATE_NOOP("RunReport", "not a JSON document (%1)"), {jsonError});
    return false;
  }
  TReportReader read(error);
  if (!root.IsObject())
    return read.Fail(
        Says(BRIVV_TRANSLATE_NOOP("RunReport", "not a report: the document is not an object")));
  std::int64_t version = 0;
  // The range up to the largest int makes the cast below exact; the version must then equal
  // kVersion exactly.
  if (!read.Integer(root, "version", 0, std::numeric_limits<int>::max(), version)) return false;
  if (version != TRunReportFile::kVersion) {
    return read.Fail(
        Says(BRIVV_TRANSLATE_NOOP("RunReport", "a report of version %1; this program reads %2"),
             {std::to_string(version), std::to_string(TRunReportFile::kVersion)}));
  }
  report.Version = static_cast<int>(version);
  if (!read.Text(root, "command", report.Command)) return false;
  // The comparison is case-sensitive: "Get" is refused.
  if (report.Command != "get" && report.Command != "follow") {
    return read.Fail(
        Says(BRIVV_TRANSLATE_NOOP("RunReport", "\"command\" \"%1\" is neither get nor follow"),
             {report.Command}));
  }
  const TJsonValue* options = root.Find("options");
  // The list is required, but an empty one is accepted; the first element that is not a string
  // refuses the whole report.
  if (!options || !options->IsArray())
    return read.Fail(Says(BRIVV_TRANSLATE_NOOP("RunReport", "\"%1\" is not a list"), {"options"}));
  for (const TJsonValue& o : options->Items) {
    if (!o.IsString())
      return read.Fail(Says(
          BRIVV_TRANSLATE_NOOP("RunReport", "\"options\" holds something that is not a string")));
    report.Options.push_back(o.Text);
  }
  if (!read.Text(root, "save_to", report.SaveTo)) return false;
  // Only a leading '/' and the absence of NUL bytes are checked here.
  if (report.SaveTo.empty() || report.SaveTo[0] != '/' ||
      report.SaveTo.find('\0') != std::string::npos) {
    return read.Fail(
        Says(BRIVV_TRANSLATE_NOOP("RunReport", "\"save_to\" is not an absolute path")));
  }
  // The member is optional; when it is absent, Cancelled keeps the false set by the reset above.
  if (const TJsonValue* cancelled = root.Find("cancelled")) {
    if (cancelled->Kind != TJsonValue::TKind::Bool) {
      return read.Fail(
          Says(BRIVV_TRANSLATE_NOOP("RunReport", "\"cancelled\" is not true or false")));
    }
    report.Cancelled = cancelled->Bool;
  }
  const TJsonValue* pages = root.Find("pages");
  if (!pages || !pages->IsArray())
    return read.Fail(Says(BRIVV_TRANSLATE_NOOP("RunReport", "\"%1\" is not a list"), {"pages"}));
  for (std::size_t i = 0; i < pages->Items.size(); ++i) {
    const TJsonValue& p = pages->Items[i];
    // Which one, named only when it is refused.
    const auto where = [i] {
      return Says(BRIVV_TRANSLATE_NOOP("RunReport", "page %1: "), {std::to_string(i + 1)});
    };
    TReportPage page;
    std::int64_t status = 0;
    if (!p.IsObject() || !read.Text(p, "address", page.Address) || !read.Outcome(p, page.Outcome) ||
        !read.Text(p, "reason", page.Reason) || !read.Integer(p, "status", 0, 999, status)) {
      // For an object, a reader helper has already stored the reason in error, and the prefix goes
      // in front of it. For a non-object the helpers never ran, so the reason is written here
      // instead.
      error = where() +
              (p.IsObject() ? error : Says(BRIVV_TRANSLATE_NOOP("RunReport", "not an object")));
      return false;
    }
    page.Status = static_cast<int>(status);
    report.Pages.push_back(std::move(page));
  }
  const TJsonValue* entries = root.Find("entries");
  if (!entries || !entries->IsArray())
    return read.Fail(Says(BRIVV_TRANSLATE_NOOP("RunReport", "\"%1\" is not a list"), {"entries"}));
  for (std::size_t i = 0; i < entries->Items.size(); ++i) {
    const TJsonValue& e = entries->Items[i];
    // Which one, named only when it is refused.
    const auto where = [i] {
      return Says(BRIVV_TRANSLATE_NOOP("RunReport", "entry %1: "), {std::to_string(i + 1)});
    };
    TReportEntry entry;
    std::int64_t status = 0;
    // Only "name" may be missing, and then it stays empty. Bytes is read straight into the entry
    // and may be any value from 0 to the largest int64.
    if (!e.IsObject() || !read.Text(e, "name", entry.Name, false) ||
        !read.Text(e, "address", entry.Address) || !read.Text(e, "local_path", entry.LocalPath) ||
        !read.Integer(e, "bytes", 0, std::numeric_limits<std::int64_t>::max(), entry.Bytes) ||
        !read.Outcome(e, entry.Outcome) || !read.Text(e, "reason", entry.Reason) ||
        !read.Integer(e, "status", 0, 999, status)) {
      error = where() +
              (e.IsObject() ? error : Says(BRIVV_TRANSLATE_NOOP("RunReport", "not an object")));
      return false;
    }
    if (!TReportReader::FetchableAddress(entry.Address) ||
        entry.Address.find_first_of(std::string_view("\0\r\n", 3)) != std::string::npos) {
      return read.Fail(
          where() +
          Says(BRIVV_TRANSLATE_NOOP("RunReport", "\"%1\" is not an http, https or ftp address"),
               {entry.Address}));
    }
    // An empty local path skips the folder check.
    if (!entry.LocalPath.empty() && !InSaveTo(entry.LocalPath, report.SaveTo)) {
      return read.Fail(
          where() +
          Says(BRIVV_TRANSLATE_NOOP(
                   "RunReport", "the local path \"%1\" is not a file in the save-to folder \"%2\""),
               {entry.LocalPath, report.SaveTo}));
    }
    entry.Status = static_cast<int>(status);
    report.Entries.push_back(std::move(entry));
  }
  return true;
}

// Each entry gives one line ending in LF, and no entries give an empty string. The status is
// written as a plain number, while the text fields are escaped.
std::string RunReportText(const std::vector<TReportEntry>& entries) {
  std::string out;
  for (const TReportEntry& e : entries) {
    out += OutcomeName(e.Outcome);
    out += '\t';
    AppendNumber(out, e.Status);
    out += '\t';
    AppendTsvEscaped(out, e.Address);
    out += '\t';
    AppendTsvEscaped(out, e.LocalPath);
    out += '\t';
    AppendTsvEscaped(out, e.Reason);
    out += '\n';
  }
  return out;
}

}  // namespace brivv
