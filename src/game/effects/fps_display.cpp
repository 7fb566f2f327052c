#include "game/effects/fps_display.h"

#include "engine/application.h"
#include "engine/frame.h"

namespace kestrune {
namespace {

constexpr float kSmoothing = 0.1f;
constexpr Rgba kNavy{0, 0, 0.5f, 1};

}  // namespace

void FPSDisplay::Update() { deltaTime_ += (Time::RealDelta() - deltaTime_) * kSmoothing; }

void FPSDisplay::Draw(DrawContext& context) {
  if (deltaTime_ <= 0) return;
  const Vec2 screen = Screen::Size();
  const float size = std::floor(2 * screen.y / 50);
  TextBlock text{
      .runs = {{.text = fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime_ * 1000, 1 / deltaTime_)}},
      .style = {.size = size, .colour = kNavy, .horizontal = Align::kStart, .vertical = Align::kStart},
  };
  // Text is fitted to its rectangle, so this one is given room for a whole line.
  const Rect area{{0, screen.y / 2 - 2 * size}, {screen.x, screen.y / 2}};
  context.OverEverything().AddFlat({.content = std::make_shared<const TextBlock>(std::move(text)), .rect = area});
}

}  // namespace kestrune
