// Text as the renderer takes it: runs that are already free of markup, and a style.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/sprite.h"

namespace kestrune {

enum class Font { kText, kTitle };
enum class Align { kStart, kCentre, kEnd };

struct TextStyle {
  Font font = Font::kText;
  float size = 36;  // The em, in screen units.
  Rgba colour{kWhite};
  Align horizontal = Align::kCentre;
  Align vertical = Align::kCentre;  // kStart is the top.
  bool wrap = true;
  // Text that does not fit its rectangle shrinks, down to this share of its size; what still does not is cut short
  // with an ellipsis.
  float least_scale = 0.6f;
  float outline = 0;
  Rgba outline_colour{kBlack};
  Vec2 shadow_offset{0};
  Rgba shadow_colour{kTransparent};
  // For a text that changes often, such as a clock: when every character of it is one of these, it is put together
  // from pictures of them, all painted when it is first drawn, instead of being painted whole at every change. One
  // that would have to shrink to fit is painted whole.
  std::string_view composed_from{};

  bool operator==(const TextStyle&) const = default;
};

struct TextRun {
  std::string text;  // Valid UTF-8, drawn literally.
  std::optional<Rgba> colour;
  bool bold = false;
  bool struck = false;
  Sprite sprite;  // When there is one, it is drawn one em square in place of the text.

  bool operator==(const TextRun&) const = default;
};

struct TextBlock {
  std::vector<TextRun> runs;
  TextStyle style;
  // For a text being edited: the byte before which the caret stands. One that does not wrap slides sideways to keep
  // the caret inside its rectangle, instead of being cut short.
  std::optional<int> caret;
  bool caret_shown = true;

  bool operator==(const TextBlock&) const = default;
};

}  // namespace kestrune
