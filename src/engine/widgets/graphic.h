// What images and labels have in common: a colour that tints them, and whether they stop the pointer.
#pragma once

#include "engine/behaviour.h"

namespace kestrune {

class Graphic : public Behaviour {
 public:
  Rgba colour() const { return colour_; }
  void SetColour(Rgba colour) { colour_ = colour; }
  void SetAlpha(float alpha) { colour_.a = alpha; }
  Tween FadeTo(float alpha, Seconds duration) {
    return TweenValue(colour_.a, alpha, duration, [this](float value) { SetAlpha(value); });
  }

  // Off at first. A control needs no help: it always takes the pointer over its own rectangle.
  bool blocks_pointer() const { return blocks_pointer_; }
  void SetBlocksPointer(bool blocks) { blocks_pointer_ = blocks; }
  // A veil that blocks the pointer keeps it only from the interface below: the world behind still takes a press.
  bool veil() const { return veil_; }
  void SetVeil(bool veil) { veil_ = veil; }

 protected:
  explicit Graphic(Rgba colour) : colour_(colour) {}

 private:
  Rgba colour_;
  bool blocks_pointer_ = false;
  bool veil_ = false;
};

}  // namespace kestrune
