/*
 * Keeps a 32-byte secret key in a file of the user and uses it to seal and open passwords with
 * libsodium secretbox. Open must succeed before Protect or Unprotect do anything; until then
 * m_usable stays false and both refuse. Open reads the key through ReadKey, which refuses any file
 * that is not exactly as expected. When the key is missing and creation is allowed, it makes a
 * random key and hands it to PublishKey, which races safely with other programs. If another
 * program wins, ReadKey loads the winner's key.
 */
#include "settings/password_protect.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/translate.h"
#include "settings/atomic_file.h"

namespace brivv {
namespace {

// A function-local static runs sodium_init once, even with several threads. A negative result is a
// failure, while 0 and 1 both mean ready.
bool SodiumReady() {
  static const bool ready = sodium_init() >= 0;
  return ready;
}

// Builds a message of the form: what, the quoted path, then the system text for error. The what
// text is translated here, at the time of use.
Status Failure(const char* what, const std::string& path, int error) {
  return Status::Error(FillArgs(Translate("TPasswordProtect", "%1 \"%2\": %3"),
                                {Translate("TPasswordProtect", what), path, std::strerror(error)}));
}

// kMissing is the only outcome that lets Open go on to create a key. kUnusable always comes with
// *status set.
enum class KeyRead { kOk, kMissing, kUnusable };

KeyRead ReadKey(const std::string& path, unsigned char* key, Status* status) {
  // O_NOFOLLOW refuses a symbolic link. O_NONBLOCK keeps the open of a FIFO from hanging, and such
  // a file is then refused by S_ISREG below.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT) return KeyRead::kMissing;
    *status = Failure(BRIVV_TRANSLATE_NOOP("TPasswordProtect", "cannot open the password key"),
                      path, errno);
    return KeyRead::kUnusable;
  }
  struct stat st;
  // Stays kUnusable unless every check and the full read succeed, so each earlier branch only
  // needs to set *status.
  KeyRead result = KeyRead::kUnusable;
  if (::fstat(fd, &st) != 0) {
    *status = Failure(BRIVV_TRANSLATE_NOOP("TPasswordProtect", "cannot examine the password key"),
                      path, errno);
  } else if (!S_ISREG(st.st_mode)) {
    *status = Status::Error(FillArgs(
        Translate("TPasswordProtect", "the password key \"%1\" is not a regular file"), {path}));
  } else if (st.st_uid != ::geteuid()) {
    *status = Status::Error(FillArgs(
        Translate("TPasswordProtect", "the password key \"%1\" belongs to another user"), {path}));
  } else if ((st.st_mode & 077) != 0) {
    // Only the permission bits are shown. For example, mode 0644 has 0044 in the 077 mask and is
    // reported as "0644".
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
    *status = Status::Error(FillArgs(Translate("TPasswordProtect",
                                               "the password key \"%1\" is open to other users "
                                               "(mode %2, must be 0600)"),
                                     {path, mode}));
  } else if (st.st_size != static_cast<off_t>(PasswordProtector::kKeySize)) {
    *status = Status::Error(FillArgs(
        Translate("TPasswordProtect", "the password key \"%1\" has the wrong size"), {path}));
  } else {
    std::size_t got = 0;
    // read may return fewer bytes than asked. It is retried on EINTR, and end of file (n == 0)
    // stops the loop short, which is reported below.
    while (got < PasswordProtector::kKeySize) {
      const ssize_t n = ::read(fd, key + got, PasswordProtector::kKeySize - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    if (got == PasswordProtector::kKeySize) {
      result = KeyRead::kOk;
    } else {
      *status = Status::Error(
          FillArgs(Translate("TPasswordProtect", "cannot read the password key \"%1\""), {path}));
    }
  }
  ::close(fd);
  return result;
}

// Writes all kKeySize bytes, retrying short writes and EINTR, then fsyncs so the key is on disk
// before it is linked or used. On failure errno holds the cause.
bool WriteKey(int fd, const unsigned char* key) {
  std::size_t done = 0;
  while (done < PasswordProtector::kKeySize) {
    const ssize_t n = ::write(fd, key + done, PasswordProtector::kKeySize - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return ::fsync(fd) == 0;
}

// Publishes a new key at path unless one appears there first. The key is written completely to
// a temporary file and then hard-linked to its name, which fails when the name exists, so a
// second program never reads a half-written key. Returns false with *status on failure, true
// with *published false when another key won.
bool PublishKey(const std::string& path, const unsigned char* key, bool* published,
                Status* status) {
  *published = false;
  // mkstemp replaces the six X's and creates the file exclusively, with mode 0600, next to path.
  // This keeps the later hard link on one file system.
  std::string temp = path + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    *status = Failure(BRIVV_TRANSLATE_NOOP("TPasswordProtect", "cannot create the password key"),
                      path, errno);
    return false;
  }
  const bool written = WriteKey(fd, key);
  // errno is saved at once because close and unlink below may change it.
  const int writeError = errno;
  ::close(fd);
  if (!written) {
    ::unlink(temp.c_str());
    *status = Failure(BRIVV_TRANSLATE_NOOP("TPasswordProtect", "cannot write the password key"),
                      temp, writeError);
    return false;
  }
  // link fails with EEXIST when path already exists, so at most one complete key ever takes the
  // name. The temporary name is removed in every case.
  const int linked = ::link(temp.c_str(), path.c_str());
  const int linkError = errno;
  ::unlink(temp.c_str());
  if (linked == 0) {
    *published = true;
    return true;
  }
  // Another program's key is already in place. Success with *published false tells Open to read
  // that key.
  if (linkError == EEXIST) return true;

  // File systems without hard links: exclusive creation, written in place.
  const int direct =
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (direct < 0) {
    // Lost the race here too; the key that exists is left alone.
    if (errno == EEXIST) return true;
    *status = Failure(BRIVV_TRANSLATE_NOOP("TPasswordProtect", "cannot create the password key"),
                      path, errno);
    return false;
  }
  const bool ok = WriteKey(direct, key);
  const int directError = errno;
  ::close(direct);
  if (!ok) {
    ::unlink(path.c_str());
    *status = Failure(BRIVV_TRANSLATE_NOOP("TPasswordProtect", "cannot write the password key"),
                      path, directError);
    return false;
  }
  *published = true;
  return true;
}

}  // namespace

// Wipes the key bytes so they do not linger in freed memory.
PasswordProtector::~PasswordProtector() { sodium_memzero(m_key.data(), m_key.size()); }

Status PasswordProtector::Open(const std::string& keyFile, bool create) {
  // Cleared first, so any failed Open leaves the object unusable even if it was usable before.
  m_usable = false;
  if (!SodiumReady())
    return Status::Error(
        Translate("TPasswordProtect", "the encryption library cannot be initialised"));
  Status status;
  switch (ReadKey(keyFile, m_key.data(), &status)) {
    case KeyRead::kOk:
      m_usable = true;
      return Status::Ok();
    case KeyRead::kUnusable:
      return status;
    case KeyRead::kMissing:
      break;
  }
  if (!create)
    return Status::Error(
        FillArgs(Translate("TPasswordProtect", "there is no password key \"%1\""), {keyFile}));

  // Only the parent directories are made, with mode 0700. A path in the current directory or
  // directly under "/" (slash at 0) needs none.
  const std::size_t slash = keyFile.rfind('/');
  if (slash != std::string::npos && slash > 0) {
    Status made = MakeDirectories(keyFile.substr(0, slash), 0700);
    if (!made) return made;
  }
  randombytes_buf(m_key.data(), m_key.size());
  bool published = false;
  if (!PublishKey(keyFile, m_key.data(), &published, &status)) return status;
  // When another key won, m_key is overwritten with it. The status is still ok only if ReadKey
  // found no file, which gives the "vanished" error.
  if (!published && ReadKey(keyFile, m_key.data(), &status) != KeyRead::kOk) {
    return status.ok()
               ? Status::Error(FillArgs(
                     Translate("TPasswordProtect", "the password key \"%1\" vanished"), {keyFile}))
               : status;
  }
  m_usable = true;
  return Status::Ok();
}

Status PasswordProtector::Protect(std::string_view password, std::string* text) const {
  text->clear();
  if (!m_usable)
    return Status::Error(Translate("TPasswordProtect", "no password key is available"));
  // Layout: 24-byte nonce, then the 16-byte tag and the ciphertext written by
  // crypto_secretbox_easy. A 10-byte password gives 50 bytes, which is 68 base64 characters.
  std::vector<unsigned char> sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES +
                                    password.size());
  unsigned char* nonce = sealed.data();
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                        reinterpret_cast<const unsigned char*>(password.data()), password.size(),
                        nonce, m_key.data());
  // sodium_base64_encoded_len counts the terminating NUL. The resize below drops it and anything
  // after it.
  std::string encoded(sodium_base64_encoded_len(sealed.size(), sodium_base64_VARIANT_ORIGINAL),
                      '\0');
  sodium_bin2base64(encoded.data(), encoded.size(), sealed.data(), sealed.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  encoded.resize(std::strlen(encoded.c_str()));
  *text = std::move(encoded);
  return Status::Ok();
}

std::optional<std::string> PasswordProtector::Unprotect(std::string_view text) const {
  // Shorter than a nonce and a tag (also the empty text) cannot be a protected password.
  constexpr std::size_t kMinText =
      (crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) / 3 * 4;
  // Texts past kMaxProtectedText are refused before decoding, which bounds the buffer below. The
  // 52-character floor is only a quick bound; the decoded-length check is the exact one.
  if (!m_usable || text.size() < kMinText || text.size() > kMaxProtectedText) return std::nullopt;
  // Decoded base64 is always shorter than its text, so text.size() bytes are enough.
  std::vector<unsigned char> sealed(text.size());
  std::size_t length = 0;
  const char* end = nullptr;
  // With no characters to ignore, decoding stops at the first non-base64 byte. The end check makes
  // any trailing or foreign byte a failure.
  if (sodium_base642bin(sealed.data(), sealed.size(), text.data(), text.size(), nullptr, &length,
                        &end, sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != text.data() + text.size() ||
      length < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) {
    return std::nullopt;
  }
  const unsigned char* nonce = sealed.data();
  // Everything after the nonce is the box. The password is the box minus the 16-byte tag; a
  // 66-byte decode yields 42 - 16 = 26 bytes.
  const std::size_t boxLength = length - crypto_secretbox_NONCEBYTES;
  std::string password(boxLength - crypto_secretbox_MACBYTES, '\0');
  // Fails when the tag does not verify, which covers a damaged text and a text sealed under
  // another key alike.
  if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(password.data()),
                                 nonce + crypto_secretbox_NONCEBYTES, boxLength, nonce,
                                 m_key.data()) != 0) {
    return std::nullopt;
  }
  return password;
}

}  // namespace brivv
