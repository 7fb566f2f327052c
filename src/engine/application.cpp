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
  pixels = glm::max(pixels, 1.f);
  return pixels * std::max(kLayout.x / pixels.x, kLayout.y / pixels.y);
}

void Screen::Capture(const std::filesystem::path& file) { CurrentHost().SavePicture(Device::Current().Draw(), file); }

void Application::Quit() { State().quit_requested = true; }

void Application::SetTargetFrameRate(int frames_per_second) {
  State().target_frame_rate = std::max(frames_per_second, 1);
}

void Application::SetQualityLevel(int level) {
  State().quality_level = std::clamp(level, kLowestQuality, kHighestQuality);
}

Host& CurrentHost() { return Device::Current().ports().host; }

}  // namespace kestrune
