/*
 * Serves the static calls of Screen and Application from the state that the current device holds.
 * A close request either becomes a quit at once or sets a deadline, and QuitDue watches for both.
 */
#include "engine/application.h"

#include "engine/device.h"
#include "engine/frame.h"
#include "engine/host.h"

namespace kestrune {
namespace {

ApplicationState& State() { return Device::Current().application(); }

}  // namespace

Vec2 Screen::Size() { return State().screen_size; }

Vec2 Screen::SizeFor(Vec2 pixels) {
  // At least one pixel, so that nothing divides by zero. The larger ratio wins: 1600x1200 gives
  // 1.2 and 0.9, hence 1920x1440 units.
  pixels = glm::max(pixels, 1.f);
  return pixels * std::max(kLayout.x / pixels.x, kLayout.y / pixels.y);
}

void Screen::Capture(const std::filesystem::path& file) { CurrentHost().SavePicture(Device::Current().Draw(), file); }

void Application::Quit() { State().quit_requested = true; }

void Application::RequestClose() {
  ApplicationState& state = State();
  // Closing again during a hold neither raises the event twice nor extends the deadline.
  if (state.quit_requested || state.close_deadline) return;
  state.quit_held = false;
  Guarded("a close handler", [] { OnCloseRequest(); });
  if (!state.quit_held) return Quit();
  state.close_deadline = Time::RealNow() + kLongestQuitHold;
}

void Application::HoldQuit() { State().quit_held = true; }

bool Application::QuitDue() {
  const ApplicationState& state = State();
  return state.quit_requested || (state.close_deadline && Clock::Reached(Time::RealNow(), *state.close_deadline));
}

void Application::SetTargetFrameRate(int frames_per_second) {
  State().target_frame_rate = std::max(frames_per_second, 1);
}

void Application::SetQualityLevel(int level) {
  State().quality_level = std::clamp(level, kLowestQuality, kHighestQuality);
}

Host& CurrentHost() { return Device::Current().ports().host; }

}  // namespace kestrune
