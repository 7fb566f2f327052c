// The window that the game is played in. It is a device's host, feeds it the mouse and the keyboard, and runs its
// frames at the rate that the game asks for: also while unfocused or covered, and without drawing while minimised. A
// frame is drawn only where it looks different from the one shown.
#pragma once

#include <filesystem>

#include "desktop/gl_window.h"
#include "desktop/render/art_library.h"
#include "desktop/render/renderer.h"
#include "engine/host.h"

namespace kestrune {

class Device;

class GameWindow final : public Host {
 public:
  // Throws when there is no display.
  GameWindow(const std::filesystem::path& assets, std::filesystem::path cache, glm::ivec2 size);

  // Until the game quits, or the window is closed or the process told to end and the game has had its chance to
  // finish what it was doing. Then it shuts the device down.
  void Run(Device& device);

  std::int64_t UtcSeconds() override;
  std::string Description() override;
  std::string ClipboardText() override;
  void SetClipboardText(std::string_view text) override;
  bool OpenUrl(std::string_view url) override;
  void Vibrate() override {}  // A desktop has nothing to shake.
  void KeepScreenAwake(bool awake) override;
  std::filesystem::path CacheFolder() override { return cache_; }
  std::filesystem::path PicturesFolder() override;
  void SavePicture(const Frame& frame, const std::filesystem::path& file) override;
  std::string PaintSprite(const Sprite& sprite) override;

 private:
  void Handle(const SDL_Event& event, Device& device);
  void HandleKey(const SDL_KeyboardEvent& key, Device& device);
  Vec2 ScreenPoint(int x, int y) const;
  glm::ivec2 Pixels() const;

  GlWindow window_;
  Renderer renderer_;
  ArtLibrary art_;  // For the pictures that the game sends away, which need no window.
  std::filesystem::path cache_;
  bool minimised_ = false;
};

}  // namespace kestrune
