// Port: the small services of the machine that a device runs on.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace kestrune {

struct Frame;
class Sprite;

class Host {
 public:
  virtual ~Host() = default;

  virtual std::int64_t UtcSeconds() = 0;
  // The kind of machine, its operating system and its graphics device.
  virtual std::string Description() = 0;

  virtual std::string ClipboardText() = 0;
  virtual void SetClipboardText(std::string_view text) = 0;
  // Opens an http or https address in the player's browser. False for any other, or when it cannot.
  virtual bool OpenUrl(std::string_view url) = 0;
  virtual void Vibrate() = 0;
  virtual void KeepScreenAwake(bool awake) = 0;

  // For files that may be lost at any time; it exists. And where the player keeps pictures; it may not.
  virtual std::filesystem::path CacheFolder() = 0;
  virtual std::filesystem::path PicturesFolder() = 0;

  // Draws `frame` at the size of the screen into a PNG file. Throws when it cannot.
  virtual void SavePicture(const Frame& frame, const std::filesystem::path& file) = 0;
  // The bytes of a PNG file of `sprite`'s artwork at the artwork's own size. Empty when it cannot be painted.
  virtual std::string PaintSprite(const Sprite& sprite) = 0;
};

// The current device's host.
Host& CurrentHost();

}  // namespace kestrune
