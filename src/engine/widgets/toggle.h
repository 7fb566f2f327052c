// A control that is on or off, and changes with each click.
#pragma once

#include "engine/widgets/control.h"

namespace kestrune {

class Toggle final : public Control {
 public:
  explicit Toggle(bool on = false) : on_(on) {}

  bool on() const { return on_; }
  void SetOn(bool on) {
    if (std::exchange(on_, on) != on) OnValueChanged(on);
  }

  Event<bool> OnValueChanged;

 private:
  void OnRelease(bool inside) override {
    if (inside) SetOn(!on_);
  }

  bool on_;
};

}  // namespace kestrune
