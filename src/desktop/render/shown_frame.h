// What the window shows, remembered so that the next frame is drawn only where it would look different, and not at all
// when it would look the same. Two frames look the same wherever the same things are drawn there in the same order:
// the world as a whole, and the interface's pictures and texts one by one. Materials and texts are compared by what
// they hold, since a material can change in place; the memory keeps copies of the materials that it saw. A picture
// that keeps to whole pixels and has moved by less than one is the same as it was, so that slow motion is drawn only
// when it shows.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "desktop/render/flat_pass.h"
#include "engine/frame.h"

namespace kestrune {

class ShownFrame {
 public:
  struct Changes {
    bool whole = false;  // Nothing is known of what is shown, the window's size or the quality changed, or the world.
    bool world = false;  // The world is not as it was shown.
    // The interface's pictures and texts that are not matched by equal ones in the same order, by their places in the
    // shown frame's list and in the new one's.
    std::vector<int> shown_flats, new_flats;

    bool none() const { return !whole && shown_flats.empty() && new_flats.empty(); }
  };

  // `timeless` says whether the world's picture is the same at any time, with the same things in the same places.
  // `placed`, where it is given, says where each picture or text of the new frame was put; only then does a picture
  // that moved count as the same if it falls on the same pixels.
  Changes Compare(const Frame& frame, glm::ivec2 pixels, const std::function<bool()>& timeless,
                  std::span<const PlacedFlat> placed = {}) const;
  // The rectangles of the window, in whole pixels, that hold all that `changes` lists, a few at most and none that
  // overlap, given where each picture or text of the new frame was put. Rectangles that would cover most of the window
  // become the whole window.
  std::vector<Rect> Areas(const Changes& changes, std::span<const PlacedFlat> placed) const;

  // `placed` says where each picture or text of the interface was put.
  void Keep(Frame frame, std::vector<PlacedFlat> placed, glm::ivec2 pixels);
  // The next frame is drawn whole.
  void Forget() { shown_.reset(); }

 private:
  struct Shown {
    Frame frame;
    std::vector<PlacedFlat> placed;
    glm::ivec2 pixels;
  };

  std::optional<Shown> shown_;
  // The copies of the materials of the shown frame, by the material that they copy, to be kept again while equal.
  std::unordered_map<const Material*, std::shared_ptr<const Material>> copies_;
};

}  // namespace kestrune
