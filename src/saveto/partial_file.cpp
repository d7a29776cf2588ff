/*
 * Keeps the state of an unfinished download on the partial file itself and judges whether a
 * server's reply lets it continue. WritePartialRecord and ReadPartialRecord store and parse a
 * five-line text in one extended attribute, using the l-variants so they act on the named entry
 * itself rather than on a link's target. PartialPathFor derives the temporary name, shortening
 * long names with a hash tail. ChooseValidator picks what is recorded for a later If-Range, and
 * JudgeResumeReply compares the reply's status, Content-Range and validator with the record to
 * append, replace, start over or fail. GiveFinalMode, guarded by OwnPartialFile, sets the finished
 * file's mode, and HumanSize formats byte counts.
 */
#include "saveto/partial_file.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "base/translate.h"

namespace brivv {

namespace {

constexpr const char* kRecordAttribute = "user.brivv.partial";
// The first line of every record; ReadPartialRecord rejects a record whose first line differs from
// it.
constexpr std::string_view kRecordVersion = "brivv-partial 1";
// A record is four short lines; anything longer is not ours.
constexpr std::size_t kMaxRecordBytes = 16 * 1024;

bool storable(std::string_view field) {
  // A newline or NUL would break the line layout. The two-character view is needed because a plain
  // literal would end at its NUL.
  return field.find_first_of(std::string_view("\n\0", 2)) == std::string_view::npos;
}

bool parseNumber(std::string_view text, std::int64_t& out) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  // Accepts only a whole non-negative decimal: "12" passes, while "12 ", "+12", "-1" and "" fail.
  return error == std::errc() && end == text.data() + text.size() && out >= 0;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

bool WritePartialRecord(const std::string& path, const TPartialRecord& record) {
  // The validator may be empty; the address and final name may not. A record that cannot be
  // written removes the older one, so it does not remain beside the new bytes.
  if (record.Address.empty() || record.FinalName.empty() || !storable(record.Address) ||
      !storable(record.FinalName) || !storable(record.Validator) || record.TotalSize < 0) {
    RemovePartialRecord(path);
    return false;
  }
  // Layout: version, address, final name, validator and size, each ending in a newline; a size of
  // 5000 ends the value with "5000\n".
  std::string value(kRecordVersion);
  value.append("\n").append(record.Address).append("\n").append(record.FinalName);
  value.append("\n").append(record.Validator).append("\n");
  value.append(std::to_string(record.TotalSize)).append("\n");
  // Same limit as the reader's buffer, so everything written can be read back.
  if (value.size() > kMaxRecordBytes) {
    RemovePartialRecord(path);
    return false;
  }
  // lsetxattr: a link planted under the temporary name gets nothing.
  return lsetxattr(path.c_str(), kRecordAttribute, value.data(), value.size(), 0) == 0;
}

std::optional<TPartialRecord> ReadPartialRecord(const std::string& path) {
  std::vector<char> buffer(kMaxRecordBytes);
  // A larger attribute does not fit the buffer, so lgetxattr fails and the file counts as having
  // no record.
  const ssize_t n = lgetxattr(path.c_str(), kRecordAttribute, buffer.data(), buffer.size());
  if (n <= 0) return std::nullopt;
  std::string_view text(buffer.data(), static_cast<std::size_t>(n));
  std::array<std::string_view, 5> lines;
  // Exactly five newline-ended lines are required; a missing newline, or any text after the fifth
  // line, rejects the record.
  for (std::string_view& line : lines) {
    const std::size_t eol = text.find('\n');
    if (eol == std::string_view::npos) return std::nullopt;
    line = text.substr(0, eol);
    text.remove_prefix(eol + 1);
  }
  if (!text.empty() || lines[0] != kRecordVersion || lines[1].empty() || lines[2].empty()) {
    return std::nullopt;
  }
  TPartialRecord record;
  record.Address = lines[1];
  record.FinalName = lines[2];
  record.Validator = lines[3];
  if (!parseNumber(lines[4], record.TotalSize)) return std::nullopt;
  return record;
}

std::string PartialNameFor(std::string_view fileName, std::size_t nameMax) {
  std::string name(fileName);
  // Example with nameMax 255: a 250-byte name plus ".part" is exactly 255 and fits, but a 251-byte
  // name takes the hashed form below.
  if (name.size() + kPartialSuffix.size() <= nameMax) return name.append(kPartialSuffix);
  // FNV-1a: stable, since kept files are found again by this name in later runs.
  std::uint32_t hash = 2166136261u;
  // The hash covers the whole name, so two names that share the kept prefix still get different
  // tails.
  for (const char c : fileName) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  char tail[16];
  std::snprintf(tail, sizeof tail, "~%08x", static_cast<unsigned>(hash));
  constexpr std::size_t kNumberRoom = 5;  // "-NNNN" when the temporary name is taken
  const std::size_t room = kPartialSuffix.size() + std::strlen(tail) + kNumberRoom;
  // For 251 bytes: the tail "~" plus eight hex digits is 9 characters, room is 5 + 9 + 5 = 19,
  // keep is 236, and the result is 250 bytes, leaving 5 for "-NNNN". When nameMax is at most room,
  // only the tail and suffix remain.
  std::size_t keep = nameMax > room ? std::min(name.size(), nameMax - room) : 0;
  while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
  // The loop above backs off over UTF-8 continuation bytes (10xxxxxx), so the cut never splits a
  // multibyte character.
  name.resize(keep);
  return name.append(tail).append(kPartialSuffix);
}

std::string PartialPathFor(std::string_view finalPath) {
  const std::size_t slash = finalPath.rfind('/');
  // Without a slash, the name limit is asked of "." and the returned prefix is empty.
  const std::string dir(slash == std::string_view::npos ? "." : finalPath.substr(0, slash + 1));
  const std::string_view name =
      slash == std::string_view::npos ? finalPath : finalPath.substr(slash + 1);
  const long limit = ::pathconf(dir.c_str(), _PC_NAME_MAX);
  // The limit belongs to the directory's file system; if pathconf gives none, 255 is assumed.
  const std::size_t nameMax = limit > 0 ? static_cast<std::size_t>(limit) : 255;
  return std::string(finalPath.substr(0, finalPath.size() - name.size())) +
         PartialNameFor(name, nameMax);
}

namespace {

mode_t CurrentUmask() {
  // Read without changing it: umask(2) would, for a moment, for every thread of the process.
  if (FILE* f = std::fopen("/proc/self/status", "re")) {
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
      unsigned mask = 0;
      // Only the "Umask:" line matches; its value is read as octal, so "0027" gives 027.
      if (std::sscanf(line, "Umask: %o", &mask) == 1) {
        std::fclose(f);
        return static_cast<mode_t>(mask);
      }
    }
    std::fclose(f);
  }
  // Used when /proc cannot be read or holds no such line.
  return 022;
}

}  // namespace

void GiveFinalMode(const std::string& path) {
  // O_NOFOLLOW makes a link fail to open, and O_NONBLOCK keeps a FIFO from blocking. fstat then
  // checks the opened object itself, so the test and the chmod act on the same file.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && OwnPartialFile(st)) {
    ::fchmod(fd, static_cast<mode_t>(0666) & ~CurrentUmask());
  }
  ::close(fd);
}

bool OwnPartialFile(const struct stat& st) {
  return S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
         (st.st_mode & (S_IWGRP | S_IWOTH)) == 0 && st.st_nlink == 1;
}

// The result is not checked, so a file without a record is left as it was.
void RemovePartialRecord(const std::string& path) { lremovexattr(path.c_str(), kRecordAttribute); }

std::string ChooseValidator(std::string_view etag, std::string_view lastModified,
                            std::string_view date) {
  etag = trim(etag);
  // Only a quoted value counts; a weak tag starts with "W/", fails the front-quote test and is
  // never chosen.
  if (etag.size() >= 2 && etag.front() == '"' && etag.back() == '"') return std::string(etag);
  lastModified = trim(lastModified);
  date = trim(date);
  if (lastModified.empty() || date.empty()) return {};
  const std::string modifiedText(lastModified);
  const std::string dateText(date);
  const time_t modified = curl_getdate(modifiedText.c_str(), nullptr);
  const time_t sent = curl_getdate(dateText.c_str(), nullptr);
  // curl_getdate gives -1 for text it cannot parse. Last-Modified 12:00:00 with Date 12:00:59
  // gives no validator; with Date 12:01:00 the Last-Modified text is kept.
  if (modified < 0 || sent < 0 || sent - modified < 60) return {};
  return modifiedText;
}

std::optional<TContentRange> ParseContentRange(std::string_view value) {
  value = trim(value);
  constexpr std::string_view kUnit = "bytes ";
  if (value.size() < kUnit.size()) return std::nullopt;
  // Compares case-insensitively by lowering only A-Z of the input, so "BYTES " matches too.
  for (std::size_t i = 0; i < kUnit.size(); ++i) {
    const char c = value[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != kUnit[i]) {
      return std::nullopt;
    }
  }
  value = trim(value.substr(kUnit.size()));
  const std::size_t dash = value.find('-');
  const std::size_t slash = value.find('/');
  if (dash == std::string_view::npos || slash == std::string_view::npos || slash < dash) {
    return std::nullopt;
  }
  TContentRange range;
  if (!parseNumber(value.substr(0, dash), range.First) ||
      !parseNumber(value.substr(dash + 1, slash - dash - 1), range.Last) ||
      range.Last < range.First) {
    return std::nullopt;
  }
  const std::string_view total = value.substr(slash + 1);
  if (total != "*") {
    // Last must lie inside the total: "0-1000/1000" is rejected, "0-999/1000" passes.
    if (!parseNumber(total, range.Total) || range.Last >= range.Total) return std::nullopt;
  }
  return range;
}

namespace {

// The reply shows the validator the kept bytes were recorded with: the same strong entity tag,
// or the same Last-Modified moment. A reply without it proves nothing and does not match.
bool ShowsValidator(const TResumeReply& reply, const std::string& validator) {
  if (validator.empty()) return false;
  // A quoted validator is an entity tag and must equal the reply's ETag exactly, after trimming.
  if (validator.front() == '"') return trim(reply.ETag) == validator;
  const std::string lastModified(trim(reply.LastModified));
  if (lastModified.empty()) return false;
  // Equal text matches at once; otherwise both are parsed, so the same moment written in another
  // date format still matches.
  if (lastModified == validator) return true;
  const time_t recorded = curl_getdate(validator.c_str(), nullptr);
  return recorded >= 0 && curl_getdate(lastModified.c_str(), nullptr) == recorded;
}

}  // namespace

TResumeAnswer JudgeResumeReply(const TResumeReply& reply, std::int64_t offset,
                               const TPartialRecord& record) {
  // The status decides first: 200 replaces, 416 starts over, and anything but 206 fails before any
  // header is looked at.
  if (reply.StatusCode == 200) return TResumeAnswer::kReplace;
  if (reply.StatusCode == 416) return TResumeAnswer::kStartOver;
  if (reply.StatusCode != 206) return TResumeAnswer::kFailed;
  if (!ShowsValidator(reply, record.Validator)) return TResumeAnswer::kStartOver;
  const std::optional<TContentRange> range = ParseContentRange(reply.ContentRange);
  // The range must begin exactly at the kept bytes: an offset of 5000 needs "bytes 5000-...".
  if (!range || range->First != offset) return TResumeAnswer::kStartOver;
  // The rest must run to the end of a file of the recorded size: a file that grew or shrank is
  // another file, whatever its validator says.
  if (range->Total < 0 || range->Last + 1 != range->Total) return TResumeAnswer::kStartOver;
  // A recorded size of 0 means none was announced and skips this test. With 10000 recorded, "bytes
  // 5000-9999/10000" appends.
  if (record.TotalSize > 0 && range->Total != record.TotalSize) return TResumeAnswer::kStartOver;
  return TResumeAnswer::kAppend;
}

std::string HumanSize(std::int64_t bytes) {
  if (bytes < 1024) return FillArgs(Translate("HumanSize", "%1 bytes"), {std::to_string(bytes)});
  // The table holds untranslated texts; Translate is applied to the chosen one at the end.
  static constexpr const char* kUnits[] = {
      BRIVV_TRANSLATE_NOOP("HumanSize", "%1 KB"), BRIVV_TRANSLATE_NOOP("HumanSize", "%1 MB"),
      BRIVV_TRANSLATE_NOOP("HumanSize", "%1 GB"), BRIVV_TRANSLATE_NOOP("HumanSize", "%1 TB"),
      BRIVV_TRANSLATE_NOOP("HumanSize", "%1 PB")};
  double value = static_cast<double>(bytes) / 1024.0;
  std::size_t unit = 0;
  // Divides while the value reaches 1024 and a larger unit remains: 1572864 bytes gives 1536, then
  // 1.5 in MB; values beyond PB stay in PB.
  while (value >= 1024.0 && unit + 1 < std::size(kUnits)) {
    value /= 1024.0;
    ++unit;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return FillArgs(Translate("HumanSize", kUnits[unit]), {text});
}

}  // namespace brivv
