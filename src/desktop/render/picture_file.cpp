#include "desktop/render/picture_file.h"

#include <SDL_image.h>

#include "desktop/render/cairo_surface.h"
#include "engine/log.h"

namespace kestrune {
namespace {

using SdlSurface = CHandle<SDL_Surface, SDL_FreeSurface>;

constexpr std::uint64_t kMostPixels = 7680 * 4320;
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};

std::uint64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  std::uint64_t number = 0;
  for (const char byte : bytes.substr(std::min(at, bytes.size()), length)) number = number << 8 | (byte & 0xFF);
  return number;
}

// From the header alone, since a small file can ask a decoder for gigabytes. 0 for any other kind of file.
std::uint64_t PixelCount(std::string_view bytes) {
  // A decoder passes over a chunk that it does not know, so the size counts only in a header that comes first.
  if (bytes.starts_with(kPngStart)) return BigEndian(bytes, 16, 4) * BigEndian(bytes, 20, 4);
  if (!bytes.starts_with("\xFF\xD8")) return 0;
  for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xFF; at += 2 + BigEndian(bytes, at + 2, 2)) {
    const std::uint64_t marker = BigEndian(bytes, at + 1, 1);
    if (marker >= 0xC0 && marker <= 0xC2) return BigEndian(bytes, at + 5, 2) * BigEndian(bytes, at + 7, 2);
    // Only tables and notes, which carry their lengths, may come first. 0xFF is padding, and has none.
    if ((marker != 0xC4 && marker < 0xDB) || marker == 0xFF) return 0;
  }
  return 0;
}

Bitmap Decode(std::string_view bytes) {
  if (const std::uint64_t count = PixelCount(bytes); count == 0 || count > kMostPixels) return {};
  const SdlSurface file(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), true));
  const SdlSurface plain(file ? SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
  if (!plain) return {};
  Bitmap bitmap({plain->w, plain->h});
  SDL_PremultiplyAlpha(plain->w, plain->h, SDL_PIXELFORMAT_ARGB8888, plain->pixels, plain->pitch,
                       SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), plain->w * 4);
  return bitmap;
}

}  // namespace

Bitmap PaintPictureFile(std::string_view bytes, glm::ivec2 pixels) {
  Bitmap fitted(pixels);
  const Bitmap picture = Decode(bytes);
  if (picture.pixels.empty()) {
    Log::Warning("A picture is damaged, too large, or neither PNG nor JPEG");
    return fitted;
  }
  const Vec2 room = Vec2(pixels) / Vec2(picture.size);
  const float scale = std::min(room.x, room.y);
  const Vec2 corner = (Vec2(pixels) / scale - Vec2(picture.size)) / 2.f;
  const CairoPen pen = PenOn(fitted);
  cairo_scale(pen.get(), scale, scale);
  cairo_set_source_surface(pen.get(), SurfaceOf(picture).get(), corner.x, corner.y);
  cairo_paint(pen.get());
  return fitted;
}

}  // namespace kestrune
