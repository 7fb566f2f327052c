/*
 * Rectangles are kept as six corners each, already in clip space, beside a list of calls that says
 * how many corners in a row share a state. The two lists run in parallel: a call's first corner is
 * found by adding up the counts before it, so both must grow and be emptied together. The bounds
 * and the covering test turn the stored corners back into pixels. Drawing uploads all the corners
 * at once, then walks the calls in the order in which they were added.
 */
#include "desktop/render/flat_batch.h"

#include <algorithm>
#include <limits>

namespace kestrune {

void FlatBatch::Add(const State& state, const Look& look, const Rect& rect, const Rect& uv) {
  // Only the last call is compared, as joining an earlier one would change what is drawn over
  // what: states A, B, A make three calls.
  if (calls_.empty() || calls_.back().state != state) calls_.push_back({state});
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
    const Vec2 point = glm::mix(rect.min, rect.max, corner);
    // The place is measured from the middle of the whole picture, not of this rectangle, so that
    // slices of one picture agree on where its edges are.
    corners_.push_back({look.to_clip_space * Vec4(point, 0, 1), glm::mix(uv.min, uv.max, corner), look.tint,
                        Vec4(point - look.whole.centre(), look.whole.size() / 2.f), look.shape});
    ++calls_.back().count;
  }
}

namespace {

// The corners that each rectangle takes: two triangles.
constexpr int kCornersPerRectangle = 6;

}  // namespace

Rect FlatBatch::PixelBounds(std::size_t from, std::size_t to, glm::ivec2 pixels) const {
  if (from >= to) return {};
  // Starts inside out, so that the first corner sets both ends.
  Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (std::size_t i = from; i < to; ++i) {
    const Vec4& position = corners_[i].position;
    // Dividing by w gives -1 to 1 across the picture, which becomes 0 to 1 and then pixels: 0 in a
    // picture 800 wide is pixel 400. As in OpenGL, y counts from the bottom.
    const Vec2 pixel = (Vec2(position) / position.w * 0.5f + 0.5f) * Vec2(pixels);
    bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
  }
  return bounds;
}

bool FlatBatch::HidesBelow(const Rect& area, glm::ivec2 pixels) const {
  std::size_t corner = 0;
  for (const auto& [state, count] : calls_) {
    const Rect inside = state.clip ? area.Intersection(*state.clip) : area;
    for (int i = 0; i < count; i += kCornersPerRectangle, corner += kCornersPerRectangle) {
      // Skipping still moves `corner` on, in the loop's header, so it stays in step with the
      // calls.
      if (inside.empty()) continue;
      const Rect bounds = PixelBounds(corner, corner + kCornersPerRectangle, pixels);
      if (bounds.Intersection(inside).empty()) continue;
      // The first to be drawn there: its bounds are all that it covers only if it stands square on the screen.
      const auto first = corners_.begin() + static_cast<std::ptrdiff_t>(corner);
      const bool square = std::all_of(first, first + kCornersPerRectangle, [&](const Corner& each) {
        // The same sum as in PixelBounds, so the comparisons with the bounds can be exact.
        const Vec2 pixel = (Vec2(each.position) / each.position.w * 0.5f + 0.5f) * Vec2(pixels);
        return (pixel.x == bounds.min.x || pixel.x == bounds.max.x) &&
               (pixel.y == bounds.min.y || pixel.y == bounds.max.y);
      });
      // The first rectangle to reach in settles the answer, whatever follows. A clip that cuts
      // into the area, or two rectangles that cover half of it each, give false.
      return state.opaque && square && inside == area && bounds.Intersection(area) == area;
    }
  }
  return false;
}

void FlatBatch::Draw(ShaderLibrary& shaders, RenderStats& stats, std::span<const Rect> areas, glm::ivec2 pixels) {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(corners_) * sizeof(Corner), corners_.data(), GL_STREAM_DRAW);
  gl::Attribute(0, 4, sizeof(Corner), offsetof(Corner, position));
  gl::Attribute(1, 2, sizeof(Corner), offsetof(Corner, uv));
  gl::Attribute(2, 4, sizeof(Corner), offsetof(Corner, tint));
  gl::Attribute(3, 4, sizeof(Corner), offsetof(Corner, place));
  gl::Attribute(4, 4, sizeof(Corner), offsetof(Corner, shape));
  glEnable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(false);

  // An area far smaller than the window is drawn with only the rectangles that reach into it, in runs of neighbours
  // in the batch, as the rest would only cost the driver time to find that they draw nothing there.
  std::vector<Rect> rectangles;
  // Bounds are worked out once for all the areas; without areas, `pixels` is not used.
  if (!areas.empty()) {
    rectangles.reserve(corners_.size() / kCornersPerRectangle);
    for (std::size_t i = 0; i < corners_.size(); i += kCornersPerRectangle)
      rectangles.push_back(PixelBounds(i, i + kCornersPerRectangle, pixels));
  }
  const auto calls = std::exchange(calls_, {});
  const auto draw = [&](const std::optional<Rect>& area) {
    int first = 0;
    for (const auto& [state, count] : calls) {
      // `first` moves on before any call is skipped: counts of 12 and 6 start at 0 and 12.
      const int start = std::exchange(first, first + count);
      std::optional<Rect> scissor = area;
      if (state.clip) scissor = scissor ? scissor->Intersection(*state.clip) : *state.clip;
      if (scissor && scissor->empty()) continue;
      // The runs of rectangles to draw, as ranges of corners.
      std::vector<std::pair<int, int>> runs;
      if (!area) {
        runs.emplace_back(start, count);
      } else {
        for (int corner = start; corner < start + count; corner += kCornersPerRectangle) {
          if (scissor->Intersection(rectangles[corner / kCornersPerRectangle]).empty()) continue;
          // Neighbours join: if the rectangles at corners 0, 6 and 18 reach in but the one at 12
          // does not, the runs are (0, 12) and (18, 6).
          if (!runs.empty() && runs.back().first + runs.back().second == corner) {
            runs.back().second += kCornersPerRectangle;
          } else {
            runs.emplace_back(corner, kCornersPerRectangle);
          }
        }
        if (runs.empty()) continue;
      }
      // A material's own shader goes before the built-in ones, and shaping before the shortcut for
      // plain white.
      const std::string name = state.material      ? state.material->shader()
                               : state.shaped      ? "shaped"
                               : state.pictureless ? "colour"
                                                   : "plain";
      shaders.Get("flat", name).Use(state.material.get());
      glBindTexture(GL_TEXTURE_2D, *state.texture);
      if (scissor) {
        const glm::ivec2 corner(scissor->min), size(scissor->size());
        glEnable(GL_SCISSOR_TEST);
        glScissor(corner.x, corner.y, size.x, size.y);
      }
      for (const auto& [run_start, run_count] : runs) {
        glDrawArrays(GL_TRIANGLES, run_start, run_count);
        stats.Count(run_count);
      }
      // Otherwise the next call without a clip would be cut by this one's.
      glDisable(GL_SCISSOR_TEST);
    }
  };
  if (areas.empty()) draw(std::nullopt);
  // Each area draws the whole sequence again under its own scissor, so where two areas overlap,
  // translucent rectangles would be blended twice.
  for (const Rect& area : areas) draw(area);
  corners_.clear();
  glDepthMask(true);
}

}  // namespace kestrune
