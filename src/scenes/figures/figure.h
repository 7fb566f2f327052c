// The four characters, as jointed figures and as pictures of those same figures.
#pragma once

#include "engine/sprite.h"
#include "engine/world/animator.h"
#include "engine/world/mesh_renderer.h"
#include "rules/colour.h"

namespace kestrune {

struct Figure {
  // With the states "Idle1" (in base), "Idle2" (on the board), "Run", "Attack1", "Die" and "Float".
  Ref<Animator> animator;
  // With a material of its own, which has "_IceFactor" and "_Alpha".
  Ref<MeshRenderer> body;
};

// It stands on the origin of `parent`, facing forward.
Figure AddFigure(Node& parent, Colour colour);

// Square, on a clear background: the head and shoulders, and the whole figure in a proud pose.
Sprite Portrait(Colour colour);
Sprite FullLengthPortrait(Colour colour);

}  // namespace kestrune
