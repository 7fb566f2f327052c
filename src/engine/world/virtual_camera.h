// A point of view: its node's place and a lens. Of those that are shown, the Camera takes the one of highest priority,
// and of equals the one shown last.
#pragma once

#include <vector>

#include "engine/frame.h"
#include "engine/node.h"

namespace kestrune {

class VirtualCamera final : public Behaviour {
 public:
  explicit VirtualCamera(float field_of_view, int priority = 0) : field_of_view(field_of_view), priority(priority) {}

  // In the order in which they were shown.
  static std::vector<Ref<VirtualCamera>> Shown() { return *shown_; }

  CameraView View() const { return {node().WorldPosition(), node().WorldRotation(), field_of_view, near}; }

  float field_of_view;  // Vertical, on a screen of 16:9 or wider.
  int priority;
  float near = CameraView().near;  // Nothing closer is drawn.
  // Laid over the world, under all of the interface, while this is the live view.
  Rgba overlay{kTransparent};

 private:
  void OnEnable() override { shown_->emplace_back(*this); }
  void OnDisable() override { std::erase(*shown_, Ref(*this)); }

  static inline DeviceLocal<std::vector<Ref<VirtualCamera>>> shown_;
};

}  // namespace kestrune
