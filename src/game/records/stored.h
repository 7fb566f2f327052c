// A value that lives in one of the device's preferences and nowhere else, so that every holder sees the same.
#pragma once

#include <algorithm>
#include <climits>
#include <concepts>
#include <string>
#include <string_view>

#include "engine/preferences.h"

namespace kestrune {

template <class T>
class Stored {
 public:
  Stored(std::string_view key, T fallback = {}) : key_(key), fallback_(std::move(fallback)) {}
  Stored& operator=(const Stored&) = delete;

  T get() const { return ValueOr(fallback_); }
  operator T() const { return get(); }

  T ValueOr(T fallback) const {
    if constexpr (std::same_as<T, std::string>) {
      return Prefs().GetString(key_, std::move(fallback));
    } else if constexpr (std::same_as<T, float>) {
      return Prefs().GetFloat(key_, fallback);
    } else if constexpr (std::same_as<T, bool>) {
      return Prefs().GetInt(key_, fallback) == 1;
    } else {
      return Prefs().GetInt(key_, fallback);
    }
  }

  Stored& operator=(T value) {
    if constexpr (std::same_as<T, std::string>) {
      Prefs().SetString(key_, std::move(value));
    } else if constexpr (std::same_as<T, float>) {
      Prefs().SetFloat(key_, value);
    } else {
      Prefs().SetInt(key_, value);
    }
    return *this;
  }

  // Stops at the largest number instead of overflowing.
  void operator+=(int more) { *this = static_cast<int>(std::clamp<long long>(0LL + get() + more, INT_MIN, INT_MAX)); }

  void Delete() { Prefs().DeleteKey(key_); }

 private:
  std::string_view key_;
  T fallback_;
};

}  // namespace kestrune
