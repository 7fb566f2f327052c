// A window onto a larger child, which the player moves by dragging or with the wheel. It coasts after a flick, in real
// time. The content keeps its size along the axis and fills the view across it.
#pragma once

#include "engine/widgets/control.h"

namespace kestrune {

class ScrollView final : public Control {
 public:
  enum class Axis { kHorizontal, kVertical };

  ScrollView(Ref<Node> content, Axis axis);

  Node& content() const { return *content_; }
  void SetContentLength(float length);

  // From 0 at the left to 1 at the right, or from 0 at the bottom to 1 at the top. It starts at the left or the top.
  float position() const;
  void SetPosition(float position);

  Event<> OnScrolled;
  Event<> OnDragBegan;
  Event<> OnDragEnded;

 private:
  void Awake() override;
  void Update() override;
  void OnPress(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnRelease(bool inside) override;
  void OnWheel(float notches) override;
  bool TakesDrag(Vec2 moved) const override;
  bool TakesWheel() const override { return true; }

  // How far a screen point lies in the direction in which dragging brings more of the content into view.
  float Along(Vec2 point) const;
  float Slack() const;
  void ScrollTo(float offset);

  Ref<Node> content_;
  bool vertical_;
  float offset_ = 0;  // From the start of the content.
  float velocity_ = 0;
  float grip_ = 0;
  bool dragging_ = false;
};

}  // namespace kestrune
