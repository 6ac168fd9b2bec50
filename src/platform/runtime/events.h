// Events and the dispatcher that every object of the runtime that reports something derives from.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace qx::platform {

class DisplayObject;
class EventDispatcher;

enum class EventType {
  MouseDown,
  MouseUp,
  MouseOver,
  MouseOut,
  MouseMove,
  KeyDown,
  Change,              // a plain change signal; does not travel
  AddedToStage,
  RemovedFromStage,
  TextInput,           // the user edited a text field (never raised by code)
  FocusIn,
  SoftKeyboardActivating,
  EnterFrame,
  TweenChange,
  TweenFinish,
  Progress,
  Complete,
  IOError,
};

// Key codes as the runtime reports them.
namespace keys {
inline constexpr int Left = 37;
inline constexpr int Right = 39;
inline constexpr int Back = 0x01000016;
inline constexpr int Menu = 0x01000012;
inline constexpr int Search = 0x0100001F;
inline constexpr int Enter = 13;
inline constexpr int Backspace = 8;
inline constexpr int Delete = 46;
inline constexpr int Home = 36;
inline constexpr int End = 35;
}  // namespace keys

struct Event {
  explicit Event(EventType t, bool travels = false, bool canCancel = false)
      : type(t), bubbles(travels), cancelable(canCancel) {}

  EventType type;
  bool bubbles;
  bool cancelable;
  EventDispatcher* target = nullptr;
  EventDispatcher* currentTarget = nullptr;

  // Pointer events: position on the stage and in the current target's coordinates.
  double stageX = 0, stageY = 0;
  // Key events.
  int keyCode = 0;
  // Progress events.
  double bytesLoaded = 0, bytesTotal = 0;
  // Failure events.
  std::string text;

  void preventDefault() {
    if (cancelable) defaultPrevented_ = true;
  }
  bool isDefaultPrevented() const { return defaultPrevented_; }
  void stopPropagation() { stopped_ = true; }
  bool propagationStopped() const { return stopped_; }

  // The current target as a display object, or null when it is something else.
  DisplayObject* currentObject() const;

 private:
  bool defaultPrevented_ = false;
  bool stopped_ = false;
};

// Identity of a listener: (event type, owner, member function). Registering the same identity
// twice leaves one listener; removing an absent one changes nothing.
struct ListenerKey {
  EventType type;
  const void* owner;
  std::type_index ownerType;
  std::array<unsigned char, 2 * sizeof(void*)> member;

  bool operator==(const ListenerKey& o) const {
    return type == o.type && owner == o.owner && ownerType == o.ownerType && member == o.member;
  }
};

template <class T>
ListenerKey makeListenerKey(EventType type, const T* owner, void (T::*fn)(Event&)) {
  static_assert(sizeof(fn) <= 2 * sizeof(void*), "member function pointer too large");
  ListenerKey key{type, owner, std::type_index(typeid(T)), {}};
  std::memcpy(key.member.data(), &fn, sizeof(fn));
  return key;
}

class EventDispatcher {
 public:
  EventDispatcher();
  virtual ~EventDispatcher();
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  template <class T>
  void addEventListener(EventType type, T* owner, void (T::*fn)(Event&)) {
    addListener(makeListenerKey(type, owner, fn), [owner, fn](Event& e) { (owner->*fn)(e); });
  }
  template <class T>
  void removeEventListener(EventType type, T* owner, void (T::*fn)(Event&)) {
    removeListener(makeListenerKey(type, owner, fn));
  }
  template <class T>
  bool hasEventListener(EventType type, T* owner, void (T::*fn)(Event&)) const {
    return hasListener(makeListenerKey(type, owner, fn));
  }
  // A listener that is not a member function, identified by a token chosen by the caller.
  void addHandler(EventType type, const void* token, std::function<void(Event&)> fn);
  void removeHandler(EventType type, const void* token);

  bool hasListeners(EventType type) const;
  std::size_t listenerCount(EventType type) const;
  // How many listeners were ever added: a new listener shows as a change of this count even
  // when another one left meanwhile.
  std::size_t listenersAdded() const { return added_; }

  // Runs the listeners of this object for the event (no travelling up).
  void dispatchHere(Event& e);
  // Dispatches an event: sets its target and, for display objects with a bubbling event, lets it
  // travel up the parents. Returns false when the default action was prevented.
  virtual bool dispatchEvent(Event& e);

  // Turns false when the object is destroyed: lets a dispatch that is under way skip objects
  // that one of its handlers destroyed.
  std::weak_ptr<const bool> lifeToken() const { return life_; }

 private:
  struct Listener {
    ListenerKey key;
    std::function<void(Event&)> fn;
    std::shared_ptr<bool> alive;
  };
  void addListener(const ListenerKey& key, std::function<void(Event&)> fn);
  void removeListener(const ListenerKey& key);
  bool hasListener(const ListenerKey& key) const;

  std::vector<Listener> listeners_;
  std::size_t added_ = 0;
  std::shared_ptr<const bool> life_ = std::make_shared<const bool>(true);
};

}  // namespace qx::platform
