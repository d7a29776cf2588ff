#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace brivv {

// The six messages the controller posts to itself to chain one step to the next.
enum TEngineMessage : int {
  WM_NEXTFILE = 0x401,
  WM_NEXTLINK = 0x402,
  WM_DOCUMENTPASS = 0x403,
  WM_GO = 0x404,
  WM_RETRYFILE = 0x405,
  WM_REMOVEFILE = 0x406,
};

struct TPostedMessage {
  int Msg = 0;
  std::string Param;
};

// Self-posted messages, dispatched one at a time in posting order from the event loop, never
// while a handler is running: a handler that opens a modal question holds every later step.
class TMessageQueue {
 public:
  using Poster = std::function<void(std::function<void()>)>;  // runs a callback from the loop
  using Dispatcher = std::function<void(const TPostedMessage&)>;

  TMessageQueue(Poster poster, Dispatcher dispatcher);
  ~TMessageQueue();
  TMessageQueue(const TMessageQueue&) = delete;
  TMessageQueue& operator=(const TMessageQueue&) = delete;

  void Post(int msg, std::string param = {});
  // Removes the first pending message whose number lies in [first, last]; true if one was.
  bool RemoveFirstInRange(int first, int last);
  // The same among the messages with this parameter only.
  bool RemoveFirstInRange(int first, int last, const std::string& param);
  std::size_t Pending() const { return m_messages.size(); }
  const std::deque<TPostedMessage>& Messages() const { return m_messages; }

  // Marks a handler as running for its scope; dispatch resumes when the outermost one ends.
  class HandlerScope {
   public:
    explicit HandlerScope(TMessageQueue& q) : m_q(q) { ++m_q.m_handlerDepth; }
    ~HandlerScope() {
      if (--m_q.m_handlerDepth == 0) m_q.Schedule();
    }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

   private:
    TMessageQueue& m_q;
  };
  bool HandlerRunning() const { return m_handlerDepth > 0; }
  // How many handler scopes are open: 1 inside the outermost handler alone.
  int HandlerDepth() const { return m_handlerDepth; }

 private:
  void Schedule();
  void DispatchOne();

  Poster m_poster;
  Dispatcher m_dispatcher;
  std::deque<TPostedMessage> m_messages;
  int m_handlerDepth = 0;
  bool m_scheduled = false;
  std::shared_ptr<TMessageQueue*> m_self;  // lets a callback still queued in the loop outlive us
};

}  // namespace brivv
