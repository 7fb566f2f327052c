#include "desktop/render/texture_cache.h"

#include <algorithm>

namespace kestrune {
namespace {

constexpr int kPageSide = 2048;
constexpr glm::ivec2 kLargestShared{1024, 400};
constexpr int kSparePages = 2;
constexpr std::uint64_t kFramesKept = 600, kFramesBetweenSweeps = 60;
constexpr std::int64_t kMostIdlePixels = 16 << 20;  // Of pictures too large to share a page.

bool FitsPage(glm::ivec2 size) { return glm::all(glm::lessThanEqual(size, kLargestShared)); }

// In OpenGL's channel order, with the edge repeated once all round so that sampling never reaches a neighbour.
std::vector<std::uint32_t> WithBorder(const Bitmap& bitmap) {
  std::vector<std::uint32_t> pixels;
  pixels.reserve(static_cast<std::size_t>(bitmap.size.x + 2) * (bitmap.size.y + 2));
  for (int y = -1; y <= bitmap.size.y; ++y) {
    const std::uint32_t* row =
        &bitmap.pixels[static_cast<std::size_t>(std::clamp(y, 0, bitmap.size.y - 1)) * bitmap.size.x];
    for (int x = -1; x <= bitmap.size.x; ++x)
      pixels.push_back(SwapRedAndBlue(row[std::clamp(x, 0, bitmap.size.x - 1)]));
  }
  return pixels;
}

}  // namespace

const TextureCache::Picture& TextureCache::Get(const Key& key, const std::function<Bitmap()>& paint) {
  auto picture = pictures_.find(key);
  if (picture == pictures_.end()) picture = pictures_.emplace(key, Upload(paint())).first;
  picture->second.last_used = frame_;
  return picture->second;
}

const TextureCache::Picture* TextureCache::Find(const Key& key) {
  const auto picture = pictures_.find(key);
  if (picture == pictures_.end()) return nullptr;
  picture->second.last_used = frame_;
  return &picture->second;
}

const TextureCache::Picture& TextureCache::Share(const Key& key, const Picture& picture) {
  Picture& shared = pictures_.insert_or_assign(key, picture).first->second;
  shared.last_used = frame_;
  return shared;
}

void TextureCache::BeginFrame() {
  ++frame_;
  if (pages_needed_ == 0) pages_needed_ = pages_made_;
  if (pages_made_ > pages_needed_ + kSparePages) {
    std::erase_if(pictures_, [](const auto& entry) { return FitsPage(entry.second.size); });
    page_.reset();
    pages_made_ = pages_needed_ = 0;
  }
  // A look at every picture takes a while once there are hundreds, and small ones can wait; large ones are looked at in
  // every frame while new ones come, as they do while a window's edge is dragged.
  if (std::exchange(large_uploaded_, false) || frame_ % kFramesBetweenSweeps == 0) DropIdle();
}

void TextureCache::DropIdle() {
  // Dragging a window's edge makes new large pictures in every frame, so their age alone is not limit enough.
  const auto large_and_idle = [this](const Picture& p) { return !FitsPage(p.size) && frame_ - p.last_used > 1; };
  std::int64_t idle_pixels = 0;
  for (const auto& [key, picture] : pictures_) {
    if (large_and_idle(picture)) idle_pixels += picture.size.x * picture.size.y;
  }
  std::erase_if(pictures_, [&](const auto& entry) {
    const auto& [key, picture] = entry;
    // Nothing else holds the object any more, so nobody can ask for its picture again.
    if (key.object && key.object.use_count() == 1) return true;
    // A shared page is only let go once all on it is forgotten, and the pages start afresh when they fill up with
    // leftovers. Until then a small picture stays, rather than being painted again when it comes back, as a seat's
    // look or a die's face does every few turns.
    if (FitsPage(picture.size)) return false;
    return frame_ - picture.last_used > kFramesKept || (idle_pixels > kMostIdlePixels && large_and_idle(picture));
  });
}

TextureCache::Picture TextureCache::Upload(const Bitmap& bitmap) {
  const glm::ivec2 size = bitmap.size + 2;
  const bool shared = FitsPage(bitmap.size);
  large_uploaded_ |= !shared;
  const glm::ivec2 corner = shared ? Allocate(size) : glm::ivec2(0);
  const auto texture = shared ? page_ : std::make_shared<gl::Texture>(gl::MakeTexture(GL_RGBA8, size));
  glBindTexture(GL_TEXTURE_2D, *texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                  WithBorder(bitmap).data());

  const Vec2 whole = shared ? Vec2(kPageSide) : Vec2(size);
  const Vec2 top_left = Vec2(corner + 1) / whole, bottom_right = Vec2(corner + 1 + bitmap.size) / whole;
  return {.texture = texture,
          .uv = {{top_left.x, bottom_right.y}, {bottom_right.x, top_left.y}},
          .size = bitmap.size,
          .offset = bitmap.offset,
          .opaque = std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; })};
}

glm::ivec2 TextureCache::Allocate(glm::ivec2 size) {
  for (glm::ivec3& shelf : shelves_) {
    const bool suits = size.y <= shelf.z && size.y * 3 >= shelf.z * 2;
    if (page_ && suits && shelf.x + size.x <= kPageSide) return {std::exchange(shelf.x, shelf.x + size.x), shelf.y};
  }
  int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().z;
  if (!page_ || y + size.y > kPageSide) {
    page_ = std::make_shared<gl::Texture>(gl::MakeTexture(GL_RGBA8, glm::ivec2(kPageSide)));
    ++pages_made_;
    shelves_.clear();
    y = 0;
  }
  shelves_.emplace_back(size.x, y, size.y);
  return {0, y};
}

}  // namespace kestrune
