// Keeps painted bitmaps on the graphics card. Small ones share big pages, so that most of an interface is one draw
// call. A picture of an object that nothing else holds is dropped at once, a large one that has not been asked for in
// a while too; small ones stay until the pages are started afresh, when they have mostly filled up with leftovers.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "desktop/render/bitmap.h"
#include "desktop/render/gl.h"

namespace kestrune {

class TextureCache {
 public:
  // What was painted and how large. An object named here is kept alive, so that its address is not used again.
  struct Key {
    std::string art;
    std::string text;  // All that a text's picture depends on, so that equal texts share one.
    std::shared_ptr<const void> object;
    float width = 0, height = 0, scale = 0;

    auto operator<=>(const Key&) const = default;
  };

  struct Picture {
    std::shared_ptr<gl::Texture> texture;
    Rect uv;  // From the bitmap's bottom left corner to its top right.
    glm::ivec2 size{0};
    glm::ivec2 offset{0};
    std::uint64_t last_used = 0;
    bool opaque = false;  // Whether every pixel of it is.
  };

  const Picture& Get(const Key& key, const std::function<Bitmap()>& paint);
  // The picture of `key` if there is one, which then counts as asked for.
  const Picture* Find(const Key& key);
  // Files a picture that another key has under `key` too.
  const Picture& Share(const Key& key, const Picture& picture);
  void BeginFrame();

 private:
  void DropIdle();
  Picture Upload(const Bitmap& bitmap);
  // Finds room on the current page, or on a new one.
  glm::ivec2 Allocate(glm::ivec2 size);

  std::map<Key, Picture> pictures_;
  std::uint64_t frame_ = 0;

  std::shared_ptr<gl::Texture> page_;
  std::vector<glm::ivec3> shelves_;  // The x of the free space, the y and the height of each row of the page.
  int pages_made_ = 0;
  int pages_needed_ = 0;         // By the first frame after a fresh start.
  bool large_uploaded_ = false;  // Since the last look for what to drop.
};

}  // namespace kestrune
