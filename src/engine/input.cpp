/*
 * Turns queued window events into one frame's state. BeginFrame clears what held for the last
 * frame, applies events in the order they came, and then builds the touches from the result, so
 * MakeTouches has to come last. The position, the held button and the unfinished pinch carry over
 * between frames.
 */
#include "engine/input.h"

#include <cmath>

#include "engine/device.h"

namespace kestrune {
namespace {

// A notch of the wheel spreads two fingers by this much, a share of what is left in each frame.
constexpr float kPinchPerNotch = 240;
constexpr float kPinchSharePerFrame = 0.25f;
constexpr float kLeastPinch = 1;
// Fingers that started closer than they move in a frame would cross over and pinch the wrong way.
constexpr float kFingerGap = 200;

}  // namespace

bool InputState::KeyWentDown(Key key) const { return std::ranges::count(keystrokes_, Keystroke(key)) > 0; }

void InputState::BeginFrame() {
  const Vec2 before = pointer_;
  went_down_ = went_up_ = false;
  wheel_ = 0;
  keystrokes_.clear();
  touched_ = !queue_.empty();
  // Only a real change of the button stops the loop. What is left in the queue waits for the next
  // frame.
  while (!queue_.empty() && !went_down_ && !went_up_) {
    Apply(queue_.front());
    queue_.pop_front();
  }
  MakeTouches(pointer_ - before);
}

void InputState::Apply(const InputEvent& event) {
  if (const auto* moved = std::get_if<input::PointerMoved>(&event)) {
    pointer_ = moved->position;
  } else if (const auto* pressed = std::get_if<input::PointerPressed>(&event)) {
    pointer_ = pressed->position;
    // A second press while the button is held is no new press, just as a release without a press
    // is no release below.
    went_down_ = !std::exchange(held_, true);
  } else if (const auto* released = std::get_if<input::PointerReleased>(&event)) {
    pointer_ = released->position;
    went_up_ = std::exchange(held_, false);
  } else if (const auto* turned = std::get_if<input::WheelTurned>(&event)) {
    wheel_ += turned->notches;
  } else if (const auto* key = std::get_if<input::KeyPressed>(&event)) {
    keystrokes_.emplace_back(key->key);
  } else {
    // Whatever is left must be text: a new kind of event needs its own branch above, or std::get
    // throws.
    keystrokes_.emplace_back(std::get<input::TextTyped>(event).text);
  }
}

void InputState::MakeTouches(Vec2 moved) {
  using enum Touch::Phase;
  touches_.clear();
  pinch_to_come_ += wheel_ * kPinchPerNotch;
  // Real touches cancel the pinch. The negated comparison also drops a NaN, which would otherwise
  // never run out.
  if (held_ || went_up_ || !(std::abs(pinch_to_come_) >= kLeastPinch)) pinch_to_come_ = 0;

  if (went_down_) {
    touches_.push_back({pointer_, Vec2(0), kBegan});
  } else if (held_ || went_up_) {
    touches_.push_back({pointer_, moved, went_up_ ? kEnded : moved == Vec2(0) ? kStationary : kMoved});
  } else if (pinch_to_come_ != 0) {
    // One notch gives 240, so 60 in this frame, then 45 of the remaining 180. Four notches would
    // give 240 at once and are held to 200.
    const float spread = std::clamp(pinch_to_come_ * kPinchSharePerFrame, -kFingerGap, kFingerGap);
    pinch_to_come_ -= spread;
    touches_.push_back({pointer_, Vec2(0), kStationary});
    // The position is where the finger ends up: with a spread of 60 it stands 200 away and came
    // from 140.
    touches_.push_back({pointer_ + Vec2(kFingerGap, 0), Vec2(spread, 0), kMoved});
  }
}

const InputState& Input() { return Device::Current().input(); }

}  // namespace kestrune
