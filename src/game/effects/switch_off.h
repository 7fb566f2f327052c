// Two behaviours that hide their node a while of game time after each showing. Neither destroys it, so an effect can
// be shown again and again.
#pragma once

#include "engine/behaviour.h"

namespace kestrune {

class DeactivateEffect : public Behaviour {
 public:
  explicit DeactivateEffect(Seconds DeactivateTime = 4) : deactivateTime_(DeactivateTime) {}

 private:
  void OnEnable() override {
    CancelCalls();  // What is left of an earlier showing would cut this one short.
    After(deactivateTime_, [this] { Deactivate(); });
  }
  void Deactivate() const { SetActive(false); }

  Seconds deactivateTime_;
};

class DestroySelf final : public DeactivateEffect {
 public:
  explicit DestroySelf(Seconds timtodestroy = 1) : DeactivateEffect(timtodestroy) {}
};

}  // namespace kestrune
