#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"
#include "engine/event_loop.h"
#include "engine/reply_header.h"

namespace brivv {

// The reply headers of a transfer, in the order and letter case the server sent them.
class THeaderList {
 public:
  int HeaderCount() const;
  // 1-based; an index out of range gives an empty header.
  const THeader& Item(int i) const;
  // Every header as "Name: Value" followed by CR LF.
  std::string AllText() const;

 private:
  friend class THTTP;
  std::shared_ptr<const std::vector<THeader>> m_items;
};

// One notification of a transfer's progress.
class TDocOutput {
 public:
  int DocState = 0;             // THTTP::kDocBegin .. kDocEnd
  std::int64_t BytesDone = 0;   // body bytes received so far
  std::int64_t BytesTotal = 0;  // announced body size, 0 when not announced
  THeaderList HeaderList;       // the reply headers, from DocState 2 on
  // The body bytes of a DocState 3 notification (several blocks may arrive as one), when the
  // transfer has no output file; empty otherwise.
  const std::string& ReadData() const { return m_data; }

 private:
  friend class THTTP;
  std::string m_data;
};

class THTTP;

// The origin of an address as libcurl parses it for the request: "scheme://host:port", scheme
// and host in small letters, the port always named (the scheme's default when the address
// names none), an IPv6 literal in brackets. Empty when the address has no host, or a host
// that is neither a bracketed literal nor a name free of ":", "/", "@" and blanks.
std::string OriginOf(const std::string& url);

// Request headers set through the document-input object. Each is bound to the origin (scheme,
// host and port) of the request in flight when it is added (or of the last request when none
// is): it is sent to that origin only, never to another host, scheme or port, also not to the
// target of a redirect. Adding a name again for the same origin replaces its value. Headers
// stay for the component's life.
class TDocInputHeaderList {
 public:
  // False (nothing added) when the name is not an HTTP token or the value holds CR, LF or NUL.
  bool Add(const std::string& Name, const std::string& Value);

 private:
  friend class TDocInput;
  explicit TDocInputHeaderList(THTTP& owner) : m_owner(owner) {}
  THTTP& m_owner;
};

class TDocInput {
 public:
  TDocInputHeaderList HeaderList;

 private:
  friend class THTTP;
  explicit TDocInput(THTTP& owner) : HeaderList(owner) {}
};

// The HTTP client component: one request at a time over libcurl's multi interface, driven by
// the event loop. Protocols http, https and ftp; certificates verified; proxies from the
// environment; no redirect followed; keep-alive connections reused between requests. An FTP
// reply has no status line or headers: a complete one reads as 200 "OK", with its size (when
// known) as the one header "Content-Length".
//
// Notifications are queued and delivered from the loop, one at a time, never from inside
// libcurl and never while another handler of this component is running (a handler may run a
// nested loop: the component then holds its notifications, and pauses the transfer once more
// than kMaxQueuedBytes are waiting). Data blocks waiting together are delivered as one.
//
// What a request reports, in order:
//   OnBusy(true); DocState 1; DocState 2 (reply headers); DocState 3 per data block; then
//   either DocState 5 (the reply is complete: StatusCode and StatusText are those of the reply,
//   an output file is complete and closed) or OnError (no reply, or an incomplete one: refused,
//   reset, name not found, TLS failure, file not writable; no DocState 5 follows, so nothing
//   treats a failed transfer as ended); and last OnBusy(false).
// BusyFlag stays set until OnBusy(false) is delivered, so a step posted by the DocState 5
// handler finds the component idle and a request is never cut short unseen.
//
// AbortTransfer stops the request, drops its undelivered notifications, and raises OnCancel
// and then (when a request was busy) OnBusy(false) before it returns. OnCancel comes even when
// nothing was busy, so a cancel command always runs its clean-up.
//
// Time-out kind 2 ("no answer from the server") is raised after SetEventTimeout(2, n) units
// with no byte received while the transfer runs (a transfer paused for a held handler does not
// count). Continue comes in false. Left false, the component gives the request up quietly:
// the transfer stops, whatever is still undelivered is dropped and only OnBusy(false) follows,
// no OnCancel, no OnError; this lets a "skip" answer post its next step, which finds the
// component idle. Set true, the component waits n units more. A handler that aborts the
// transfer itself (AbortTransfer inside OnTimeout) gets the usual OnCancel and OnBusy(false),
// and its answer is then ignored.
//
// Components that share their connections (ShareConnections) run their transfers on one
// libcurl multi handle: a connection to a host is reused by whichever of them asks next, the
// transfers to a host that speaks HTTP/2 go as streams of one connection, and DNS answers and
// TLS sessions are kept for all. To a host that has not answered yet, one transfer runs at a
// time (its answer tells whether the others may share its connection); to one that answered
// over HTTP/1, at most kMaxConnectionsPerHost. The others wait for a turn, and their
// no-answer time counts only from then.
class THTTP {
 public:
  enum { kMethodGet = 1, kMethodHead = 2 };
  static constexpr int kMaxConnectionsPerHost = 8;
  // How certificates are checked. Empty files mean the environment's SSL_CERT_FILE and
  // SSL_CERT_DIR, else the system's store.
  struct TTlsOptions {
    std::string CaFile;       // certificates to trust (PEM), instead of the system's
    std::string CaDirectory;  // a folder of hashed certificates, as c_rehash makes it
    bool Insecure = false;    // any certificate is accepted
  };
  enum { kDocBegin = 1, kDocHeaders = 2, kDocData = 3, kDocEnd = 5 };
  // kConnecting lasts from the start of a request to the first byte of the answer.
  enum { kConnectIdle = 0, kConnecting = 1, kConnected = 2 };
  enum { kTimeoutNoAnswer = 2 };
  static constexpr std::size_t kMaxQueuedBytes = 1 << 20;

  explicit THTTP(TEventLoop& loop);
  // Stops a request in flight without notifications. Not to be called from a handler.
  ~THTTP();
  THTTP(const THTTP&) = delete;
  THTTP& operator=(const THTTP&) = delete;

  // 1: GET; 2: HEAD. Read when a request starts.
  int Method = kMethodGet;

  const std::string& URL() const { return m_url; }
  int ConnectState() const { return m_connectState; }
  // The reason phrase of the reply's status line (a standard phrase when the reply had none,
  // as in HTTP/2); empty before a reply.
  const std::string& StatusText() const { return m_reply.StatusText; }
  int StatusCode() const { return m_reply.StatusCode; }
  bool BusyFlag() const { return m_busy; }
  // Body bytes of the current reply taken in so far (their notices may still be on their way).
  std::int64_t BytesReceived() const { return m_bytesDone; }

  // Starts a request of the current Method. Bytes of url that a request line cannot carry are
  // percent-encoded on the way out (RequestURL); URL() keeps the text as given. headers: extra
  // "Name: value" lines for this request only (normally empty). With an outputFile the body is
  // written there (created or truncated); otherwise DocState 3 notifications carry it. Every
  // failure of the transfer itself comes as OnError; the returned status fails only when a request
  // is still busy.
  Status RequestDocument(const std::string& url, const std::string& headers,
                         const std::string& outputFile);
  // The same with an output file the caller has opened for writing; the component takes the
  // descriptor and closes it when the transfer ends. outputName names the file in messages.
  //
  // resumeFrom > 0 says the file already holds that many bytes of the document and asks for the
  // rest: over HTTP with "Range: bytes=resumeFrom-" (the caller adds any If-Range), over FTP
  // with REST. An HTTP reply 206 whose Content-Range starts at resumeFrom is appended to those
  // bytes; a 200 replaces them (the file is emptied first); any other reply leaves the file as
  // it was and its body is not written. An FTP server that cannot resume ends in OnError, the
  // file as it was. BytesDone and BytesTotal count the bytes of this reply only.
  Status RequestDocumentToFd(const std::string& url, const std::string& headers, int outputFd,
                             const std::string& outputName = {}, std::int64_t resumeFrom = 0);
  void AbortTransfer();
  // Whether an OnError number says the server cannot send from the asked offset (an FTP server
  // that refuses REST, or a file now shorter than the offset): the document itself may still
  // be fetched whole.
  static bool ResumeRefused(int number);

  // Read when a request starts.
  TTlsOptions Tls;
  // Cookies, off by default. On, the request sends the cookies of the jar that the components
  // sharing connections share, and keeps there those its reply sets; libcurl's cookie engine
  // decides which go where (domain, path, expiry, Secure: a cookie never reaches another
  // domain, a Secure one goes over plain http only to this machine). Read when a request
  // starts.
  bool Cookies = false;
  // The most body bytes per second that the transfers of the components sharing connections
  // take in together, 0 for no limit. The bytes taken since the transfers began (since the
  // last moment none ran) stay within the limit times the time: a transfer ahead of it pauses
  // until its bytes are due. Read when a request starts; the last request's value holds.
  std::int64_t RateLimit = 0;

  // The shared cookie jar. AddCookie takes a line of a Netscape cookies file; CookieList gives
  // every cookie of the jar as such a line; ClearCookies empties the jar.
  void AddCookie(const std::string& line);
  std::vector<std::string> CookieList() const;
  void ClearCookies();

  // Makes this component use other's connections (and its multi handle) from its next
  // request on. Not while a request of this component is busy.
  void ShareConnections(THTTP& other);

  // Only kind 2 is implemented; value in units, 0 or less switches it off.
  void SetEventTimeout(int event, int value);
  void SetEventTimerEnabled(int event, bool enabled);
  // The length of one time-out unit, 10 s unless set.
  void SetTimeoutUnit(std::chrono::milliseconds unit);
  std::chrono::milliseconds TimeoutUnit() const { return m_timeoutUnit; }

  TDocInput* GetDocInput() { return &m_docInput; }
  // Drops the header of that name bound to origin (as OriginOf gives it): a credential the
  // server refused or the user withdrew is not sent again.
  void ForgetHeader(const std::string& origin, std::string_view name);

  // Makes this component hold its notifications while a handler of other's group runs, and
  // theirs while one of its own runs: components working side by side for one owner deliver
  // one handler at a time, and a question open in one handler holds the others' transfers
  // (their file output pauses, their no-answer timers stop) until it is answered.
  void ShareHandlerHold(THTTP& other);

  std::function<void(const TDocOutput&)> OnDocOutput;
  std::function<void(bool isBusy)> OnBusy;
  // number: libcurl's error code; description: libcurl's own text for the failure.
  std::function<void(int number, const std::string& description)> OnError;
  std::function<void(int event, bool& Continue)> OnTimeout;
  std::function<void()> OnCancel;

 private:
  friend class TDocInputHeaderList;
  struct CurlState;
  class Pool;
  struct HoldGroup {
    int depth = 0;  // handlers of the group's components running now
    std::vector<THTTP*> members;
  };
  struct Notice {
    enum class Kind { kDocOutput, kBusy, kError, kTimeout };
    Kind kind = Kind::kDocOutput;
    TDocOutput doc;
    bool busy = false;
    int number = 0;
    std::string text;
    std::size_t bytes = 0;  // body bytes this notice accounts for in m_queuedBytes
    std::uint64_t request = 0;
  };
  struct BoundHeader {
    std::string host;  // the origin
    std::string name;
    std::string value;
  };
  using Clock = std::chrono::steady_clock;

  Status startRequest(const std::string& url, const std::string& headers, int outputFd,
                      const std::string& outputFile, std::int64_t resumeFrom);
  void placeResumedOutput();
  void addHeader(const std::string& name, const std::string& value);

  // libcurl callbacks (CURL and CURLM are void in libcurl's C interface).
  static std::size_t headerCallback(char* data, std::size_t size, std::size_t count, void* self);
  static std::size_t writeCallback(char* data, std::size_t size, std::size_t count, void* self);

  bool onHeaderLine(std::string_view line);
  std::size_t onBody(const char* data, std::size_t size);
  void enterMulti();
  void finishTransfer(int result);
  void stopTransfer();
  void received();
  void emitHeaders();
  bool writeOutput(const char* data, std::size_t size);
  bool flushOutput();
  void closeOutput();
  void noteWriteError(int error);

  void queue(Notice notice);
  void scheduleDelivery();
  void deliverQueued();
  void deliver(Notice& notice);
  void resumeIfDrained();
  void resumeForRate();
  template <typename F>
  void callHandler(F&& call);

  void armNoAnswerTimer();
  void onNoAnswerTimer();
  void giveUp();

  TEventLoop& m_loop;
  std::unique_ptr<CurlState> m_curl;
  std::shared_ptr<Pool> m_pool;
  TDocInput m_docInput;
  std::vector<BoundHeader> m_requestHeaders;
  std::shared_ptr<int> m_alive = std::make_shared<int>(0);

  std::string m_url;
  int m_connectState = kConnectIdle;
  bool m_busy = false;

  // The request: m_request counts requests, so that late answers to an old one are ignored.
  std::uint64_t m_request = 0;
  bool m_active = false;   // the transfer is started: in libcurl, or waiting for its turn
  bool m_inMulti = false;  // the transfer is in libcurl
  std::string m_origin;    // the origin the transfer goes to (its turn is counted there)
  bool m_hasTurn = false;      // counted among the transfers running to m_origin
  bool m_waitingTurn = false;  // in line for a turn at m_origin
  bool m_ftp = false;
  bool m_headersDone = false;
  std::size_t m_headerBytes = 0;
  TReplyHead m_reply;  // the header block being read
  std::shared_ptr<const std::vector<THeader>> m_replyHeaders;
  std::int64_t m_bytesDone = 0;
  std::int64_t m_bytesTotal = 0;
  std::string m_failure;  // our own description of a failure, ahead of libcurl's

  int m_outputFd = -1;
  std::string m_outputPath;
  std::int64_t m_resumeFrom = 0;  // bytes the output file held when the request started
  bool m_dropBody = false;        // a reply to a resumed request that is not the document
  bool m_noBody = false;          // the request is a HEAD
  std::string m_outputBuffer;

  std::deque<Notice> m_queue;
  std::string m_spareBlock;
  std::size_t m_queuedBytes = 0;
  bool m_paused = false;       // paused in libcurl (a held handler, a full queue, the rate)
  bool m_rateWait = false;     // in the pool's line for bytes under the rate limit
  std::size_t m_rateNeed = 0;  // the size of the block it holds back
  bool m_rateTurn = false;     // resumed by the rate timer: its block is due
  bool m_deliveryPosted = false;
  std::shared_ptr<HoldGroup> m_hold;

  std::map<int, int> m_eventTimeout;
  std::map<int, bool> m_eventTimerEnabled;
  std::chrono::milliseconds m_timeoutUnit{10000};
  TEventLoop::TimerId m_noAnswerTimer = 0;
  Clock::time_point m_lastReceived;
  bool m_timeoutPending = false;
};

}  // namespace brivv
