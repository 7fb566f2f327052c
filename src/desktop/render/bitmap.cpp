/*
 * Writes a bitmap as PNG, either to a file or into a string, by letting Cairo read the pixels in
 * place through a temporary surface.
 */
#include "desktop/render/bitmap.h"

#include <stdexcept>

#include "desktop/render/cairo_surface.h"

namespace kestrune {

void Bitmap::SavePng(const std::filesystem::path& file) const {
  if (cairo_surface_write_to_png(SurfaceOf(*this).get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

std::string Bitmap::EncodePng() const {
  std::string file;
  // Cairo hands over the encoded bytes in pieces, in order, so each piece goes on the end of the
  // string.
  const auto append = [](void* into, const unsigned char* bytes, unsigned length) {
    static_cast<std::string*>(into)->append(reinterpret_cast<const char*>(bytes), length);
    return CAIRO_STATUS_SUCCESS;
  };
  if (cairo_surface_write_to_png_stream(SurfaceOf(*this).get(), append, &file) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot encode a picture as PNG");
  }
  return file;
}

}  // namespace kestrune
