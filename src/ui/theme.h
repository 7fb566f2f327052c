// The look of the interface in one place: its colours, type, sizes and layers. Sizes are in screen units.
#pragma once

#include <string>

#include "engine/sprite.h"
#include "engine/text.h"
#include "engine/time.h"

namespace kestrune::theme {

inline constexpr Rgba kIndigo = Hex(0x2A1D5C);
inline constexpr Rgba kInk = Hex(0x1A1040);  // Outlines and shadows.
inline constexpr Rgba kGold = Hex(0xFFD800);
inline constexpr Rgba kLilac = Hex(0xB9ABF5);  // Text that matters less.
inline constexpr Rgba kWarning = Hex(0xFF9482);
inline constexpr Rgba kDim = Hex(0x0D0726, 0.68f);

inline constexpr Vec2 kSmallButton{260, 88}, kButton{370, 112}, kLargeButton{480, 140};
inline constexpr float kIconButton = 104;

// How long a control takes to answer the pointer.
inline constexpr Seconds kResponse = 0.12f;

// Canvas layers.
inline constexpr int kScreenLayer = 0, kOverlayLayer = 5, kDialogLayer = 10, kLoadingLayer = 100;

// For titles and big numbers.
constexpr TextStyle Title(float size, Rgba colour = kWhite, Rgba outline = kInk) {
  return {.font = Font::kTitle,
          .size = size,
          .colour = colour,
          .wrap = false,
          .outline = size * 0.085f,
          .outline_colour = outline,
          .shadow_offset = {0, size * -0.07f},
          .shadow_colour = outline};
}

// For text on a panel.
constexpr TextStyle Body(float size = 38, Rgba colour = kWhite) { return {.size = size, .colour = colour}; }

// For a line of text over a picture.
constexpr TextStyle Caption(float size = 38, Rgba colour = kWhite) {
  return {.size = size, .colour = colour, .wrap = false, .outline = size * 0.11f, .outline_colour = kInk};
}

constexpr TextStyle FlushLeft(TextStyle style) {
  style.horizontal = Align::kStart;
  return style;
}

inline Sprite Icon(const std::string& name) { return Sprite("icons/" + name); }

}  // namespace kestrune::theme
