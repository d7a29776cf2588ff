#include "engine/http.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "base/translate.h"
#include "page/url.h"
#include "saveto/partial_file.h"

namespace brivv {

namespace {

constexpr const char* kProtocols = "http,https,ftp";
constexpr const char* kUserAgent = "Brivv/" BRIVV_VERSION;
// Reply headers beyond this are refused: a server must not make us hold any amount of them.
constexpr std::size_t kMaxHeaderBytes = 256 * 1024;
// An output file is written in pieces of this size.
constexpr std::size_t kOutputChunk = 1 << 20;
constexpr long kReceiveBufferSize = 64 * 1024;
constexpr long kMinReceiveBufferSize = 1024;  // libcurl's least
constexpr long kIdleConnections = 64;
// Stands for an invalid descriptor handed to RequestDocumentToFd.
constexpr int kBadFd = -2;

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string asciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = asciiLower(c);
  return out;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return asciiLower(x) == asciiLower(y);
         });
}

// RFC 9110 5.6.2: token characters.
bool isToken(std::string_view name) {
  if (name.empty()) return false;
  for (unsigned char c : name) {
    if (c >= '0' && c <= '9') continue;
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') continue;
    if (!std::strchr("!#$%&'*+-.^_`|~", c) || c == 0) return false;
  }
  return true;
}

bool isFtpUrl(const std::string& url) {
  std::string_view u(url);
  return u.size() >= 4 && equalsNoCase(u.substr(0, 4), "ftp:");
}

// 0, or the errno of the failed write.
int writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return 0;
}

}  // namespace

std::string OriginOf(const std::string& url) {
  std::string origin;
  CURLU* parsed = curl_url();
  if (!parsed) return origin;
  char* scheme = nullptr;
  char* host = nullptr;
  char* port = nullptr;
  char* zone = nullptr;
  if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) == CURLUE_OK &&
      curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
      curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
      curl_url_get(parsed, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK && scheme &&
      host && *host && port) {
    std::string name = asciiLower(host);
    // An IPv6 literal keeps its zone inside the brackets: fe80::1 on two links is two hosts.
    if (curl_url_get(parsed, CURLUPART_ZONEID, &zone, 0) == CURLUE_OK && zone && *zone &&
        name.size() > 2 && name.front() == '[' && name.back() == ']' &&
        name.find('%') == std::string::npos) {
      name.insert(name.size() - 1, std::string("%25") + zone);
    }
    // Anything but a bracketed literal or a name without ":", "/", "@" and blanks could make
    // two origins read alike; such an address has no origin.
    bool plain = true;
    const bool bracketed = name.front() == '[';
    for (std::size_t i = 0; i < name.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(name[i]);
      if (c <= ' ' || c == 0x7F || c == '/' || c == '@' || c == '\\' ||
          (bracketed ? (c == '[' && i != 0) || (c == ']' && i + 1 != name.size())
                     : (c == ':' || c == '[' || c == ']'))) {
        plain = false;
      }
    }
    if (bracketed && name.back() != ']') plain = false;
    if (plain) origin = asciiLower(scheme) + "://" + name + ":" + port;
  }
  curl_free(scheme);
  curl_free(host);
  curl_free(port);
  curl_free(zone);
  curl_url_cleanup(parsed);
  return origin;
}

struct THTTP::CurlState {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  bool cookieEngine = false;  // the request set CURLOPT_COOKIEFILE
};

// The multi handle of the components that share connections, its sockets and timer on the event
// loop, the DNS and TLS session caches, and the turns of the transfers to each origin.
class THTTP::Pool : public std::enable_shared_from_this<THTTP::Pool> {
 public:
  explicit Pool(TEventLoop& loop);
  ~Pool();
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  CURLM* multi() const { return m_multi; }
  CURLSH* share() const { return m_share; }
  // The caches of share() and the cookie jar; made at the first use of cookies, so that a run
  // without them has no jar at all.
  CURLSH* cookieShare();
  void AddCookie(const std::string& line);
  std::vector<std::string> CookieList() const;
  void ClearCookies();

  // The run's download rate. A transfer takes a block of body bytes only when the allowance
  // (the limit times the time transfers ran, less the bytes taken, at most one second's worth)
  // covers it; otherwise it waits in line, paused, and the rate timer resumes it when its bytes
  // are due. The allowance starts at zero whenever the first transfer enters after none ran.
  void SetRateLimit(std::int64_t bytesPerSecond);
  bool TakeBytes(THTTP& http, std::size_t size);
  void TransferEntered();
  void TransferLeft(THTTP& http);
  // Puts http's transfer into libcurl now, or once its origin has a turn free.
  void Enter(THTTP& http);
  // http's transfer has left libcurl (or its line): its turn goes to the next in line.
  void Leave(THTTP& http);
  // The origin answered: over HTTP/2 its transfers share a connection and all get a turn,
  // else up to kMaxConnectionsPerHost of them run at once.
  void NoteProtocol(const std::string& origin, bool multiplexed);
  // A transfer to the origin waits for the connection being made, to become a stream of it.
  bool MayMultiplex(const std::string& origin) const;
  // Hands the transfers libcurl has finished to their components.
  void CheckDone();

 private:
  // Until an origin has answered once, its transfers go one at a time: the first one tells
  // whether the others can share its connection.
  enum class Protocol { kUnknown, kSingle, kMultiplexed };
  struct Origin {
    int running = 0;
    Protocol protocol = Protocol::kUnknown;
    std::deque<THTTP*> waiting;
    bool MayRun() const {
      return protocol == Protocol::kMultiplexed ||
             running < (protocol == Protocol::kSingle ? kMaxConnectionsPerHost : 1);
    }
  };
  static int socketCallback(CURL* easy, curl_socket_t fd, int what, void* self, void*);
  static int timerCallback(CURLM* multi, long timeoutMs, void* self);
  void onSocket(int fd, unsigned ready);
  void onTimer();
  // Turns freed inside libcurl are given from the loop: no handle may be added there.
  void scheduleTurns();
  void giveTurns();
  double allowanceCap() const { return static_cast<double>(m_rate); }
  void refillAllowance();
  void armRateTimer();
  void onRateTimer();

  TEventLoop& m_loop;
  CURLM* m_multi = nullptr;
  CURLSH* m_share = nullptr;
  std::unordered_map<curl_socket_t, TEventLoop::WatchId> m_watches;
  TEventLoop::TimerId m_timer = 0;
  std::map<std::string, Origin> m_origins;
  bool m_turnsPosted = false;

  CURLSH* m_cookieShare = nullptr;
  CURL* m_jar = nullptr;  // a handle on the cookie share, to fill and list the jar

  std::int64_t m_rate = 0;
  double m_allowance = 0;  // bytes that may be taken now; below zero after a large block
  Clock::time_point m_allowanceAt;
  int m_running = 0;  // transfers in libcurl
  std::deque<THTTP*> m_rateLine;
  TEventLoop::TimerId m_rateTimer = 0;
};

THTTP::Pool::Pool(TEventLoop& loop) : m_loop(loop) {
  initCurlOnce();
  m_multi = curl_multi_init();
  if (m_multi) {
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, &Pool::socketCallback);
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, &Pool::timerCallback);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERDATA, this);
    curl_multi_setopt(m_multi, CURLMOPT_PIPELINING, static_cast<long>(CURLPIPE_MULTIPLEX));
    curl_multi_setopt(m_multi, CURLMOPT_MAX_HOST_CONNECTIONS,
                      static_cast<long>(kMaxConnectionsPerHost));
    // Idle connections are kept for the next transfers: by default the cache shrinks with the
    // number of transfers running, closing connections a moment later opened again.
    curl_multi_setopt(m_multi, CURLMOPT_MAXCONNECTS, kIdleConnections);
  }
  // Used from one thread only: no locks.
  m_share = curl_share_init();
  if (m_share) {
    curl_share_setopt(m_share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    curl_share_setopt(m_share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
  }
  m_timer = m_loop.AddTimer([this] { onTimer(); });
  m_rateTimer = m_loop.AddTimer([this] { onRateTimer(); });
}

THTTP::Pool::~Pool() {
  if (m_multi) curl_multi_cleanup(m_multi);
  if (m_jar) curl_easy_cleanup(m_jar);
  if (m_share) curl_share_cleanup(m_share);
  if (m_cookieShare) curl_share_cleanup(m_cookieShare);
  for (const auto& [fd, watch] : m_watches) m_loop.RemoveWatch(watch);
  m_loop.RemoveTimer(m_timer);
  m_loop.RemoveTimer(m_rateTimer);
}

CURLSH* THTTP::Pool::cookieShare() {
  if (m_cookieShare) return m_cookieShare;
  m_cookieShare = curl_share_init();
  if (!m_cookieShare) return nullptr;
  curl_share_setopt(m_cookieShare, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
  curl_share_setopt(m_cookieShare, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
  curl_share_setopt(m_cookieShare, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
  m_jar = curl_easy_init();
  if (m_jar) curl_easy_setopt(m_jar, CURLOPT_SHARE, m_cookieShare);
  return m_cookieShare;
}

void THTTP::Pool::AddCookie(const std::string& line) {
  if (!cookieShare() || !m_jar) return;
  curl_easy_setopt(m_jar, CURLOPT_COOKIELIST, line.c_str());
}

std::vector<std::string> THTTP::Pool::CookieList() const {
  std::vector<std::string> lines;
  curl_slist* list = nullptr;
  if (!m_jar || curl_easy_getinfo(m_jar, CURLINFO_COOKIELIST, &list) != CURLE_OK) return lines;
  for (const curl_slist* item = list; item; item = item->next) lines.emplace_back(item->data);
  curl_slist_free_all(list);
  return lines;
}

void THTTP::Pool::ClearCookies() {
  if (m_jar) curl_easy_setopt(m_jar, CURLOPT_COOKIELIST, "ALL");
}

void THTTP::Pool::SetRateLimit(std::int64_t bytesPerSecond) {
  bytesPerSecond = std::max<std::int64_t>(bytesPerSecond, 0);
  if (bytesPerSecond == m_rate) return;
  refillAllowance();
  m_rate = bytesPerSecond;
  m_allowance = std::min(m_allowance, allowanceCap());
  if (m_rate == 0) {
    // No limit any more: everyone in line goes on.
    std::deque<THTTP*> line = std::move(m_rateLine);
    m_rateLine.clear();
    for (THTTP* http : line) http->resumeForRate();
  }
  armRateTimer();
}

void THTTP::Pool::refillAllowance() {
  const Clock::time_point now = Clock::now();
  if (m_running > 0 && m_rate > 0) {
    const double seconds = std::chrono::duration<double>(now - m_allowanceAt).count();
    m_allowance = std::min(m_allowance + seconds * static_cast<double>(m_rate), allowanceCap());
  }
  m_allowanceAt = now;
}

bool THTTP::Pool::TakeBytes(THTTP& http, std::size_t size) {
  const bool turn = std::exchange(http.m_rateTurn, false);
  if (m_rate <= 0) return true;
  refillAllowance();
  // A block larger than one second's worth goes once a full second's is there.
  const double need = std::min(static_cast<double>(size), allowanceCap());
  // Newcomers queue behind those already waiting, so all share the rate.
  if ((turn || m_rateLine.empty()) && m_allowance >= need) {
    m_allowance -= static_cast<double>(size);
    return true;
  }
  http.m_rateWait = true;
  http.m_rateNeed = size;
  if (turn) {
    m_rateLine.push_front(&http);
  } else {
    m_rateLine.push_back(&http);
  }
  armRateTimer();
  return false;
}

void THTTP::Pool::TransferEntered() {
  refillAllowance();
  ++m_running;
}

void THTTP::Pool::TransferLeft(THTTP& http) {
  if (http.m_rateWait) {
    http.m_rateWait = false;
    std::erase(m_rateLine, &http);
  }
  http.m_rateTurn = false;
  refillAllowance();
  if (--m_running == 0) {
    // Time with nothing to receive earns nothing: the next transfers start from zero (a debt
    // of a large block stays).
    m_allowance = std::min(m_allowance, 0.0);
  }
  armRateTimer();
}

void THTTP::Pool::armRateTimer() {
  if (m_rateLine.empty() || m_rate <= 0) {
    m_loop.StopTimer(m_rateTimer);
    return;
  }
  refillAllowance();
  const double need =
      std::min(static_cast<double>(m_rateLine.front()->m_rateNeed), allowanceCap()) - m_allowance;
  const double seconds = std::max(need, 0.0) / static_cast<double>(m_rate);
  m_loop.StartTimer(m_rateTimer,
                    std::chrono::milliseconds(static_cast<long long>(seconds * 1000.0) + 1));
}

void THTTP::Pool::onRateTimer() {
  const std::shared_ptr<Pool> keep = shared_from_this();
  refillAllowance();
  // Resumed transfers may take their blocks at once (inside libcurl's unpause) or at its next
  // turn; either way no more are resumed than the allowance covers.
  double budget = m_allowance;
  while (!m_rateLine.empty()) {
    THTTP* next = m_rateLine.front();
    const double need = std::min(static_cast<double>(next->m_rateNeed), allowanceCap());
    if (budget < need) break;
    budget -= static_cast<double>(next->m_rateNeed);
    m_rateLine.pop_front();
    next->m_rateWait = false;
    next->m_rateTurn = true;
    next->resumeForRate();
  }
  CheckDone();
  armRateTimer();
}

void THTTP::Pool::Enter(THTTP& http) {
  if (http.m_origin.empty()) {
    http.enterMulti();
    return;
  }
  http.m_waitingTurn = true;
  m_origins[http.m_origin].waiting.push_back(&http);
  giveTurns();
}

void THTTP::Pool::Leave(THTTP& http) {
  auto it = m_origins.find(http.m_origin);
  if (it == m_origins.end()) return;
  Origin& origin = it->second;
  if (http.m_waitingTurn) {
    http.m_waitingTurn = false;
    std::erase(origin.waiting, &http);
  }
  if (http.m_hasTurn) {
    http.m_hasTurn = false;
    --origin.running;
    scheduleTurns();
  }
}

void THTTP::Pool::NoteProtocol(const std::string& origin, bool multiplexed) {
  if (origin.empty()) return;
  Origin& o = m_origins[origin];
  const Protocol protocol = multiplexed ? Protocol::kMultiplexed : Protocol::kSingle;
  if (o.protocol == protocol) return;
  o.protocol = protocol;
  scheduleTurns();
}

bool THTTP::Pool::MayMultiplex(const std::string& origin) const {
  auto it = m_origins.find(origin);
  return it == m_origins.end() || it->second.protocol != Protocol::kSingle;
}

void THTTP::Pool::scheduleTurns() {
  if (m_turnsPosted) return;
  m_turnsPosted = true;
  m_loop.Post([pool = weak_from_this()] {
    if (auto self = pool.lock()) {
      self->m_turnsPosted = false;
      self->giveTurns();
    }
  });
}

void THTTP::Pool::giveTurns() {
  for (auto& [name, origin] : m_origins) {
    while (!origin.waiting.empty() && origin.MayRun()) {
      THTTP* next = origin.waiting.front();
      origin.waiting.pop_front();
      next->m_waitingTurn = false;
      next->m_hasTurn = true;
      ++origin.running;
      next->enterMulti();
    }
  }
}

int THTTP::Pool::socketCallback(CURL*, curl_socket_t fd, int what, void* selfPtr, void*) {
  auto* self = static_cast<Pool*>(selfPtr);
  auto it = self->m_watches.find(fd);
  if (what == CURL_POLL_REMOVE) {
    if (it != self->m_watches.end()) {
      self->m_loop.RemoveWatch(it->second);
      self->m_watches.erase(it);
    }
    return 0;
  }
  unsigned events = 0;
  if (what & CURL_POLL_IN) events |= TEventLoop::kWatchRead;
  if (what & CURL_POLL_OUT) events |= TEventLoop::kWatchWrite;
  if (it != self->m_watches.end()) {
    self->m_loop.ModifyWatch(it->second, events);
  } else {
    self->m_watches.emplace(fd,
                            self->m_loop.AddWatch(fd, events, [self](int readyFd, unsigned ready) {
                              self->onSocket(readyFd, ready);
                            }));
  }
  return 0;
}

int THTTP::Pool::timerCallback(CURLM*, long timeoutMs, void* selfPtr) {
  auto* self = static_cast<Pool*>(selfPtr);
  if (timeoutMs < 0) {
    self->m_loop.StopTimer(self->m_timer);
  } else {
    self->m_loop.StartTimer(self->m_timer, std::chrono::milliseconds(timeoutMs));
  }
  return 0;
}

void THTTP::Pool::onSocket(int fd, unsigned ready) {
  const std::shared_ptr<Pool> keep = shared_from_this();
  int flags = 0;
  if (ready & TEventLoop::kWatchRead) flags |= CURL_CSELECT_IN;
  if (ready & TEventLoop::kWatchWrite) flags |= CURL_CSELECT_OUT;
  int running = 0;
  curl_multi_socket_action(m_multi, fd, flags, &running);
  CheckDone();
}

void THTTP::Pool::onTimer() {
  const std::shared_ptr<Pool> keep = shared_from_this();
  int running = 0;
  curl_multi_socket_action(m_multi, CURL_SOCKET_TIMEOUT, 0, &running);
  CheckDone();
}

void THTTP::Pool::CheckDone() {
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(m_multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    const CURLcode result = msg->data.result;
    char* owner = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &owner);
    auto* http = reinterpret_cast<THTTP*>(owner);
    if (http && http->m_inMulti && http->m_active && http->m_curl->easy == msg->easy_handle) {
      http->finishTransfer(result);
    }
  }
}

namespace {

// Certificates as the user asked: the run's options replace the system's store; else
// SSL_CERT_FILE and SSL_CERT_DIR each replace their own part of it, as OpenSSL programs read
// them.
void setTlsOptions(CURL* easy, const THTTP::TTlsOptions& tls) {
  if (tls.Insecure) {
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 0L);
    return;
  }
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!tls.CaFile.empty() || !tls.CaDirectory.empty()) {
    curl_easy_setopt(easy, CURLOPT_CAINFO, tls.CaFile.empty() ? nullptr : tls.CaFile.c_str());
    curl_easy_setopt(easy, CURLOPT_CAPATH,
                     tls.CaDirectory.empty() ? nullptr : tls.CaDirectory.c_str());
    return;
  }
  const char* file = std::getenv("SSL_CERT_FILE");
  const char* dir = std::getenv("SSL_CERT_DIR");
  if (file && *file) curl_easy_setopt(easy, CURLOPT_CAINFO, file);
  if (dir && *dir) curl_easy_setopt(easy, CURLOPT_CAPATH, dir);
}

bool isTlsFailure(int result) {
  switch (result) {
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
      return true;
    default:
      return false;
  }
}

// "host:port" of an origin "scheme://host:port".
std::string hostOfOrigin(const std::string& origin) {
  const std::size_t start = origin.find("://");
  return start == std::string::npos ? origin : origin.substr(start + 3);
}

}  // namespace

// ---- header lists ----

int THeaderList::HeaderCount() const { return m_items ? static_cast<int>(m_items->size()) : 0; }

const THeader& THeaderList::Item(int i) const {
  static const THeader kNone;
  if (!m_items || i < 1 || i > static_cast<int>(m_items->size())) return kNone;
  return (*m_items)[static_cast<std::size_t>(i - 1)];
}

std::string THeaderList::AllText() const {
  std::string text;
  if (!m_items) return text;
  for (const THeader& h : *m_items) {
    text += h.Name;
    text += ": ";
    text += h.Value;
    text += "\r\n";
  }
  return text;
}

bool TDocInputHeaderList::Add(const std::string& Name, const std::string& Value) {
  if (!isToken(Name) || Value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
    return false;
  }
  m_owner.addHeader(Name, Value);
  return true;
}

void THTTP::addHeader(const std::string& name, const std::string& value) {
  std::string host = OriginOf(RequestURL(m_url));
  for (BoundHeader& h : m_requestHeaders) {
    if (h.host == host && equalsNoCase(h.name, name)) {
      h.name = name;
      h.value = value;
      return;
    }
  }
  m_requestHeaders.push_back({std::move(host), name, value});
}

void THTTP::AddCookie(const std::string& line) { m_pool->AddCookie(line); }

std::vector<std::string> THTTP::CookieList() const { return m_pool->CookieList(); }

void THTTP::ClearCookies() { m_pool->ClearCookies(); }

void THTTP::ForgetHeader(const std::string& origin, std::string_view name) {
  std::erase_if(m_requestHeaders, [&](const BoundHeader& h) {
    return h.host == origin && equalsNoCase(h.name, name);
  });
}

// ---- life ----

THTTP::THTTP(TEventLoop& loop)
    : m_loop(loop), m_curl(new CurlState), m_pool(std::make_shared<Pool>(loop)), m_docInput(*this) {
  m_curl->easy = curl_easy_init();
  m_noAnswerTimer = m_loop.AddTimer([this] { onNoAnswerTimer(); });
  m_hold = std::make_shared<HoldGroup>();
  m_hold->members.push_back(this);
}

void THTTP::ShareHandlerHold(THTTP& other) {
  if (m_hold == other.m_hold) return;
  std::erase(m_hold->members, this);
  m_hold = other.m_hold;
  m_hold->members.push_back(this);
}

void THTTP::ShareConnections(THTTP& other) {
  if (m_pool == other.m_pool || m_active) return;
  // The handle lets go of the old pool's caches before that pool may go.
  if (m_curl->easy) curl_easy_setopt(m_curl->easy, CURLOPT_SHARE, nullptr);
  m_pool = other.m_pool;
}

THTTP::~THTTP() {
  if (m_active) stopTransfer();
  closeOutput();
  if (m_curl->easy) curl_easy_cleanup(m_curl->easy);
  curl_slist_free_all(m_curl->headers);
  m_loop.RemoveTimer(m_noAnswerTimer);
  std::erase(m_hold->members, this);
}

// ---- starting and stopping ----

Status THTTP::RequestDocument(const std::string& url, const std::string& headers,
                              const std::string& outputFile) {
  return startRequest(url, headers, -1, outputFile, 0);
}

Status THTTP::RequestDocumentToFd(const std::string& url, const std::string& headers, int outputFd,
                                  const std::string& outputName, std::int64_t resumeFrom) {
  return startRequest(url, headers, outputFd < 0 ? kBadFd : outputFd, outputName,
                      outputFd < 0 ? 0 : std::max<std::int64_t>(resumeFrom, 0));
}

Status THTTP::startRequest(const std::string& url, const std::string& headers, int outputFd,
                           const std::string& outputFile, std::int64_t resumeFrom) {
  if (m_busy) {
    if (outputFd >= 0) close(outputFd);
    return Status::Error(Translate("THttp", "A request is still in progress."));
  }
  ++m_request;
  m_url = url;
  m_busy = true;
  m_connectState = kConnecting;
  m_reply = {};
  m_ftp = isFtpUrl(url);
  m_headersDone = false;
  m_headerBytes = 0;
  m_replyHeaders = std::make_shared<const std::vector<THeader>>();
  m_bytesDone = 0;
  m_bytesTotal = 0;
  m_failure.clear();
  m_paused = false;
  m_timeoutPending = false;
  m_outputFd = outputFd;
  m_outputPath = outputFile;
  m_outputBuffer.clear();
  m_resumeFrom = resumeFrom;
  m_dropBody = false;
  m_noBody = Method == kMethodHead;

  Notice busy;
  busy.kind = Notice::Kind::kBusy;
  busy.busy = true;
  queue(std::move(busy));
  Notice begin;
  begin.doc.DocState = kDocBegin;
  queue(std::move(begin));

  auto fail = [this](int number, std::string description) {
    m_connectState = kConnectIdle;
    closeOutput();
    Notice error;
    error.kind = Notice::Kind::kError;
    error.number = number;
    error.text = std::move(description);
    queue(std::move(error));
    Notice idle;
    idle.kind = Notice::Kind::kBusy;
    queue(std::move(idle));
    return Status::Ok();
  };

  if (!m_pool->multi() || !m_curl->easy) {
    return fail(CURLE_OUT_OF_MEMORY, Translate("THttp", "libcurl is not usable."));
  }
  if (m_outputFd == kBadFd) {
    m_outputFd = -1;
    return fail(CURLE_WRITE_ERROR, Translate("THttp", "No output file was given."));
  }
  if (m_outputFd < 0 && !m_outputPath.empty()) {
    m_outputFd = open(m_outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (m_outputFd < 0) {
      const int error = errno;
      return fail(CURLE_WRITE_ERROR, FillArgs(Translate("THttp", "Cannot create \"%1\": %2"),
                                              {m_outputPath, std::strerror(error)}));
    }
  }
  if (m_outputFd >= 0) m_outputBuffer.reserve(kOutputChunk);
  if (m_resumeFrom > 0 && lseek(m_outputFd, m_resumeFrom, SEEK_SET) < 0) {
    const int error = errno;
    return fail(CURLE_WRITE_ERROR, FillArgs(Translate("THttp", "Cannot continue \"%1\": %2"),
                                            {m_outputPath, std::strerror(error)}));
  }

  CURL* easy = m_curl->easy;
  // libcurl's reset forgets the cookie engine's list of files without freeing it; cleared
  // first, the list goes (the shared jar stays).
  if (m_curl->cookieEngine) curl_easy_setopt(easy, CURLOPT_COOKIEFILE, nullptr);
  m_curl->cookieEngine = false;
  curl_easy_reset(easy);
  curl_slist_free_all(m_curl->headers);
  m_curl->headers = nullptr;
  const std::string requestUrl = RequestURL(url);
  const std::string host = OriginOf(requestUrl);
  if (!host.empty()) {
    for (const BoundHeader& h : m_requestHeaders) {
      if (h.host != host) continue;
      // "Name:" alone would tell libcurl to drop the header; "Name;" sends it empty.
      std::string line = h.value.empty() ? h.name + ";" : h.name + ": " + h.value;
      m_curl->headers = curl_slist_append(m_curl->headers, line.c_str());
    }
  }
  std::string_view extra(headers);
  while (!extra.empty()) {
    std::size_t end = extra.find_first_of("\r\n");
    std::string_view line = extra.substr(0, end);
    extra.remove_prefix(end == std::string_view::npos ? extra.size() : end + 1);
    std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || !isToken(line.substr(0, colon))) continue;
    if (line.find('\0') != std::string_view::npos) continue;
    m_curl->headers = curl_slist_append(m_curl->headers, std::string(line).c_str());
  }
  if (m_resumeFrom > 0 && !m_ftp) {
    const std::string range = "Range: bytes=" + std::to_string(m_resumeFrom) + "-";
    m_curl->headers = curl_slist_append(m_curl->headers, range.c_str());
  }

  m_curl->errorBuffer[0] = '\0';
  curl_easy_setopt(easy, CURLOPT_URL, requestUrl.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, m_curl->errorBuffer);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &THTTP::headerCallback);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &THTTP::writeCallback);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  if (Method == kMethodHead) {
    curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
  } else {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  }
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, m_curl->headers);
  // Our headers go to the server only, never to a proxy.
  curl_easy_setopt(easy, CURLOPT_HEADEROPT, CURLHEADER_SEPARATE);
  curl_easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, kUserAgent);
  setTlsOptions(easy, Tls);
  // Under a rate limit the blocks are small, so that pacing them keeps the flow even.
  m_pool->SetRateLimit(RateLimit);
  curl_easy_setopt(easy, CURLOPT_BUFFERSIZE,
                   RateLimit > 0 ? static_cast<long>(std::clamp<std::int64_t>(
                                       RateLimit / 16, kMinReceiveBufferSize, kReceiveBufferSize))
                                 : kReceiveBufferSize);
  if (m_resumeFrom > 0 && m_ftp) {
    curl_easy_setopt(easy, CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(m_resumeFrom));
  }
  // With cookies the handle joins the jar's share ("" starts libcurl's cookie engine without
  // reading a file); without, it stays on the share that has none.
  CURLSH* share = Cookies ? m_pool->cookieShare() : m_pool->share();
  if (share) curl_easy_setopt(easy, CURLOPT_SHARE, share);
  if (Cookies) {
    curl_easy_setopt(easy, CURLOPT_COOKIEFILE, "");
    m_curl->cookieEngine = true;
  }
  curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<char*>(this));

  m_origin = OriginOf(requestUrl);
  m_active = true;
  m_pool->Enter(*this);
  return Status::Ok();
}

void THTTP::enterMulti() {
  if (!m_active || m_inMulti) return;
  // A transfer to a host that may speak HTTP/2 waits for the connection being made rather
  // than opening another, so that it can become a stream of it; to one that does not, it
  // opens its own at once.
  curl_easy_setopt(m_curl->easy, CURLOPT_PIPEWAIT, m_pool->MayMultiplex(m_origin) ? 1L : 0L);
  if (curl_multi_add_handle(m_pool->multi(), m_curl->easy) != CURLM_OK) {
    m_failure = Translate("THttp", "The transfer could not be started.");
    finishTransfer(CURLE_FAILED_INIT);
    return;
  }
  m_inMulti = true;
  m_pool->TransferEntered();
  m_lastReceived = Clock::now();
  armNoAnswerTimer();
}

bool THTTP::ResumeRefused(int number) {
  return number == CURLE_FTP_COULDNT_USE_REST || number == CURLE_BAD_DOWNLOAD_RESUME;
}

void THTTP::stopTransfer() {
  if (!m_active) return;
  m_active = false;
  m_paused = false;
  m_loop.StopTimer(m_noAnswerTimer);
  if (m_inMulti) {
    m_inMulti = false;
    curl_multi_remove_handle(m_pool->multi(), m_curl->easy);
    m_pool->TransferLeft(*this);
  }
  m_pool->Leave(*this);
  m_connectState = kConnectIdle;
}

void THTTP::AbortTransfer() {
  const bool wasBusy = m_busy;
  const std::uint64_t request = m_request;
  stopTransfer();
  closeOutput();
  m_queue.clear();
  m_queuedBytes = 0;
  m_timeoutPending = false;
  m_busy = false;
  m_connectState = kConnectIdle;
  callHandler([this] {
    if (OnCancel) OnCancel();
  });
  // The cancel handler may have started the next request already.
  if (wasBusy && request == m_request && !m_busy) {
    callHandler([this] {
      if (OnBusy) OnBusy(false);
    });
  }
}

void THTTP::giveUp() {
  const std::uint64_t request = m_request;
  stopTransfer();
  closeOutput();
  m_queue.clear();
  m_queuedBytes = 0;
  m_busy = false;
  m_connectState = kConnectIdle;
  if (request == m_request) {
    callHandler([this] {
      if (OnBusy) OnBusy(false);
    });
  }
}

// ---- libcurl's side ----

std::size_t THTTP::headerCallback(char* data, std::size_t size, std::size_t count, void* self) {
  const std::size_t n = size * count;
  return static_cast<THTTP*>(self)->onHeaderLine(std::string_view(data, n)) ? n : 0;
}

std::size_t THTTP::writeCallback(char* data, std::size_t size, std::size_t count, void* self) {
  return static_cast<THTTP*>(self)->onBody(data, size * count);
}

void THTTP::received() {
  m_lastReceived = Clock::now();
  m_connectState = kConnected;
}

bool THTTP::onHeaderLine(std::string_view line) {
  received();
  // FTP hands its server's replies here; they are no reply headers, but for a request without
  // body libcurl adds the file's size (from SIZE) as a "Content-Length" line. Lines after the
  // final header block are trailers of a chunked body, which nobody reads.
  if (m_ftp && m_noBody && m_bytesTotal == 0) {
    constexpr std::string_view kLength = "Content-Length:";
    if (line.size() > kLength.size() && equalsNoCase(line.substr(0, kLength.size()), kLength)) {
      std::string_view digits = line.substr(kLength.size());
      while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
      while (!digits.empty() && (digits.back() == '\r' || digits.back() == '\n')) {
        digits.remove_suffix(1);
      }
      std::int64_t size = 0;
      const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
      if (error == std::errc() && end == digits.data() + digits.size() && size > 0) {
        m_bytesTotal = size;
      }
    }
  }
  if (m_ftp || m_headersDone) return true;
  m_headerBytes += line.size();
  if (m_headerBytes > kMaxHeaderBytes) {
    m_failure = FillArgs(Translate("THttp", "The server sent more than %1 KB of reply headers."),
                         {std::to_string(kMaxHeaderBytes / 1024)});
    return false;
  }
  if (ReadReplyHeaderLine(line, m_reply)) emitHeaders();
  return true;
}

void THTTP::emitHeaders() {
  if (m_headersDone) return;
  m_headersDone = true;
  curl_off_t length = -1;
  if (curl_easy_getinfo(m_curl->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK &&
      length > 0) {
    m_bytesTotal = length;
  }
  if (m_ftp && m_bytesTotal > 0) {
    m_reply.Headers.push_back({"Content-Length", std::to_string(m_bytesTotal)});
  }
  if (m_resumeFrom > 0 && !m_ftp) placeResumedOutput();
  long version = 0;
  curl_easy_getinfo(m_curl->easy, CURLINFO_HTTP_VERSION, &version);
  m_pool->NoteProtocol(m_origin, !m_ftp && version >= CURL_HTTP_VERSION_2_0);
  m_replyHeaders = std::make_shared<const std::vector<THeader>>(std::move(m_reply.Headers));
  m_reply.Headers.clear();
  Notice notice;
  notice.doc.DocState = kDocHeaders;
  notice.doc.BytesTotal = m_bytesTotal;
  notice.doc.HeaderList.m_items = m_replyHeaders;
  queue(std::move(notice));
}

// Before the first body byte of a resumed HTTP request: the rest of the document goes behind
// the bytes already there, a whole document replaces them, anything else is not written.
void THTTP::placeResumedOutput() {
  if (m_outputFd < 0) return;
  std::string_view contentRange;
  for (const THeader& h : m_reply.Headers) {
    if (equalsNoCase(h.Name, "Content-Range")) contentRange = h.Value;
  }
  const std::optional<TContentRange> range = ParseContentRange(contentRange);
  if (m_reply.StatusCode == 206 && range && range->First == m_resumeFrom) {
    if (ftruncate(m_outputFd, m_resumeFrom) != 0) noteWriteError(errno);
  } else if (m_reply.StatusCode == 200) {
    if (ftruncate(m_outputFd, 0) != 0 || lseek(m_outputFd, 0, SEEK_SET) < 0) {
      noteWriteError(errno);
    }
  } else {
    m_dropBody = true;
  }
}

std::size_t THTTP::onBody(const char* data, std::size_t size) {
  // libcurl writes its FTP "headers" of a request without body to the body as well.
  if (m_ftp && m_noBody) return size;
  const bool toMemory = m_outputFd < 0;
  // Blocks for memory wait in the queue, up to a bound. Blocks for a file go to disk at once;
  // only a handler that is running (a question open) holds such a transfer.
  if (toMemory ? m_queuedBytes >= kMaxQueuedBytes : m_hold->depth > 0) {
    // Held by a handler that runs long; libcurl keeps the data until resumed.
    m_paused = true;
    m_loop.StopTimer(m_noAnswerTimer);
    return CURL_WRITEFUNC_PAUSE;
  }
  // Ahead of the rate limit: the block waits for its turn (a wait that is ours, so it does
  // not count as the server's silence).
  if (!m_pool->TakeBytes(*this, size)) {
    m_paused = true;
    m_loop.StopTimer(m_noAnswerTimer);
    return CURL_WRITEFUNC_PAUSE;
  }
  received();
  if (!m_headersDone) emitHeaders();
  if (m_outputFd >= 0 && !m_failure.empty()) return 0;
  if (m_outputFd >= 0 && !m_dropBody && !writeOutput(data, size)) return 0;
  m_bytesDone += static_cast<std::int64_t>(size);
  const std::size_t queued = toMemory ? size : 0;
  m_queuedBytes += queued;
  if (!m_queue.empty() && m_queue.back().kind == Notice::Kind::kDocOutput &&
      m_queue.back().doc.DocState == kDocData) {
    Notice& last = m_queue.back();
    if (toMemory) {
      // A block that keeps growing gets the room it can reach at once, so it is not moved
      // again and again while it grows (the spare keeps that room for the next blocks).
      std::string& block = last.doc.m_data;
      if (block.size() + size > block.capacity()) {
        block.reserve(std::max(block.size() + size, kMaxQueuedBytes + CURL_MAX_WRITE_SIZE));
      }
      block.append(data, size);
    }
    last.doc.BytesDone = m_bytesDone;
    last.bytes += queued;
    return size;
  }
  Notice notice;
  notice.doc.DocState = kDocData;
  notice.doc.BytesDone = m_bytesDone;
  notice.doc.BytesTotal = m_bytesTotal;
  notice.doc.HeaderList.m_items = m_replyHeaders;
  if (toMemory) {
    notice.doc.m_data = std::move(m_spareBlock);
    notice.doc.m_data.assign(data, size);
  }
  notice.bytes = queued;
  queue(std::move(notice));
  return size;
}

bool THTTP::writeOutput(const char* data, std::size_t size) {
  if (m_outputBuffer.size() + size > kOutputChunk && !flushOutput()) return false;
  if (size >= kOutputChunk) {
    if (int error = writeAll(m_outputFd, data, size)) {
      noteWriteError(error);
      return false;
    }
    return true;
  }
  m_outputBuffer.append(data, size);
  return true;
}

bool THTTP::flushOutput() {
  if (m_outputFd < 0 || m_outputBuffer.empty()) return true;
  const int error = writeAll(m_outputFd, m_outputBuffer.data(), m_outputBuffer.size());
  m_outputBuffer.clear();
  if (error) noteWriteError(error);
  return error == 0;
}

void THTTP::closeOutput() {
  if (m_outputFd < 0) return;
  flushOutput();
  if (close(m_outputFd) != 0) noteWriteError(errno);
  m_outputFd = -1;
  m_outputBuffer.clear();
}

void THTTP::noteWriteError(int error) {
  if (!m_failure.empty()) return;
  m_failure =
      m_outputPath.empty()
          ? FillArgs(Translate("THttp", "Cannot write the output file: %1"), {std::strerror(error)})
          : FillArgs(Translate("THttp", "Cannot write \"%1\": %2"),
                     {m_outputPath, std::strerror(error)});
}

void THTTP::finishTransfer(int result) {
  stopTransfer();
  closeOutput();
  if (result == CURLE_OK && m_failure.empty()) {
    if (m_ftp) {
      // An FTP transfer has no status line; a complete one reads like an HTTP success.
      m_reply.StatusCode = 200;
      m_reply.StatusText = StandardReason(200);
    }
    emitHeaders();
    Notice end;
    end.doc.DocState = kDocEnd;
    end.doc.BytesDone = m_bytesDone;
    end.doc.BytesTotal = m_bytesTotal;
    end.doc.HeaderList.m_items = m_replyHeaders;
    queue(std::move(end));
  } else {
    Notice error;
    error.kind = Notice::Kind::kError;
    error.number = result == CURLE_OK ? CURLE_WRITE_ERROR : result;
    if (!m_failure.empty()) {
      error.text = m_failure;
    } else if (m_curl->errorBuffer[0]) {
      error.text = m_curl->errorBuffer;
    } else {
      error.text = curl_easy_strerror(static_cast<CURLcode>(result));
    }
    // libcurl's TLS texts do not say which server: with several at once that matters.
    if (isTlsFailure(result) && !m_origin.empty()) {
      error.text = "TLS with " + hostOfOrigin(m_origin) + " failed: " + error.text;
    }
    queue(std::move(error));
  }
  Notice idle;
  idle.kind = Notice::Kind::kBusy;
  queue(std::move(idle));
}

// ---- delivery ----

void THTTP::queue(Notice notice) {
  notice.request = m_request;
  m_queue.push_back(std::move(notice));
  scheduleDelivery();
}

void THTTP::scheduleDelivery() {
  if (m_deliveryPosted || m_queue.empty() || m_hold->depth > 0) return;
  m_deliveryPosted = true;
  m_loop.Post([this, alive = std::weak_ptr<int>(m_alive)] {
    if (!alive.expired()) deliverQueued();
  });
}

template <typename F>
void THTTP::callHandler(F&& call) {
  struct Depth {
    THTTP& http;
    explicit Depth(THTTP& h) : http(h) { ++http.m_hold->depth; }
    ~Depth() {
      if (--http.m_hold->depth != 0) return;
      // The group's held transfers go on, and their waiting notifications get delivered.
      const std::vector<THTTP*> members = http.m_hold->members;
      for (THTTP* member : members) {
        if (member != &http) member->resumeIfDrained();
        member->scheduleDelivery();
      }
    }
  } depth(*this);
  call();
}

void THTTP::deliverQueued() {
  m_deliveryPosted = false;
  // A handler of ours is running a nested loop: it gets nothing until it returns.
  if (m_hold->depth > 0) return;
  while (!m_queue.empty()) {
    Notice notice = std::move(m_queue.front());
    m_queue.pop_front();
    const bool data = notice.kind == Notice::Kind::kDocOutput && notice.doc.DocState == kDocData;
    deliver(notice);
    // Data that came in while a handler ran waits for the next turn, so the loop serves its
    // sockets and timers in between; the end of a request follows its last data at once.
    if (data && !m_queue.empty() && m_queue.front().kind == Notice::Kind::kDocOutput &&
        m_queue.front().doc.DocState == kDocData) {
      break;
    }
  }
  resumeIfDrained();
  scheduleDelivery();
}

void THTTP::resumeForRate() {
  m_rateWait = false;
  resumeIfDrained();
}

void THTTP::resumeIfDrained() {
  if (!m_paused || !m_active || m_rateWait || m_queuedBytes >= kMaxQueuedBytes ||
      m_hold->depth > 0) {
    return;
  }
  m_paused = false;
  m_lastReceived = Clock::now();
  armNoAnswerTimer();
  curl_easy_pause(m_curl->easy, CURLPAUSE_CONT);
  m_pool->CheckDone();
}

void THTTP::deliver(Notice& notice) {
  switch (notice.kind) {
    case Notice::Kind::kDocOutput:
      m_queuedBytes -= std::min(m_queuedBytes, notice.bytes);
      resumeIfDrained();
      callHandler([&] {
        if (OnDocOutput) OnDocOutput(notice.doc);
      });
      // The block's buffer serves the next one: no fresh memory to fault in for every block.
      if (notice.doc.m_data.capacity() <= 2 * kMaxQueuedBytes &&
          notice.doc.m_data.capacity() > m_spareBlock.capacity()) {
        notice.doc.m_data.clear();
        m_spareBlock = std::move(notice.doc.m_data);
      }
      break;
    case Notice::Kind::kBusy:
      if (!notice.busy) m_busy = false;
      callHandler([&] {
        if (OnBusy) OnBusy(notice.busy);
      });
      break;
    case Notice::Kind::kError:
      callHandler([&] {
        if (OnError) OnError(notice.number, notice.text);
      });
      break;
    case Notice::Kind::kTimeout: {
      bool keepWaiting = false;
      callHandler([&] {
        if (OnTimeout) OnTimeout(kTimeoutNoAnswer, keepWaiting);
      });
      // Aborted by the handler, or already another request: the answer has nothing to act on.
      if (notice.request != m_request || !m_busy) break;
      m_timeoutPending = false;
      if (!keepWaiting) {
        giveUp();
      } else if (m_active) {
        m_lastReceived = Clock::now();
        armNoAnswerTimer();
      }
      break;
    }
  }
}

// ---- time-outs ----

void THTTP::SetEventTimeout(int event, int value) {
  m_eventTimeout[event] = value;
  if (event == kTimeoutNoAnswer) armNoAnswerTimer();
}

void THTTP::SetEventTimerEnabled(int event, bool enabled) {
  m_eventTimerEnabled[event] = enabled;
  if (event == kTimeoutNoAnswer) armNoAnswerTimer();
}

void THTTP::SetTimeoutUnit(std::chrono::milliseconds unit) {
  m_timeoutUnit = std::max(unit, std::chrono::milliseconds(1));
  armNoAnswerTimer();
}

void THTTP::armNoAnswerTimer() {
  auto value = m_eventTimeout.find(kTimeoutNoAnswer);
  auto enabled = m_eventTimerEnabled.find(kTimeoutNoAnswer);
  if (!m_inMulti || m_paused || m_timeoutPending || value == m_eventTimeout.end() ||
      value->second <= 0 || enabled == m_eventTimerEnabled.end() || !enabled->second) {
    m_loop.StopTimer(m_noAnswerTimer);
    return;
  }
  const auto limit = m_timeoutUnit * value->second;
  const auto left =
      limit - std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - m_lastReceived);
  m_loop.StartTimer(m_noAnswerTimer, std::max(left, std::chrono::milliseconds(0)));
}

void THTTP::onNoAnswerTimer() {
  if (!m_inMulti || m_paused || m_timeoutPending) return;
  auto value = m_eventTimeout.find(kTimeoutNoAnswer);
  if (value == m_eventTimeout.end() || value->second <= 0) return;
  if (Clock::now() - m_lastReceived < m_timeoutUnit * value->second) {
    armNoAnswerTimer();
    return;
  }
  m_timeoutPending = true;
  Notice notice;
  notice.kind = Notice::Kind::kTimeout;
  queue(std::move(notice));
}

}  // namespace brivv
