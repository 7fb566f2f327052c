// What would be a static variable in a program that is one phone. The DeviceLocal itself is only a name: each Device
// has its own value under that name, default-constructed on first use, and `*name` reaches the current device's.
//
//   static inline DeviceLocal<bool> isFirstTimeUser;
//   *isFirstTimeUser = true;
#pragma once

#include <memory>

namespace kestrune {

namespace detail {
void* CurrentDeviceLocal(const void* name, std::shared_ptr<void> (*make)());
}

template <class T>
class DeviceLocal {
 public:
  constexpr DeviceLocal() = default;
  DeviceLocal(const DeviceLocal&) = delete;
  DeviceLocal& operator=(const DeviceLocal&) = delete;

  T& operator*() const { return *static_cast<T*>(detail::CurrentDeviceLocal(this, Make)); }
  T* operator->() const { return &**this; }

 private:
  static std::shared_ptr<void> Make() { return std::make_shared<T>(); }
};

}  // namespace kestrune
