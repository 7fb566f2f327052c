// Lets Cairo draw on, or from, the pixels of a Bitmap, which must outlive these.
#pragma once

#include <cairo.h>

#include "desktop/c_handle.h"
#include "desktop/render/bitmap.h"

namespace kestrune {

using CairoSurface = CHandle<cairo_surface_t, cairo_surface_destroy>;
using CairoPen = CHandle<cairo_t, cairo_destroy>;

inline CairoSurface SurfaceOf(const Bitmap& bitmap) {
  auto* const bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels.data()));
  return CairoSurface(
      cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.size.x, bitmap.size.y, bitmap.size.x * 4));
}

inline CairoPen PenOn(Bitmap& bitmap) { return CairoPen(cairo_create(SurfaceOf(bitmap).get())); }

}  // namespace kestrune
