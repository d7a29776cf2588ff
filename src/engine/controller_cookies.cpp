// The run's cookie jar: the settings' cookies file read into it, and written out on request.
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "base/translate.h"
#include "engine/controller.h"
#include "engine/cookie_file.h"
#include "settings/brivv_ini.h"

namespace brivv {

namespace {

// Context under which this file's texts are looked up for translation.
constexpr const char* kContext = "Cookies";

// Only the first occurrence of mark is replaced, and the text comes back unchanged when mark is
// absent; for example, "read: %1" with "x" gives "read: x".
std::string ReplaceArg(std::string text, const char* mark, const std::string& value) {
  const std::size_t at = text.find(mark);
  if (at != std::string::npos) text.replace(at, std::strlen(mark), value);
  return text;
}

// What tells a changed file: its identity, size and time of change; or why stat failed.
std::string StampOf(const std::string& path) {
  struct stat st {};
  // A failed stat gives a stamp such as "error 2", so a file that stays unreadable with the same
  // errno keeps the same stamp and is not read again.
  if (::stat(path.c_str(), &st) != 0) return "error " + std::to_string(errno);
  // Device and inode reveal a file replaced by a rename, and the nanoseconds tell apart two writes
  // within one second.
  return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) + ":" +
         std::to_string(st.st_size) + ":" + std::to_string(st.st_mtim.tv_sec) + "." +
         std::to_string(st.st_mtim.tv_nsec);
}

// One warning for all the lines skipped.
std::string SkippedLinesWarning(const std::string& path, const TCookieFile& file) {
  std::string text;
  if (file.MalformedLines > 0) {
    text = ReplaceArg(Translate(kContext,
                                "The cookies file \"%1\" has lines that are not cookies; "
                                "they were skipped:"),
                      "%1", path);
    for (const std::string& warning : file.Warnings) text += "\n  " + warning;
    // Warnings may name fewer lines than were skipped; with 12 malformed lines and 10 warnings,
    // the text ends with "and 2 more".
    if (file.MalformedLines > file.Warnings.size()) {
      text += "\n  " + Translate(kContext, "and %n more", nullptr,
                                 static_cast<int>(file.MalformedLines - file.Warnings.size()));
    }
  }
  if (file.SkippedCookies > 0) {
    if (!text.empty()) text += '\n';
    text += ReplaceArg(ReplaceArg(Translate(kContext,
                                            "The cookies file \"%1\" holds more than %2 cookies; "
                                            "the rest were skipped."),
                                  "%1", path),
                       "%2", std::to_string(TCookieFile::kMaxCookies));
  }
  return text;
}

}  // namespace

Status TBrivvController::LoadCookies(bool* reread) {
  if (reread) *reread = false;
  const std::string& path = m_settings.CookiesFile;
  // A different path, including a change to empty, empties the jar and forgets the stamp, so the
  // new file is read whole.
  if (path != m_cookiesPath) {
    HTTP1.ClearCookies();
    m_cookiesPath = path;
    m_cookiesStamp.clear();
    m_cookiesStatus = Status::Ok();
  }
  if (path.empty()) return Status::Ok();
  std::string stamp = StampOf(path);
  // Same stamp: the earlier outcome is returned and *reread stays false, so a failure is not shown
  // twice.
  if (stamp == m_cookiesStamp) return m_cookiesStatus;
  if (reread) *reread = true;
  // The stamp is stored before reading, so a failed read is not tried again until the file
  // changes.
  m_cookiesStamp = std::move(stamp);
  TCookieFile file;
  const Status read = ReadCookieFile(path, file);
  if (!read.ok()) {
    m_cookiesStatus = Status::Error(ReplaceArg(
        Translate(kContext, "The cookies file could not be read: %1"), "%1", read.error()));
    return m_cookiesStatus;
  }
  m_cookiesStatus = Status::Ok();
  // A reread does not empty the jar first, so cookies dropped from the file stay in the jar.
  for (const std::string& line : file.Lines) HTTP1.AddCookie(line);
  const std::string warning = SkippedLinesWarning(path, file);
  if (!warning.empty()) m_view.ShowWarning(warning);
  return m_cookiesStatus;
}

Status TBrivvController::SaveCookies(const std::string& path) const {
  const Status written = WriteCookieFile(path, HTTP1.CookieList());
  if (written.ok()) return written;
  return Status::Error(
      ReplaceArg(Translate(kContext, "The cookies were not saved: %1"), "%1", written.error()));
}

}  // namespace brivv
