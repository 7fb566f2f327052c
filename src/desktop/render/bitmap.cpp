#include "desktop/render/bitmap.h"

#include <stdexcept>

#include "desktop/render/cairo_surface.h"

namespace kestrune {

void Bitmap::SavePng(const std::filesystem::path& file) const {
  if (cairo_surface_write_to_png(SurfaceOf(*this).get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace kestrune
