// A checked handle to a node, a behaviour or any other Owner. It does not keep its object alive. It is false when it
// is empty or the object has been destroyed, and using it then throws DeadReference.
#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace kestrune {

class DeadReference : public std::logic_error {
 public:
  DeadReference() : std::logic_error("an empty reference, or one to a destroyed object, was used") {}
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T& object) : object_(&object), alive_(object.life()) {}
  template <std::derived_from<T> Derived>
  Ref(const Ref<Derived>& other) : object_(other.get()), alive_(other.alive_) {}

  explicit operator bool() const { return alive_ && *alive_; }

  // The object, or null.
  T* get() const { return *this ? object_ : nullptr; }

  T& operator*() const {
    if (!*this) throw DeadReference();
    return *object_;
  }
  T* operator->() const { return &**this; }

  bool operator==(const Ref& other) const { return get() == other.get(); }

 private:
  template <class>
  friend class Ref;

  T* object_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace kestrune
