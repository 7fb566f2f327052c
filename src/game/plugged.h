// How a lower folder of the game asks something of a higher one without knowing it. The lower folder declares what it
// needs as an abstract class, a port, that derives from Plugged<Port>; a behaviour of the higher folder implements it
// and plugs itself in when it wakes, as it becomes the single instance. Current() is a checked reference, empty until
// then and once that behaviour is gone, so that using a port with nothing in it throws as an absent instance does.
#pragma once

#include <concepts>

#include "engine/device_local.h"
#include "engine/ref.h"

namespace kestrune {

template <class Port>
class Plugged {
 public:
  static Ref<Port> Current() { return *current_; }

  template <std::derived_from<Port> Implementation>
  static void PlugIn(Implementation& implementation) {
    *current_ = Ref<Port>(Ref<Implementation>(implementation));
  }

 protected:
  ~Plugged() = default;

 private:
  static inline DeviceLocal<Ref<Port>> current_;
};

}  // namespace kestrune
