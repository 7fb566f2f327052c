// What the player did in this frame. Everything here holds for the whole frame, for every reader. The mouse is a
// touch, its wheel a pinch by two more, and Escape is the Back key. Points are in screen units.
#pragma once

#include <deque>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/math.h"

namespace kestrune {

enum class Key { kBack, kSpace, kEnter, kTab, kBackspace, kDelete, kLeft, kRight, kHome, kEnd, kPaste, kOther };

// What a window or the simulator feeds a device.
namespace input {
struct PointerMoved {
  Vec2 position;
};
struct PointerPressed {
  Vec2 position;
};
struct PointerReleased {
  Vec2 position;
};
struct WheelTurned {
  float notches;  // Positive away from the player.
};
struct KeyPressed {
  Key key;
};
struct TextTyped {
  std::string text;  // UTF-8.
};
}  // namespace input

using InputEvent = std::variant<input::PointerMoved, input::PointerPressed, input::PointerReleased, input::WheelTurned,
                                input::KeyPressed, input::TextTyped>;

struct Touch {
  enum class Phase { kBegan, kMoved, kStationary, kEnded };

  Vec2 position{0};
  Vec2 delta{0};  // How far it moved in this frame.
  Phase phase = Phase::kBegan;
};

class InputState {
 public:
  // A key press or a piece of typed text.
  using Keystroke = std::variant<Key, std::string>;

  bool PointerWentDown() const { return went_down_; }
  bool PointerWentUp() const { return went_up_; }
  bool PointerHeld() const { return held_; }
  Vec2 pointer() const { return pointer_; }
  float wheel() const { return wheel_; }
  std::span<const Touch> touches() const { return touches_; }

  bool KeyWentDown(Key key) const;
  bool AnyKeyWentDown() const { return !keystrokes_.empty(); }
  std::span<const Keystroke> keystrokes() const { return keystrokes_; }
  // Whether anything came in this frame: a move, a press, a turn of the wheel or a key.
  bool touched() const { return touched_; }

  void Push(InputEvent event) { queue_.push_back(std::move(event)); }
  // Takes queued events up to the first press or release, so that even the quickest click lasts two frames and each
  // end of it is seen where it happened.
  void BeginFrame();

 private:
  void Apply(const InputEvent& event);
  void MakeTouches(Vec2 moved);

  std::deque<InputEvent> queue_;
  Vec2 pointer_{-1};
  bool held_ = false;
  bool went_down_ = false;
  bool went_up_ = false;
  bool touched_ = false;
  float wheel_ = 0;
  float pinch_to_come_ = 0;
  std::vector<Touch> touches_;
  std::vector<Keystroke> keystrokes_;
};

// The current device's input.
const InputState& Input();

}  // namespace kestrune
