/*
 * Scrolls the content by one number, offset_, which dragging, coasting and SetPosition all change
 * through ScrollTo. That limits it, moves the content and raises OnScrolled. Dragging also
 * measures a speed, which Update spends once the drag is over; the wheel adds to the same speed.
 */
#include "engine/widgets/scroll_view.h"

#include <cmath>

#include "engine/widgets/clip.h"

namespace kestrune {
namespace {

constexpr float kFriction = 6;  // The share of its speed that coasting loses, per second.
constexpr float kRestingSpeed = 10;
constexpr float kWheelStep = 140;

}  // namespace

ScrollView::ScrollView(Ref<Node> content, Axis axis)
    : content_(std::move(content)), vertical_(axis == Axis::kVertical) {
  // Read before Stretch, which lays the content out anew. The bool picks the axis: 0 is x, 1 is y.
  const float length = content_->Size()[vertical_];
  content_->SetPivot(anchor::kTopLeft);
  if (vertical_) {
    content_->Stretch(anchor::kTopLeft, anchor::kTopRight, {.bottom = -length});
  } else {
    content_->Stretch(anchor::kBottomLeft, anchor::kTopLeft, {.right = -length});
  }
}

void ScrollView::Awake() { node().Add<Clip>(); }

void ScrollView::SetContentLength(float length) {
  Vec2 size = content_->Size();
  size[vertical_] = length;
  content_->SetSize(size);
  // Brings the offset back into range if the content has become shorter.
  ScrollTo(offset_);
}

float ScrollView::position() const {
  const float share = Clamp01(offset_ / Slack());
  return vertical_ ? 1 - share : share;
}

void ScrollView::SetPosition(float position) {
  velocity_ = 0;
  ScrollTo(Slack() * (vertical_ ? 1 - position : position));
}

void ScrollView::Update() {
  if (dragging_ || velocity_ == 0) return;
  // The exact distance under exponential slowing, so the frame rate does not change how far a
  // flick goes: a speed of 600 carries about 600 / 6 = 100.
  const float travelled = velocity_ * (1 - std::exp(-kFriction * Time::RealDelta())) / kFriction;
  velocity_ -= travelled * kFriction;
  if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
  ScrollTo(offset_ + travelled);
}

void ScrollView::OnPress(Vec2 point) {
  velocity_ = 0;
  dragging_ = false;
  // Keeps the same spot under the pointer: pressed at 50 with offset 20 the grip is 30, so a drag
  // to 70 gives offset 40.
  grip_ = Along(point) - offset_;
}

void ScrollView::OnDrag(Vec2 point) {
  const float moved = Along(point) - grip_ - offset_;
  if (moved != 0 && !std::exchange(dragging_, true)) OnDragBegan();
  const float before = offset_;
  ScrollTo(offset_ + moved);
  // Uses the distance really scrolled, so pushing against an end builds up no speed. Averaging
  // with the last speed evens out jerky frames.
  if (Time::RealDelta() > 0) velocity_ = Lerp(velocity_, (offset_ - before) / Time::RealDelta(), 0.5f);
}

void ScrollView::OnRelease(bool) {
  if (std::exchange(dragging_, false)) OnDragEnded();
}

void ScrollView::OnWheel(float notches) {
  dragging_ = false;
  // Coasting covers speed / kFriction, so this factor makes a notch worth about kWheelStep.
  velocity_ -= notches * kWheelStep * kFriction;
}

bool ScrollView::TakesDrag(Vec2 moved) const { return std::abs(moved[vertical_]) > std::abs(moved[!vertical_]); }

float ScrollView::Along(Vec2 point) const {
  const Vec2 local = Within(node(), point);
  return vertical_ ? local.y : -local.x;
}

float ScrollView::Slack() const { return std::max(0.f, (content_->Size() - node().Size())[vertical_]); }

void ScrollView::ScrollTo(float offset) {
  offset = offset > 0 ? std::min(offset, Slack()) : 0;
  if (std::exchange(offset_, offset) == offset) return;
  content_->SetPosition(vertical_ ? 0 : -offset, vertical_ ? offset : 0);
  OnScrolled();
}

}  // namespace kestrune
