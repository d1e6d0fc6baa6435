// Weak handles: the scene tree owns nodes and components; everything else refers to them through a Handle, which
// reads as null as soon as its target is gone. Checking a handle is a pointer compare, never a lookup.
#pragma once

#include <memory>

namespace gh {

class Object;

namespace detail {
struct Life {
  Object* target;
};
}  // namespace detail

// Base of everything a handle can point at. Not copyable: an object has one identity.
class Object {
 public:
  Object() : life_(std::make_shared<detail::Life>(detail::Life{this})) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { life_->target = nullptr; }

  const std::shared_ptr<detail::Life>& life() const { return life_; }

 private:
  std::shared_ptr<detail::Life> life_;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : life_(target ? target->life() : nullptr), target_(target) {}
  Handle(T& target) : Handle(&target) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.get()) {}

  T* get() const { return life_ && life_->target ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  void reset() { *this = Handle(); }

 private:
  std::shared_ptr<detail::Life> life_;
  T* target_ = nullptr;
};

}  // namespace gh
