// Lets a chest's animation announce its end.
#pragma once

#include "engine/behaviour.h"

namespace kestrune {

class ChestAnimationNotifier final : public Behaviour {
 public:
  static inline StaticEvent<> OnChestAnimationComplete;

  void InvokeOnChestComplete() const { OnChestAnimationComplete(); }
};

}  // namespace kestrune
