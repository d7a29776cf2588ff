#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct stat;

namespace brivv {

// A download that did not finish stays under its temporary name ("name.ext.part") with a record
// of where it came from, kept in an extended attribute of the file itself: it travels with the
// file, goes when the file goes, and never enters the settings. A partial file without a
// record (a file system without user attributes, a file of someone else's) is never continued.

// The suffix a download carries until it is complete.
inline constexpr std::string_view kPartialSuffix = ".part";

// The temporary name of a download whose file is to be called fileName, on a file system whose
// names hold at most nameMax bytes: fileName + ".part", or, where that would be too long, the
// name cut (at a character's start, leaving room for a number "-NNNN") with "~" and a checksum
// of the whole name in front of ".part", so that two long names that begin alike keep apart.
std::string PartialNameFor(std::string_view fileName, std::size_t nameMax = 255);
// The same for a path, with the name limit of its directory.
std::string PartialPathFor(std::string_view finalPath);

// A partial file is created writable by its owner only; once complete it gets the mode a new
// file gets by the umask. Opens the file without following a link and changes it only when it
// is the user's own (OwnPartialFile).
void GiveFinalMode(const std::string& path);

struct TPartialRecord {
  std::string Address;    // the entry's address
  std::string FinalName;  // the file name the download was meant to take
  // A strong entity tag (quotes included) or a Last-Modified date; empty: nothing to check the
  // server's file against, so an HTTP download is not continued.
  std::string Validator;
  std::int64_t TotalSize = 0;  // the announced size of the whole file; 0: not announced
};

// Writes the record onto the file at path (replacing an older one). False when the file system
// keeps no user attributes or a field cannot be stored; the file is then simply not resumable.
bool WritePartialRecord(const std::string& path, const TPartialRecord& record);
// The record of the file at path, or nothing when it has none or an unreadable one.
std::optional<TPartialRecord> ReadPartialRecord(const std::string& path);
// A partial file may be continued only when it is surely the user's own: a regular file owned
// by the user running Brivv, writable by nobody else, with no second name. A file planted in a
// shared folder by someone else, with a forged record, never has its bytes become the head of
// a download.
bool OwnPartialFile(const struct stat& st);
// Removes the record (done before a complete file takes its final name).
void RemovePartialRecord(const std::string& path);

// The validator of a reply for a later If-Range (RFC 9110 13.1.5): a strong ETag; else a
// Last-Modified date that is at least 60 seconds older than the reply's Date (a strong
// validator by 8.8.2.2); else none.
std::string ChooseValidator(std::string_view etag, std::string_view lastModified,
                            std::string_view date);

// "bytes FIRST-LAST/TOTAL" (TOTAL may be "*", read as -1) of a Content-Range header.
struct TContentRange {
  std::int64_t First = 0;
  std::int64_t Last = 0;
  std::int64_t Total = -1;
};
std::optional<TContentRange> ParseContentRange(std::string_view value);

// The headers of a reply to a request for the rest that say which file it is.
struct TResumeReply {
  int StatusCode = 0;
  std::string_view ContentRange;
  std::string_view ETag;
  std::string_view LastModified;
};

// What a reply to a request for the rest of a partial file of `offset` bytes means.
enum class TResumeAnswer {
  kAppend,     // 206 with the rest of exactly this file: append
  kReplace,    // 200: the whole (possibly changed) file; the partial bytes are replaced
  // 416, or a 206 of another range or size, or one that does not show the recorded validator
  // (a server that ignores If-Range sends the rest of whatever file it has now): ask again for
  // the whole file
  kStartOver,
  kFailed,  // another reply: not about the range; the partial file is left as it was
};
TResumeAnswer JudgeResumeReply(const TResumeReply& reply, std::int64_t offset,
                               const TPartialRecord& record);

// A size for people: "512 bytes", "1.8 MB", "2.0 GB" (units of 1024).
std::string HumanSize(std::int64_t bytes);

}  // namespace brivv
