// Ordered events: subscribers are called in the order they subscribed, and a subscription ends with its owner.
//   panel.OnConsent.Subscribe(*this, &Analytics::StartUp);
#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/scene/handle.h"

namespace gh {

template <class... Args>
class Event {
 public:
  void Subscribe(Object& owner, std::function<void(Args...)> callback) {
    subscribers_.push_back({Handle<Object>(owner), std::move(callback)});
  }
  // A method of the owner's class or of one of its bases (an interface it implements).
  template <class T, class Base, class... Params>
  requires std::is_base_of_v<Base, T>
  void Subscribe(T& owner, void (Base::*method)(Params...)) {
    T* raw = &owner;
    Subscribe(owner, [raw, method](Args... args) { (raw->*method)(args...); });
  }
  void Unsubscribe(const Object& owner) {
    for (auto& subscriber : subscribers_)
      if (subscriber.owner.get() == &owner) subscriber.owner.reset();
  }
  // Subscribers added while raising wait for the next raise; those gone are skipped and dropped.
  void Raise(Args... args) {
    size_t count = subscribers_.size();
    for (size_t i = 0; i < count && i < subscribers_.size(); ++i) {
      if (subscribers_[i].owner) {
        auto callback = subscribers_[i].callback;
        callback(args...);
      }
    }
    std::erase_if(subscribers_, [](const Subscriber& s) { return !s.owner; });
  }
  size_t size() const { return subscribers_.size(); }

 private:
  struct Subscriber {
    Handle<Object> owner;
    std::function<void(Args...)> callback;
  };
  std::vector<Subscriber> subscribers_;
};

}  // namespace gh
