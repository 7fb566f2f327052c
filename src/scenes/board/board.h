// The world of a match without its tokens: the floating island, its tiles, homes and crystal, what lies round and
// beneath it, and the sun, on a node named "Directional Light".
#pragma once

#include "engine/world/mesh_renderer.h"
#include "rules/colour.h"

namespace kestrune {

// The camera's background, into which the distance fades.
inline constexpr Rgba kHorizon = Hex(0xBFE3FF);

struct Board {
  // Each on a node of its own at HomePosition, with a material of its own: "_IceFactor" is 1 at rest and 0 when frozen
  // over, and "_Cutoff" is 0 at rest and 0.5 when burnt.
  PerColour<Ref<MeshRenderer>> homes;
  // Its material has "_Alpha" and "_EmissionColor".
  Ref<MeshRenderer> crystal;
};

Board BuildBoard(Node& root);

}  // namespace kestrune
