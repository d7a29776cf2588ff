// Private to the controller's source files (engine/controller*.cpp): the constants and small
// helpers that several of them share.
#pragma once

#include <optional>
#include <string>

#include "base/text.h"
#include "base/translate.h"
#include "engine/controller.h"

namespace brivv {

constexpr const char* kAppTitle = "Brivv!";
constexpr int kMethodGet = THTTP::kMethodGet;
constexpr int kMethodHead = THTTP::kMethodHead;
constexpr int kTimeoutNoAnswer = THTTP::kTimeoutNoAnswer;
constexpr int kNoAnswerUnits = 2;

inline bool IsFtpAddress(const std::string& address) {
  return address.size() >= 4 && AsciiEqualNoCase(address.substr(0, 4), "ftp:");
}

inline std::string HeaderValue(const THeaderList& headers, const char* name) {
  for (int i = 1; i <= headers.HeaderCount(); ++i) {
    if (AsciiEqualNoCase(headers.Item(i).Name, name)) return headers.Item(i).Value;
  }
  return {};
}

// A partial file is worth keeping for later only if it can be continued: over HTTP the server's
// file must be recognisable by a validator, over FTP by its size.
inline bool Continuable(const std::optional<TPartialRecord>& record, bool ftp) {
  return record && (ftp ? record->TotalSize > 0 : !record->Validator.empty());
}

// The parameter of a posted step of a slot's transfer: the slot's number, none for the first.
inline std::string StepParam(const TTransferSlot& slot) {
  return slot.Index == 0 ? std::string() : std::to_string(slot.Index);
}

// Makes a slot the current one for the handler or step that runs in its scope.
class TSlotScope {
 public:
  TSlotScope(TTransferSlot*& current, TTransferSlot* slot) : m_current(current), m_saved(current) {
    m_current = slot;
  }
  ~TSlotScope() { m_current = m_saved; }
  TSlotScope(const TSlotScope&) = delete;
  TSlotScope& operator=(const TSlotScope&) = delete;

 private:
  TTransferSlot*& m_current;
  TTransferSlot* m_saved;
};

}  // namespace brivv
