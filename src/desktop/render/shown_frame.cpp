#include "desktop/render/shown_frame.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

namespace kestrune {
namespace {

// How far ahead a list is searched for the match of a picture that has no equal at the same place: far enough to step
// over the particles that came or went, no further, as every step compares.
constexpr int kLookAhead = 24;
// Each rectangle is drawn with only what reaches into it, but beyond a score of them their draw calls cost more than
// the pixels that they save, and ever more rectangles take long to join.
constexpr std::size_t kMostAreas = 24;
// A share of the window beyond which it is drawn whole, which is cheaper than drawing most of it in pieces.
constexpr float kMostOfTheWindow = 0.6f;
// Beyond this many changed pictures, their rectangles are joined into one at once, as joining them by pairs takes long.
constexpr std::size_t kMostJoinedByPairs = 96;

bool Same(const std::shared_ptr<const Material>& a, const std::shared_ptr<const Material>& b) {
  return a == b || (a && b && *a == *b);
}

bool Same(const ImageDraw& a, const ImageDraw& b) {
  return a.sprite == b.sprite && a.keep_aspect == b.keep_aspect && a.fill == b.fill &&
         a.corner_radius == b.corner_radius && a.saturation == b.saturation && a.additive == b.additive &&
         a.whole_pixels == b.whole_pixels && Same(a.material, b.material);
}

// All but where it is.
bool SameButPlace(const FlatDraw& a, const FlatDraw& b) {
  if (a.rect != b.rect || a.tint != b.tint || a.clip != b.clip || a.layer != b.layer ||
      a.content.index() != b.content.index()) {
    return false;
  }
  if (const auto* image = std::get_if<ImageDraw>(&a.content)) return Same(*image, std::get<ImageDraw>(b.content));
  const auto& text = std::get<std::shared_ptr<const TextBlock>>(a.content);
  const auto& other = std::get<std::shared_ptr<const TextBlock>>(b.content);
  return text == other || (text && other && *text == *other);
}

bool Same(const FlatDraw& a, const FlatDraw& b) { return a.matrix == b.matrix && SameButPlace(a, b); }

// Of two pictures alike but for where they are, whether they fall on the same pixels. That needs both to keep to the
// grid of pixels, on which a move by less than one changes nothing; elsewhere a picture can move by a fraction.
bool SameAsPlaced(const FlatDraw& a, const PlacedFlat& a_placed, const FlatDraw& b, const PlacedFlat& b_placed) {
  // Far below what could move a corner onto another pixel, far above the rounding of the corners' places.
  constexpr float kSamePlace = 0.01f;
  return a_placed.on_grid && b_placed.on_grid &&
         glm::all(glm::lessThan(glm::abs(a_placed.corners.min - b_placed.corners.min), Vec2(kSamePlace))) &&
         glm::all(glm::lessThan(glm::abs(a_placed.corners.max - b_placed.corners.max), Vec2(kSamePlace))) &&
         glm::mat2(a.matrix) == glm::mat2(b.matrix) && SameButPlace(a, b);
}

bool Same(const MeshDraw& a, const MeshDraw& b) {
  return a.mesh == b.mesh && a.casts_shadow == b.casts_shadow && a.joints == b.joints && Same(a.material, b.material);
}

template <class T>
bool Same(const std::vector<T>& a, const std::vector<T>& b) {
  return std::ranges::equal(a, b, [](const T& x, const T& y) {
    if constexpr (requires { Same(x, y); }) {
      return Same(x, y);
    } else {
      return x == y;
    }
  });
}

// Time is asked about last, as only that question takes long.
bool Same(const WorldView& a, const WorldView& b, const std::function<bool()>& timeless) {
  if (a.camera != b.camera) return false;
  if (!a.camera) return true;  // Neither is drawn.
  return a.lighting == b.lighting && Same(a.meshes, b.meshes) && a.particles == b.particles && Same(a.flats, b.flats) &&
         (a.time == b.time || timeless());
}

Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }
float Area(const Rect& rect) { return rect.empty() ? 0 : rect.size().x * rect.size().y; }

}  // namespace

ShownFrame::Changes ShownFrame::Compare(const Frame& frame, glm::ivec2 pixels, const std::function<bool()>& timeless,
                                        std::span<const PlacedFlat> placed) const {
  Changes changes;
  if (!shown_ || shown_->pixels != pixels || shown_->frame.screen_size != frame.screen_size ||
      shown_->frame.quality_level != frame.quality_level || shown_->frame.background != frame.background) {
    changes.whole = true;
    return changes;
  }
  if (!Same(shown_->frame.world, frame.world, timeless)) {
    changes.whole = changes.world = true;
    return changes;
  }
  // Any matching of equal pictures that keeps their order will do: a pixel that no unmatched one covers is covered by
  // the same pictures, in the same order, in both frames.
  const std::vector<FlatDraw>&shown = shown_->frame.interface, &now = frame.interface;
  const int shown_count = static_cast<int>(shown.size()), now_count = static_cast<int>(now.size());
  const auto same = [&](int i, int j) {
    return Same(shown[i], now[j]) || (!placed.empty() && SameAsPlaced(shown[i], shown_->placed[i], now[j], placed[j]));
  };
  int i = 0, j = 0;
  while (i < shown_count && j < now_count) {
    if (same(i, j)) {
      ++i, ++j;
      continue;
    }
    // The nearest match ahead in either list, the pictures skipped on the way being the ones that came or went.
    int skip_shown = -1, skip_now = -1;
    for (int step = 1; step <= kLookAhead && skip_shown < 0 && skip_now < 0; ++step) {
      if (j + step < now_count && same(i, j + step)) skip_now = step;
      if (i + step < shown_count && same(i + step, j)) skip_shown = step;
    }
    if (skip_now > 0) {
      for (const int end = j + skip_now; j < end; ++j) changes.new_flats.push_back(j);
    } else if (skip_shown > 0) {
      for (const int end = i + skip_shown; i < end; ++i) changes.shown_flats.push_back(i);
    } else {
      changes.shown_flats.push_back(i++);
      changes.new_flats.push_back(j++);
    }
  }
  for (; i < shown_count; ++i) changes.shown_flats.push_back(i);
  for (; j < now_count; ++j) changes.new_flats.push_back(j);
  return changes;
}

std::vector<Rect> ShownFrame::Areas(const Changes& changes, std::span<const PlacedFlat> placed) const {
  const Rect window{Vec2(0), Vec2(shown_ ? shown_->pixels : glm::ivec2(0))};
  if (changes.whole || !shown_) return {window};
  std::vector<Rect> areas;
  const auto add = [&](const Rect& bounds) {
    if (bounds.empty()) return;  // It draws nothing.
    // Whole pixels, and one more all round for what the edge of a picture blends into its neighbours.
    const Rect area = Rect{glm::floor(bounds.min) - 1.f, glm::ceil(bounds.max) + 1.f}.Intersection(window);
    if (!area.empty()) areas.push_back(area);
  };
  for (const int flat : changes.shown_flats) add(shown_->placed.at(flat).bounds);
  for (const int flat : changes.new_flats) add(placed[flat].bounds);

  if (areas.size() > kMostJoinedByPairs) {
    areas = {std::accumulate(areas.begin(), areas.end(), areas.front(), Union)};
  }
  // Overlapping rectangles are joined, and then those whose union wastes the least, until only a few are left.
  while (areas.size() > 1) {
    std::size_t best_a = 0, best_b = 0;
    float least_waste = std::numeric_limits<float>::max();
    for (std::size_t a = 0; a < areas.size(); ++a) {
      for (std::size_t b = a + 1; b < areas.size(); ++b) {
        const bool overlap = !areas[a].Intersection(areas[b]).empty();
        const float waste = overlap ? -1 : Area(Union(areas[a], areas[b])) - Area(areas[a]) - Area(areas[b]);
        if (waste < least_waste) least_waste = waste, best_a = a, best_b = b;
      }
    }
    if (least_waste >= 0 && areas.size() <= kMostAreas) break;
    areas[best_a] = Union(areas[best_a], areas[best_b]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(best_b));
  }
  float covered = 0;
  for (const Rect& area : areas) covered += Area(area);
  if (covered > kMostOfTheWindow * Area(window)) return {window};
  return areas;
}

void ShownFrame::Keep(Frame frame, std::vector<PlacedFlat> placed, glm::ivec2 pixels) {
  // Copies of materials that are still equal are kept rather than made again, and those of materials no longer seen go.
  const auto earlier = std::exchange(copies_, {});
  const auto copy = [&](std::shared_ptr<const Material>& material) {
    if (!material) return;
    auto& kept = copies_[material.get()];
    if (!kept) {
      const auto found = earlier.find(material.get());
      kept = found != earlier.end() && *found->second == *material ? found->second
                                                                   : std::make_shared<const Material>(*material);
    }
    material = kept;
  };
  for (auto* flats : {&frame.interface, &frame.world.flats}) {
    for (FlatDraw& flat : *flats) {
      if (auto* image = std::get_if<ImageDraw>(&flat.content)) copy(image->material);
    }
  }
  for (MeshDraw& mesh : frame.world.meshes) copy(mesh.material);
  frame.ahead.clear();
  shown_ = Shown{std::move(frame), std::move(placed), pixels};
}

}  // namespace kestrune
