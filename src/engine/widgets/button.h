// A control that fires when the pointer is pressed on it and then released on it.
#pragma once

#include "engine/widgets/control.h"

namespace kestrune {

class Button final : public Control {
 public:
  Event<> OnClick;

  // Subscribes `action` in place of the one given last time, which may be the one that is running.
  void SetAction(Action action) { action_ = OnClick.Subscribe(std::move(action)); }

 private:
  void OnRelease(bool inside) override {
    if (inside) OnClick();
  }
  void OnDestroy() override { OnClick.Clear(); }

  Subscription action_;
};

}  // namespace kestrune
