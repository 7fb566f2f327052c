/*
 * Decodes the bytes of a PNG or JPEG into premultiplied ARGB, then scales and centres the picture
 * on a bitmap of the asked size. Every failure in decoding comes back as an empty bitmap, so the
 * painting needs just one check.
 */
#include "desktop/render/picture_file.h"

#include <SDL_image.h>

#include "desktop/render/cairo_surface.h"
#include "engine/log.h"
#include "engine/picture_bytes.h"

namespace kestrune {
namespace {

using SdlSurface = CHandle<SDL_Surface, SDL_FreeSurface>;

Bitmap Decode(std::string_view bytes) {
  if (!IsAcceptablePicture(bytes)) return {};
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
  // In the picture's own units, as the pen is scaled before the picture is set. A 200 by 100
  // picture in 100 by 100 pixels has scale 0.5 and corner (0, 50), which leaves 25 pixels clear
  // above and below.
  const Vec2 corner = (Vec2(pixels) / scale - Vec2(picture.size)) / 2.f;
  const CairoPen pen = PenOn(fitted);
  cairo_scale(pen.get(), scale, scale);
  cairo_set_source_surface(pen.get(), SurfaceOf(picture).get(), corner.x, corner.y);
  cairo_paint(pen.get());
  return fitted;
}

}  // namespace kestrune
