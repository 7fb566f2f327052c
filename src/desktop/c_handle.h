// Ownership of an object from a C library: CHandle<sqlite3, sqlite3_close>.
#pragma once

#include <memory>

namespace kestrune {

template <auto kRelease>
struct CRelease {
  template <class T>
  void operator()(T* object) const {
    kRelease(object);
  }
};

template <class T, auto kRelease>
using CHandle = std::unique_ptr<T, CRelease<kRelease>>;

}  // namespace kestrune
