// Politeness waits and busy servers: WaitForHost, StartLater, StopWaiting and
// RetryWhenServerAllows (Retry-After).
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <limits>
#include <optional>

#include "engine/controller.h"
#include "engine/controller_internal.h"
#include "engine/event_loop.h"
#include "page/url.h"
#include "settings/brivv_ini.h"

namespace brivv {

namespace {

// The longest Retry-After a download waits for, in seconds, and how often it waits.
constexpr long long kRetryAfterCap = 120;
constexpr int kBusyRetries = 3;
// A busy server's Retry-After: seconds, or an HTTP date (seconds from now, none when past).
std::optional<long long> RetryAfterSeconds(const std::string& value) {
  if (value.empty()) return std::nullopt;
  if (std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return value.size() > 9 ? std::numeric_limits<long long>::max() : std::stoll(value);
  }
  const time_t when = curl_getdate(value.c_str(), nullptr);
  if (when == -1) return std::nullopt;
  return std::max<long long>(0, static_cast<long long>(when - std::time(nullptr)));
}

}  // namespace

// With a pause between requests set ("--wait"), a host is asked at most once per pause: a
// request that comes too soon runs `step` again when its turn comes. True when it waits.
bool TBrivvController::WaitForHost(void (TBrivvController::*step)()) {
  if (m_slot->HostCleared) {
    m_slot->HostCleared = false;
    return false;
  }
  const int pause = std::clamp(m_settings.WaitSeconds, 0, TBrivvIni::kMaxWaitSeconds);
  if (pause <= 0) return false;
  const auto now = std::chrono::steady_clock::now();
  std::string host = SplitURL(m_slot->TargetAddress).Host;
  for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  auto& next = m_hostNextRequest[host];
  const auto at = std::max(now, next);
  next = at + std::chrono::seconds(pause);
  if (at <= now) return false;
  StartLater(std::chrono::ceil<std::chrono::milliseconds>(at - now), [this, step] {
    m_slot->HostCleared = true;
    (this->*step)();
  });
  return true;
}

// Runs `start` on the current slot after `delay`, from the loop; a cancel drops it.
void TBrivvController::StartLater(std::chrono::milliseconds delay, std::function<void()> start) {
  TTransferSlot* slot = m_slot;
  if (slot->WaitTimer == 0) {
    slot->WaitTimer = m_loop.AddTimer([this, slot] {
      TMessageQueue::HandlerScope scope(Messages);
      TSlotScope current(m_slot, slot);
      std::function<void()> pending = std::move(slot->PendingStart);
      StopWaiting(*slot);
      if (pending) pending();
    });
  }
  slot->PendingStart = std::move(start);
  if (!slot->Waiting) {
    slot->Waiting = true;
    ++m_waitingSlots;
  }
  m_loop.StartTimer(slot->WaitTimer, delay);
}

void TBrivvController::StopWaiting(TTransferSlot& slot) {
  if (slot.Waiting) {
    slot.Waiting = false;
    --m_waitingSlots;
    m_loop.StopTimer(slot.WaitTimer);
  }
  slot.PendingStart = nullptr;
}

// A busy server (429 or 503) that says when to come back, within kRetryAfterCap seconds: the
// entry is fetched again then, at most kBusyRetries times. True when it waits.
bool TBrivvController::RetryWhenServerAllows(const TDocOutput& doc) {
  const std::optional<long long> after =
      RetryAfterSeconds(HeaderValue(doc.HeaderList, "Retry-After"));
  if (!after || *after > kRetryAfterCap || m_slot->BusyRetries >= kBusyRetries) return false;
  ++m_slot->BusyRetries;
  DiscardPartialFile();  // the body is the server's answer, not the file
  m_view.SetStatusText(0, ServerBusyText(*after));
  const std::string entry = Transfer().Address;
  StartLater(std::chrono::seconds(*after), [this, entry] { DownloadFile(entry); });
  return true;
}

}  // namespace brivv
