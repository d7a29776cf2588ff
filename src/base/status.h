#pragma once

#include <string>
#include <utility>

namespace brivv {

// The outcome of an operation that can fail: empty error text means success. The core does
// not throw across its API; a failure carries a message meant for the user.
class Status {
 public:
  Status() = default;
  static Status Ok() { return {}; }
  static Status Error(std::string message) {
    Status s;
    s.m_error = message.empty() ? std::string("unknown error") : std::move(message);
    return s;
  }
  bool ok() const { return m_error.empty(); }
  const std::string& error() const { return m_error; }
  explicit operator bool() const { return ok(); }

 private:
  std::string m_error;
};

}  // namespace brivv
