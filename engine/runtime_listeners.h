#pragma once

#include "engine/display_object.h"
#include "engine/ownership.h"
#include "engine/touch_event.h"

#include <functional>
#include <vector>

namespace engine {

using FrameListener = std::function<void(const FrameEvent&)>;
using KeyListener = std::function<bool(const KeyEvent&)>;  // true: consumed

// Listeners of the whole app: per-frame listeners, screen touch listeners and
// key listeners. Each may be added or removed at any time, also from inside a
// listener; one removed while others run is not called again.
template <typename Listener>
class ListenerList {
 public:
  ListenerId add(Listener listener, Owner owner) {
    const ListenerId listenerId = nextId_++;
    entries_.push_back({listenerId, owner, std::move(listener)});
    return listenerId;
  }
  void remove(ListenerId listenerId) { std::erase_if(entries_, [&](const Entry& e) { return e.id == listenerId; }); }
  void removeOwnedBy(Owner owner) { std::erase_if(entries_, [&](const Entry& e) { return e.owner == owner; }); }
  bool contains(ListenerId listenerId) const {
    for (const Entry& e : entries_)
      if (e.id == listenerId) return true;
    return false;
  }
  std::size_t size() const { return entries_.size(); }

  // Calls each listener registered when the call began, while `keepGoing`
  // accepts its result; `after` runs after each call. False when `after`
  // ended the frame, which stops the calls.
  template <typename Event, typename KeepGoing>
  bool call(Event& event, KeepGoing keepGoing, const HandlerHook& after) {
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& entry : snapshot) {
      if (!contains(entry.id)) continue;
      if constexpr (std::is_void_v<decltype(entry.listener(event))>) {
        entry.listener(event);
        if (!after()) return false;
      } else {
        const auto result = entry.listener(event);
        if (!after()) return false;
        if (!keepGoing(result)) return true;
      }
    }
    return true;
  }

 private:
  struct Entry {
    ListenerId id;
    Owner owner;
    Listener listener;
  };
  std::vector<Entry> entries_;
  ListenerId nextId_ = 1;
};

class RuntimeListeners {
 public:
  ListenerId addFrameListener(FrameListener listener) { return frame.add(std::move(listener), owner_); }
  void removeFrameListener(ListenerId listenerId) { frame.remove(listenerId); }
  ListenerId addTouchListener(TouchListener listener) { return touch.add(std::move(listener), owner_); }
  void removeTouchListener(ListenerId listenerId) { touch.remove(listenerId); }
  ListenerId addKeyListener(KeyListener listener) { return key.add(std::move(listener), owner_); }
  void removeKeyListener(ListenerId listenerId) { key.remove(listenerId); }

  void setOwner(Owner owner) { owner_ = owner; }
  void removeOwnedBy(Owner owner) {
    frame.removeOwnedBy(owner);
    touch.removeOwnedBy(owner);
    key.removeOwnedBy(owner);
  }

  ListenerList<FrameListener> frame;
  ListenerList<TouchListener> touch;
  ListenerList<KeyListener> key;

 private:
  Owner owner_ = startupOwner;
};

}  // namespace engine
