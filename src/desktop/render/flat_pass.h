// Turns pictures, texts and particles into batched rectangles, having each painted at the size at which it is seen.
#pragma once

#include <functional>

#include "desktop/render/art_library.h"
#include "desktop/render/flat_batch.h"
#include "desktop/render/text_composer.h"
#include "desktop/render/texture_cache.h"
#include "engine/frame.h"

namespace kestrune {

// Where a picture or a text of the interface was put, in pixels.
struct PlacedFlat {
  Rect bounds;   // What it covers, inside its clip.
  Rect corners;  // Round all its rectangles, whatever its clip.
  // Whether it keeps to whole pixels, so that it looks the same wherever its corners fall on the same pixels.
  bool on_grid = false;
};

class FlatPass {
 public:
  using StillPainter = std::function<Bitmap(const WorldView&, glm::ivec2 pixels)>;

  FlatPass(std::filesystem::path art_folder, StillPainter paint_still)
      : art_(std::move(art_folder)), paint_still_(std::move(paint_still)) {}

  void BeginFrame() { textures_.BeginFrame(); }

  // These may draw stills, so they come before anything else of a frame is drawn. The interface's returns, for each of
  // its pictures and texts, where it was put.
  std::vector<PlacedFlat> AddInterface(FlatBatch& batch, const Frame& frame, glm::ivec2 pixels);
  void AddWorld(FlatBatch& batch, const WorldView& world, const Mat4& view_projection);

 private:
  struct Placing {
    FlatBatch::State state;
    FlatBatch::Look look;
    float density = 1;  // Pixels to paint for each unit of the rectangle.
    // Where the rectangle's origin is in pixels, if its units map straight onto them and it should keep to their grid.
    std::optional<Vec2> grid_origin;

    Vec2 Snapped(Vec2 point) const;
  };

  // These return whether what they added keeps to the grid of pixels.
  bool Add(FlatBatch& batch, const FlatDraw& flat, Placing placing);
  bool AddImage(FlatBatch& batch, const ImageDraw& image, Rect rect, Placing placing);
  bool AddText(FlatBatch& batch, const std::shared_ptr<const TextBlock>& text, const Rect& rect, Placing placing);
  const TextureCache::Picture& PictureOf(const Sprite& sprite, Vec2 pixels);

  ArtLibrary art_;
  StillPainter paint_still_;
  TextureCache textures_;
  TextComposer composer_;
};

}  // namespace kestrune
