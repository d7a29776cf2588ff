#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/status.h"

namespace brivv {

// Protects stored passwords with a random secret key of the user (libsodium secretbox:
// XSalsa20-Poly1305). The key is 32 raw bytes in its own file, mode 0600, in a directory of
// mode 0700; it is made on first use. A key file that is not a regular file of exactly 32
// bytes owned by the user and closed to group and others is not used.
//
// Protected text: standard base64 (with "=" padding, no line breaks, no commas) of the 24-byte
// random nonce followed by the secretbox (16-byte tag and the encrypted password).
class PasswordProtector {
 public:
  static constexpr std::size_t kKeySize = 32;
  // Longest protected text accepted; a password of the store is at most 30 bytes.
  static constexpr std::size_t kMaxProtectedText = 4096;

  PasswordProtector() = default;
  ~PasswordProtector();
  PasswordProtector(const PasswordProtector&) = delete;
  PasswordProtector& operator=(const PasswordProtector&) = delete;

  // Reads the key from keyFile. With create, a missing key file is made with a new random key;
  // when two programs race to make it, both end with the one that was published first.
  Status Open(const std::string& keyFile, bool create);
  bool usable() const { return m_usable; }

  Status Protect(std::string_view password, std::string* text) const;
  // The password, or nothing when text is damaged or was protected under another key.
  std::optional<std::string> Unprotect(std::string_view text) const;

 private:
  std::array<unsigned char, kKeySize> m_key{};
  bool m_usable = false;
};

}  // namespace brivv
