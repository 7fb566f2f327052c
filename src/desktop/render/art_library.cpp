/*
 * Reads SVG files with librsvg and paints them with Cairo. SizeOf and Paint both go through Find,
 * which keeps an entry for each name asked for, failed ones included, so a bad file is not read
 * again.
 */
#include "desktop/render/art_library.h"

#include <librsvg/rsvg.h>

#include "desktop/render/cairo_surface.h"
#include "engine/log.h"

namespace kestrune {

// An empty `svg` marks artwork that cannot be used, and its size stays 1 by 1.
struct ArtLibrary::Art {
  CHandle<RsvgHandle, g_object_unref> svg;
  Vec2 size{1};
};

ArtLibrary::ArtLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

ArtLibrary::~ArtLibrary() = default;

Vec2 ArtLibrary::SizeOf(const std::string& name) { return Find(name).size; }

Bitmap ArtLibrary::Paint(const std::string& name, glm::ivec2 pixels) {
  Bitmap bitmap(pixels);
  if (const Art& art = Find(name); art.svg) {
    const CairoPen pen = PenOn(bitmap);
    // Each direction has its own scale: artwork of 100 by 50 painted into 200 by 200 pixels is
    // scaled by 2 and 4.
    const Vec2 scale = Vec2(pixels) / art.size;
    cairo_scale(pen.get(), scale.x, scale.y);
    const RsvgRectangle viewport{0, 0, art.size.x, art.size.y};
    rsvg_handle_render_document(art.svg.get(), pen.get(), &viewport, nullptr);
  }
  return bitmap;
}

const ArtLibrary::Art& ArtLibrary::Find(const std::string& name) {
  std::unique_ptr<Art>& art = loaded_[name];
  if (art) return *art;
  art = std::make_unique<Art>();
  art->svg.reset(rsvg_handle_new_from_file((folder_ / (name + ".svg")).c_str(), nullptr));
  gboolean has_box = false;
  RsvgRectangle box{};
  if (art->svg)
    rsvg_handle_get_intrinsic_dimensions(art->svg.get(), nullptr, nullptr, nullptr, nullptr, &has_box, &box);
  if (has_box && box.width > 0 && box.height > 0) {
    art->size = {box.width, box.height};
  } else {
    // Dropped even if it loaded, so an `svg` that is set has a size above zero, which Paint
    // divides by.
    art->svg.reset();
    Log::Error("The artwork \"{}\" is missing, damaged or has no viewBox", name);
  }
  return *art;
}

}  // namespace kestrune
