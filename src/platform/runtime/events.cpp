/*
 * Keeps listeners in the order they were added and runs those whose type matches an event. Member
 * functions and token handlers share one list, told apart by their keys. Each entry has a shared
 * alive flag that a running dispatch also holds, so removal takes effect in the middle of an
 * event.
 */
#include "platform/runtime/events.h"

#include <algorithm>

namespace qx::platform {

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() {
  // A dispatch under way has its own copies of the functions; clearing the flags keeps it from
  // running the rest.
  for (auto& l : listeners_) *l.alive = false;
}

void EventDispatcher::addListener(const ListenerKey& key, std::function<void(Event&)> fn) {
  // A repeat keeps the first function and leaves added_ alone, so the event loop does not take it
  // for a new frame listener.
  if (hasListener(key)) return;
  ++added_;
  listeners_.push_back({key, std::move(fn), std::make_shared<bool>(true)});
}

void EventDispatcher::removeListener(const ListenerKey& key) {
  auto it = std::find_if(listeners_.begin(), listeners_.end(),
                         [&](const Listener& l) { return l.key == key; });
  if (it == listeners_.end()) return;
  *it->alive = false;
  listeners_.erase(it);
}

bool EventDispatcher::hasListener(const ListenerKey& key) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const Listener& l) { return l.key == key; });
}

static ListenerKey tokenKey(EventType type, const void* token) {
  // No class type equals void, so a token with the same address as a member function's owner still
  // gives a different key.
  return ListenerKey{type, token, std::type_index(typeid(void)), {}};
}

void EventDispatcher::addHandler(EventType type, const void* token,
                                 std::function<void(Event&)> fn) {
  addListener(tokenKey(type, token), std::move(fn));
}

void EventDispatcher::removeHandler(EventType type, const void* token) {
  removeListener(tokenKey(type, token));
}

bool EventDispatcher::hasListeners(EventType type) const { return listenerCount(type) > 0; }

std::size_t EventDispatcher::listenerCount(EventType type) const {
  return static_cast<std::size_t>(std::count_if(
      listeners_.begin(), listeners_.end(), [&](const Listener& l) { return l.key.type == type; }));
}

void EventDispatcher::dispatchHere(Event& e) {
  // Listeners added while the event runs wait for the next event; listeners removed while it
  // runs do not run any more.
  std::vector<std::pair<std::function<void(Event&)>, std::shared_ptr<bool>>> snapshot;
  for (auto& l : listeners_) {
    // Copies the function, since a handler that adds or removes listeners can move the vector's
    // elements.
    if (l.key.type == e.type) snapshot.emplace_back(l.fn, l.alive);
  }
  e.currentTarget = this;
  for (auto& [fn, alive] : snapshot) {
    if (*alive) fn(e);
  }
}

bool EventDispatcher::dispatchEvent(Event& e) {
  e.target = this;
  dispatchHere(e);
  return !e.isDefaultPrevented();
}

}  // namespace qx::platform
