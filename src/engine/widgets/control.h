// The base of everything that answers the pointer over its node's rectangle. A control has no looks of its own: what
// draws it follows OnStateChanged. One that is not interactable still keeps the pointer from what lies behind it.
#pragma once

#include "engine/node.h"

namespace kestrune {

class Control : public Behaviour {
 public:
  enum class State { kNormal, kHovered, kPressed, kDisabled };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);

  State state() const { return state_; }
  Event<State> OnStateChanged;

 protected:
  // Points are on the screen.
  virtual void OnPress(Vec2) {}
  virtual void OnDrag(Vec2) {}
  virtual void OnRelease(bool /*inside*/) {}
  virtual void OnWheel(float /*notches*/) {}
  // Something else was pressed.
  virtual void OnDeselect() {}
  // Whether this control takes over a press on a control below it once the pointer has moved by that much.
  virtual bool TakesDrag(Vec2) const { return false; }
  virtual bool TakesWheel() const { return false; }

  void OnDisable() override { Point(false, false); }

  // A screen point in the space of `node`.
  static Vec2 Within(const Node& node, Vec2 point);

 private:
  friend class PointerRouter;

  void Point(bool hovered, bool pressed);

  bool interactable_ = true;
  bool hovered_ = false;
  bool pressed_ = false;
  State state_ = State::kNormal;
};

}  // namespace kestrune
