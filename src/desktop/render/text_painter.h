// Shapes, wraps, shrinks and paints text, with its outline, shadow, emojis, inline sprites and caret. Lines are centred
// on their capital letters rather than on the font's own box, so that a word sits in the middle of its button.
#pragma once

#include "desktop/render/art_library.h"
#include "desktop/render/bitmap.h"
#include "engine/text.h"

namespace kestrune {

// `box` is in pixels, of which there are `scale` to each of the style's units.
Bitmap PaintText(const TextBlock& text, Vec2 box, float scale, ArtLibrary& art);
// How far the pen moves over the text's widest line as PaintText lays it out, in pixels.
float TextWidth(const TextBlock& text, Vec2 box, float scale);

}  // namespace kestrune
