/*
 * Each picture or text gets a placing, which holds its matrix, its tint and its density in pixels
 * per unit, and is then sent down the path for images or for texts. That path asks the texture
 * cache for a picture of the size in pixels that the density calls for, handing it a function that
 * paints one, and adds rectangles showing it to the batch. Interface items that are neither turned
 * nor scaled also carry a grid origin, by which their edges are moved onto whole pixels. Items in
 * the world have none and are painted at fixed sizes.
 */
#include "desktop/render/flat_pass.h"

#include <array>
#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "desktop/render/picture_file.h"
#include "desktop/render/text_painter.h"

namespace kestrune {
namespace {

constexpr float kLargestPicture = 4094;
// Larger pictures are backdrops, which may drift by less than a pixel at a time.
constexpr float kLargestSnapped = 400;
// In the world there is no one size at which a thing is seen.
constexpr float kWorldTextEm = 96, kWorldPictureSide = 256, kParticleSide = 96;

// An additive colour keeps its strength but gets no alpha, so that in premultiplied blending it
// adds light without dimming what lies behind. For example, red 1 at alpha 0.5 becomes red 0.5,
// with alpha 0 if additive and 0.5 if not.
Rgba Premultiplied(Rgba colour, bool additive) {
  const float alpha = Clamp01(colour.a);
  return {Vec3(colour) * alpha, additive ? 0 : alpha};
}

// A node's scale, rounded up to half an octave: one that grows is painted a few times, not in every frame.
float PaintingScale(const Mat4& matrix) {
  // The lengths of the transformed axes, so that turning a node does not change its scale; the
  // longer one counts.
  const float scale = std::max(glm::length(Vec2(matrix[0])), glm::length(Vec2(matrix[1])));
  // The quarter taken off lets a scale slightly above a step stay on it: 1.05 is painted at 1, but
  // 1.2 at about 1.41. The clamp also keeps zero away from the logarithm.
  return std::exp2(std::ceil(2 * std::log2(std::clamp(scale, 0.25f, 4.f)) - 0.25f) / 2);
}

// One direction of a picture: the places of its cuts on the screen and in the texture.
struct Cuts {
  std::array<float, 4> at;
  std::array<float, 4> uv;

  // Leaves out everything beyond `end`.
  void Crop(float end) {
    // Goes upwards, as each cut relies on the one before being already within `end`. With cuts at
    // 0, 10, 90, 100 and an end of 50, the third moves to 50 with its texture place halfway
    // between the second's and its own; the fourth then lands on the third in both, which leaves
    // an empty last slice.
    for (std::size_t i = 1; i < at.size(); ++i) {
      if (at[i] <= end) continue;
      uv[i] = Lerp(uv[i - 1], uv[i], Clamp01((end - at[i - 1]) / (at[i] - at[i - 1])));
      at[i] = end;
    }
  }
};

// The comma keeps neighbouring numbers apart, so that 1 and 23 do not read as 12 and 3.
void Append(std::string& key, float value) { fmt::format_to(std::back_inserter(key), "{},", value); }
void Append(std::string& key, Rgba colour) {
  for (int i = 0; i < 4; ++i) Append(key, colour[i]);
}

// Spells out what a text looks like, as a key under which equal texts share one painting. Whatever
// changes the painting has to be in here, or a stale one would be found; the box and the scale are
// separate parts of the cache's key.
std::string ContentOf(const TextBlock& text) {
  std::string key;
  const TextStyle& style = text.style;
  for (const float value : {static_cast<float>(style.font), style.size, static_cast<float>(style.horizontal),
                            static_cast<float>(style.vertical), static_cast<float>(style.wrap), style.least_scale,
                            style.outline, style.shadow_offset.x, style.shadow_offset.y,
                            static_cast<float>(text.caret.value_or(-1)), static_cast<float>(text.caret_shown)}) {
    Append(key, value);
  }
  for (const Rgba colour : {style.colour, style.outline_colour, style.shadow_colour}) Append(key, colour);
  for (const TextRun& run : text.runs) {
    // The length goes before the text, so that a text which itself contains the separators cannot
    // pass for several runs.
    fmt::format_to(std::back_inserter(key), "|{}:{}{}{}{}", run.text.size(), run.text, run.bold ? "b" : "",
                   run.struck ? "s" : "", run.colour ? "c" : "");
    if (run.colour) Append(key, *run.colour);
    // Only artwork is painted in a text; any other picture only keeps its room.
    if (run.sprite) {
      const auto* art = std::get_if<std::string>(&run.sprite.source());
      fmt::format_to(std::back_inserter(key), "<{}:{}>", art ? art->size() : 0, art ? *art : "");
    }
  }
  return key;
}

}  // namespace

Vec2 FlatPass::Placing::Snapped(Vec2 point) const {
  // Rounds to the nearest pixel on the screen, then goes back to units. With an origin of 10.3 and
  // a density of 2, the point 3.2 lies at 16.7, goes to pixel 17 and comes back as 3.35. The 0.51
  // sends halves up even when rounding errors leave them slightly short.
  return grid_origin ? (glm::floor(*grid_origin + point * density + 0.51f) - *grid_origin) / density : point;
}

std::vector<PlacedFlat> FlatPass::AddInterface(FlatBatch& batch, const Frame& frame, glm::ivec2 pixels) {
  const float density = static_cast<float>(pixels.y) / frame.screen_size.y;
  // Takes 0 to the screen's size onto -1 to 1, the range of clip space.
  const Mat4 to_clip_space = Compose({-1, -1, 0}, kNoRotation, Vec3(2.f / frame.screen_size, 0));
  std::vector<PlacedFlat> placed;
  placed.reserve(frame.interface.size());
  for (const FlatDraw& flat : frame.interface) {
    const std::size_t start = batch.size();
    Placing placing{.look = {to_clip_space * flat.matrix}, .density = density * PaintingScale(flat.matrix)};
    // Only an unturned, unscaled item can line up with the pixels. Its painting scale is then 1,
    // so the origin and the placing use the same density.
    if (glm::mat2(flat.matrix) == glm::mat2(1)) placing.grid_origin = Vec2(flat.matrix[3]) * density;
    if (flat.clip) {
      const Rect clip = flat.clip->Intersection({Vec2(0), frame.screen_size});
      const Bounds covered = Bounds{Vec3(flat.rect.min, 0), Vec3(flat.rect.max, 0)}.Transformed(flat.matrix);
      if (clip.Intersection({covered.min, covered.max}).empty()) {
        // An empty entry keeps the result in step with `frame.interface`, item for item. Nothing
        // is painted for what its clip hides.
        placed.emplace_back();
        continue;
      }
      // In whole pixels, as the scissor takes nothing finer.
      placing.state.clip = {glm::round(clip.min * density), glm::round(clip.max * density)};
    }
    const bool on_grid = Add(batch, flat, placing);
    const Rect corners = batch.PixelBounds(start, pixels);
    placed.push_back({.bounds = placing.state.clip ? corners.Intersection(*placing.state.clip) : corners,
                      .corners = corners,
                      .on_grid = on_grid});
  }
  if (frame.ahead.empty()) return placed;
  // Adding these fills the texture cache before they are needed. They get no clip, so even hidden
  // ones are painted, and no grid origin, which affects where rectangles go but not the sizes that
  // are asked for.
  FlatBatch unseen;  // Only painted, never drawn.
  for (const FlatDraw& flat : frame.ahead)
    Add(unseen, flat, {.look = {to_clip_space * flat.matrix}, .density = density * PaintingScale(flat.matrix)});
  return placed;
}

void FlatPass::AddWorld(FlatBatch& batch, const WorldView& world, const Mat4& view_projection) {
  for (const ParticlesDraw& system : world.particles) {
    // One picture serves the whole system, so its particles share a state and fall into one draw
    // call.
    const auto& picture = PictureOf(system.sprite, Vec2(kParticleSide));
    for (const auto& particle : system.particles) {
      // Taking the camera's rotation turns each particle to face the view; its own angle then
      // spins it about that direction.
      const Quat facing = world.camera->rotation * glm::angleAxis(glm::radians(particle.angle), kForward);
      const FlatBatch::Look look{view_projection * Compose(particle.position, facing, Vec3(particle.size)),
                                 Premultiplied(particle.colour, system.blend == Blend::kAdditive)};
      batch.Add({picture.texture}, look, {Vec2(-0.5f), Vec2(0.5f)}, picture.uv);
    }
  }
  for (const FlatDraw& flat : world.flats) {
    const auto* text = std::get_if<std::shared_ptr<const TextBlock>>(&flat.content);
    // A text of size 12 gets 8 pixels per unit, and a picture 2 units wide gets 128, with its
    // height following at the same density.
    const float density = text ? kWorldTextEm / (*text)->style.size : kWorldPictureSide / flat.rect.size().x;
    Add(batch, flat, {.look = {view_projection * flat.matrix}, .density = density});
  }
}

// The placing is taken by value here and below, so each item can change its own copy.
bool FlatPass::Add(FlatBatch& batch, const FlatDraw& flat, Placing placing) {
  const auto* image = std::get_if<ImageDraw>(&flat.content);
  placing.look.tint = Premultiplied(flat.tint, image && image->additive);
  if (image) return AddImage(batch, *image, flat.rect, placing);
  return AddText(batch, std::get<std::shared_ptr<const TextBlock>>(flat.content), flat.rect, placing);
}

bool FlatPass::AddImage(FlatBatch& batch, const ImageDraw& image, Rect rect, Placing placing) {
  const auto* art = std::get_if<std::string>(&image.sprite.source());
  // Anything but artwork takes the size of its rectangle, so keeping the aspect leaves it as it
  // is.
  const Vec2 natural = art ? art_.SizeOf(*art) : rect.size();
  if (image.keep_aspect) {
    // Artwork of 100 by 50 in a room of 200 by 200 could grow by 2 or by 4; the smaller wins,
    // giving 200 by 100 about the same centre.
    const Vec2 room = rect.size() / natural, half = natural * std::min(room.x, room.y) / 2.f;
    rect = {rect.centre() - half, rect.centre() + half};
  }
  const Insets& border = image.sprite.border();
  const bool sliced = border != Insets();
  // Without the origin, nothing below snaps, and the result says that the picture is off the grid.
  if (!sliced && !image.whole_pixels && rect.size().x * placing.density > kLargestSnapped) placing.grid_origin.reset();
  // A sliced picture is painted at its natural size and its middle stretched, so that resizing its
  // rectangle needs no new painting when it is artwork.
  const auto& picture = PictureOf(image.sprite, (sliced ? natural : rect.size()) * placing.density);
  rect.min = placing.Snapped(rect.min);
  // Plain artwork ends where its painted pixels do, so that they match the screen's one to one.
  // The others are stretched to the snapped far edge instead.
  if (placing.grid_origin)
    rect.max = sliced || !art ? placing.Snapped(rect.max) : rect.min + Vec2(picture.size) / placing.density;

  const Vec2 low{border.left, border.bottom}, high{border.right, border.top};
  // Borders too wide for the rectangle shrink together: 20 and 20 in a width of 30 become 15 and
  // 15, with no middle left. The lower limit avoids dividing by zero when there is no border.
  const Vec2 room = rect.size() / glm::max(low + high, 1e-3f);
  const float shrink = std::min({room.x, room.y, 1.f});
  Cuts cuts[2];
  for (const int i : {0, 1}) {
    const auto uv = [&](float share) { return Lerp(picture.uv.min[i], picture.uv.max[i], share); };
    // Only the places on the screen shrink; in the texture the borders keep their full share of
    // the natural size. Without borders the outer cuts coincide, leaving just the middle cell with
    // any area.
    cuts[i] = {{rect.min[i], rect.min[i] + low[i] * shrink, rect.max[i] - high[i] * shrink, rect.max[i]},
               {uv(0), uv(low[i] / natural[i]), uv(1 - high[i] / natural[i]), uv(1)}};
  }

  float radial = 1;
  // Straight fills cut the rectangles and their texture places together, so that the picture is
  // cut off rather than squeezed. Radial ones are left to the shader, with the sign as the
  // direction.
  switch (const float amount = image.fill.amount; image.fill.method) {
    case Fill::Method::kFromLeft: cuts[0].Crop(Lerp(rect.min.x, rect.max.x, amount)); break;
    case Fill::Method::kFromBottom: cuts[1].Crop(Lerp(rect.min.y, rect.max.y, amount)); break;
    case Fill::Method::kClockwise: radial = amount; break;
    case Fill::Method::kAnticlockwise: radial = -amount; break;
  }
  // The rectangle before cropping, so that a partly filled picture keeps its corners and centre
  // where the full one has them.
  placing.look.whole = rect;
  placing.look.shape = {image.corner_radius, radial, image.saturation, 1 / placing.density};
  placing.state.texture = picture.texture;
  placing.state.material = image.material;
  placing.state.shaped = image.corner_radius > 0 || std::abs(radial) < 1 || image.saturation != 1;
  placing.state.pictureless = !image.sprite;
  // An additive tint has no alpha, so it never counts as opaque.
  placing.state.opaque = picture.opaque && placing.look.tint.a == 1 && !placing.state.shaped && !image.material;

  const auto& [x, y] = cuts;
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const Rect cell{{x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}};
      const Rect uv{{x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}};
      // Empty cells come from missing borders and from cropping; a plain picture adds a single
      // rectangle.
      if (!cell.empty()) batch.Add(placing.state, placing.look, cell, uv);
    }
  }
  return placing.grid_origin.has_value();
}

bool FlatPass::AddText(FlatBatch& batch, const std::shared_ptr<const TextBlock>& text, const Rect& rect,
                       Placing placing) {
  const Vec2 box = glm::round(rect.size() * placing.density);
  // The top left corner, as y goes up here while a painted piece's offset is measured downwards
  // from the top.
  const Vec2 corner = placing.Snapped({rect.min.x, rect.max.y});
  // Found by the text object first, which is quick, and only then by what it says.
  const auto picture_of = [&](const std::shared_ptr<const TextBlock>& block) -> const TextureCache::Picture& {
    const TextureCache::Key key{.object = block, .width = box.x, .height = box.y, .scale = placing.density};
    if (const TextureCache::Picture* known = textures_.Find(key)) return *known;
    // A new text object that says the same as an earlier one can be found here without painting.
    // Share then files the picture under the object too, for the quick search next time.
    const auto& painted =
        textures_.Get({.text = ContentOf(*block), .width = box.x, .height = box.y, .scale = placing.density},
                      [&] { return PaintText(*block, box, placing.density, art_); });
    return textures_.Share(key, painted);
  };
  // `x` is in pixels from the box's left, whole ones, so that a piece keeps to the grid when the box does.
  const auto add = [&](const TextureCache::Picture& picture, float x) {
    // Multiplying by -1 turns the downward offset into the upward y of the rectangle.
    const Vec2 top_left = corner + (Vec2(std::round(x), 0) + Vec2(picture.offset)) * Vec2(1, -1) / placing.density;
    const Vec2 size = Vec2(picture.size) / placing.density;
    placing.state.texture = picture.texture;
    batch.Add(placing.state, placing.look, {top_left - Vec2(0, size.y), top_left + Vec2(size.x, 0)}, picture.uv);
  };
  if (!text->style.composed_from.empty()) {
    // Without a composition, the text is painted whole, below.
    if (const auto composed = composer_.Compose(*text, box, placing.density)) {
      // These are only looked up, which has them in the cache, and are not added to the batch.
      for (const TextComposer::Piece& piece : composed->ready) picture_of(piece.text);
      for (const TextComposer::Piece& piece : composed->pieces) add(picture_of(piece.text), piece.x);
      return placing.grid_origin.has_value();
    }
  }
  add(picture_of(text), 0);
  return placing.grid_origin.has_value();
}

const TextureCache::Picture& FlatPass::PictureOf(const Sprite& sprite, Vec2 pixels) {
  // At least one pixel each way, as a picture of no size could not be painted; rounding lets
  // nearly equal sizes share an entry.
  pixels = glm::clamp(glm::round(pixels), 1.f, kLargestPicture);
  if (const auto* art = std::get_if<std::string>(&sprite.source())) {
    return textures_.Get({.art = *art, .width = pixels.x, .height = pixels.y},
                         [&] { return art_.Paint(*art, pixels); });
  }
  if (const auto* file = std::get_if<Sprite::Encoded>(&sprite.source())) {
    return textures_.Get({.object = *file, .width = pixels.x, .height = pixels.y},
                         [&] { return PaintPictureFile(**file, pixels); });
  }
  if (const auto* still = std::get_if<Sprite::Still>(&sprite.source())) {
    return textures_.Get({.object = *still, .width = pixels.x, .height = pixels.y},
                         [&] { return paint_still_(**still, pixels); });
  }
  // With no source, a single white pixel under the empty key serves every size, and the tint alone
  // gives the colour.
  return textures_.Get({}, [] {
    Bitmap white(glm::ivec2(1));
    white.at(0, 0) = 0xFFFFFFFF;
    return white;
  });
}

}  // namespace kestrune
