// The running application as the game sees it: its screen, its settings, and the news of being paused or closed.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/event.h"
#include "engine/math.h"
#include "engine/time.h"

namespace kestrune {

// The game never sees pixels. The screen is at least kLayout units in size, and larger in one direction when the
// window has another shape. The origin is its bottom left corner.
class Screen {
 public:
  static constexpr Vec2 kLayout{1920, 1080};

  static Vec2 Size();
  // The size in units of a window of `pixels`.
  static Vec2 SizeFor(Vec2 pixels);
  // Saves what is shown now as a PNG file. Throws when it cannot.
  static void Capture(const std::filesystem::path& file);
};

class Application {
 public:
  static constexpr int kLowestQuality = 0, kHighestQuality = 5;

  // True when the window is minimised, false when it is back. Frames go on either way.
  static inline StaticEvent<bool> OnPause;
  // True when the window gains the keyboard's focus, false when it loses it.
  static inline StaticEvent<bool> OnFocus;
  // Raised once, before the scenes are destroyed.
  static inline StaticEvent<> OnQuit;
  // Raised when the player closes the window. A handler with something to finish first, such as a save, calls
  // HoldQuit() and then Quit() when it is done. Nobody holds a close for longer than kLongestQuitHold.
  static inline StaticEvent<> OnCloseRequest;
  static constexpr Seconds kLongestQuitHold = 3;

  // Ends the application after this frame.
  static void Quit();
  // What closing the window does: the application quits at once, unless a handler of OnCloseRequest holds it.
  static void RequestClose();
  static void HoldQuit();
  // Whether the application should end now: after Quit, or when a held close has waited for as long as it may.
  static bool QuitDue();
  static void SetTargetFrameRate(int frames_per_second);
  // A level outside the range becomes the nearest inside it.
  static void SetQualityLevel(int level);
};

// The state behind Screen and Application.
struct ApplicationState {
  Vec2 screen_size{Screen::kLayout};
  int target_frame_rate = 60;
  int quality_level = Application::kHighestQuality;
  bool quit_requested = false;
  bool quit_held = false;
  std::optional<Instant> close_deadline;  // Real time.
};

}  // namespace kestrune
