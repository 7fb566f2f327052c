/*
 * Keeps a value within a range, stretches the fill to match its share, and raises OnValueChanged
 * when it differs.
 */
#include "engine/widgets/slider.h"

namespace kestrune {

// Starting at min means that SetRange raises no event here.
Slider::Slider(View view, float min, float max) : view_(std::move(view)), value_(min) { SetRange(min, max); }

void Slider::SetValue(float value) {
  value = value > min_ ? std::min(value, max_) : min_;
  const float share = Clamp01((value - min_) / (max_ - min_));
  const Insets& over = view_.overhang;
  view_.fill->Stretch(anchor::kBottomLeft, {share, 1}, {-over.left, -over.bottom, -over.right, -over.top});
  view_.fill->SetActive(share > 0);
  if (std::exchange(value_, value) != value) OnValueChanged(value);
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = std::max(min, max);
  SetValue(value_);
}

void Slider::OnDrag(Vec2 point) {
  // Measured on the track, since the fill changes its own width during the drag.
  const Node& track = view_.fill->parent();
  const Rect rect = track.LocalRect();
  SetValue(Lerp(min_, max_, Clamp01((Within(track, point).x - rect.min.x) / rect.size().x)));
}

}  // namespace kestrune
