// Collects textured rectangles and draws them in order, starting a new draw call only where the texture, the clip or
// the shader changes.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "desktop/render/quality.h"
#include "desktop/render/shader.h"

namespace kestrune {

class FlatBatch {
 public:
  // What the rectangles of one draw call have in common.
  struct State {
    std::shared_ptr<gl::Texture> texture;
    std::optional<Rect> clip;  // In pixels.
    std::shared_ptr<const Material> material;
    bool shaped = false;       // Whether the shader has to look at Look::shape.
    bool pictureless = false;  // Whether the texture is plain white, so that the shader need not read it.
    bool opaque = false;       // Whether every pixel that the rectangles draw is, hiding all that was drawn before.

    bool operator==(const State&) const = default;
  };

  // What the rectangles of one picture have in common.
  struct Look {
    Mat4 to_clip_space{1};
    Rgba tint{kWhite};  // Premultiplied.
    Rect whole;         // The picture that the rectangles are parts of.
    // The corner radius, the radial fill (negative for anticlockwise), the saturation, and a pixel's size.
    Vec4 shape{0, 1, 1, 1};
  };

  void Add(const State& state, const Look& look, const Rect& rect, const Rect& uv);
  // How many corners the batch holds: a mark from which to find the bounds of what is added next.
  std::size_t size() const { return corners_.size(); }
  // Of the rectangles added since the batch was `from` in size, in the pixels of a picture `pixels` in size.
  Rect PixelBounds(std::size_t from, glm::ivec2 pixels) const { return PixelBounds(from, corners_.size(), pixels); }
  // Whether the first of the rectangles that reach into `area`, in whole pixels of a picture `pixels` in size, covers
  // it whole and is opaque, so that nothing drawn there before them shows.
  bool HidesBelow(const Rect& area, glm::ivec2 pixels) const;
  // Forgets what was added, to draw none of it.
  void Clear() {
    corners_.clear();
    calls_.clear();
  }
  // Into the bound framebuffer, `pixels` in size, only inside `areas`, in pixels, if any are given: then each area
  // draws only the rectangles that reach into it. Empties the batch.
  void Draw(ShaderLibrary& shaders, RenderStats& stats, std::span<const Rect> areas = {}, glm::ivec2 pixels = {});

 private:
  struct Corner {
    Vec4 position;
    Vec2 uv;
    Rgba tint;
    Vec4 place;  // From the middle of the whole picture, and half its size.
    Vec4 shape;
  };
  struct Call {
    State state;
    int count = 0;
  };

  // Of the corners from `from` up to `to`.
  Rect PixelBounds(std::size_t from, std::size_t to, glm::ivec2 pixels) const;

  std::vector<Corner> corners_;
  std::vector<Call> calls_;
  gl::VertexArray layout_;
  gl::Buffer buffer_;
};

}  // namespace kestrune
