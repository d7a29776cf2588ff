/*
 * Holds messages a component posts to itself and hands them, oldest first, one at a time to the
 * dispatcher from callbacks run by the poster. Schedule keeps at most one callback outstanding and
 * posts none while the queue is empty or a handler scope is open. Each callback holds a weak
 * pointer to a shared cell pointing at the queue, so one still waiting in the loop after
 * destruction does nothing.
 */
#include "engine/message_queue.h"

#include <utility>

namespace brivv {

TMessageQueue::TMessageQueue(Poster poster, Dispatcher dispatcher)
    : m_poster(std::move(poster)),
      m_dispatcher(std::move(dispatcher)),
      m_self(std::make_shared<TMessageQueue*>(this)) {}

// Clears the cell, so a callback that still gets a lock finds null and skips dispatch.
TMessageQueue::~TMessageQueue() { *m_self = nullptr; }

void TMessageQueue::Post(int msg, std::string param) {
  m_messages.push_back({msg, std::move(param)});
  Schedule();
}

bool TMessageQueue::RemoveFirstInRange(int first, int last) {
  for (auto it = m_messages.begin(); it != m_messages.end(); ++it) {
    if (it->Msg >= first && it->Msg <= last) {
      m_messages.erase(it);
      return true;
    }
  }
  return false;
}

bool TMessageQueue::RemoveFirstInRange(int first, int last, const std::string& param) {
  for (auto it = m_messages.begin(); it != m_messages.end(); ++it) {
    if (it->Msg >= first && it->Msg <= last && it->Param == param) {
      m_messages.erase(it);
      return true;
    }
  }
  return false;
}

void TMessageQueue::Schedule() {
  if (m_scheduled || m_messages.empty() || m_handlerDepth > 0) return;
  m_scheduled = true;
  std::weak_ptr<TMessageQueue*> self = m_self;
  m_poster([self] {
    if (auto alive = self.lock(); alive && *alive) (*alive)->DispatchOne();
  });
}

void TMessageQueue::DispatchOne() {
  m_scheduled = false;
  // A callback posted earlier may arrive while another handler scope is open; it is dropped, and
  // that scope's end schedules again because the flag is already cleared.
  if (m_handlerDepth > 0 || m_messages.empty()) return;
  TPostedMessage message = std::move(m_messages.front());
  m_messages.pop_front();
  HandlerScope scope(*this);  // its end schedules the next message
  m_dispatcher(message);
}

}  // namespace brivv
