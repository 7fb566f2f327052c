// The four corners of the board where tokens wait: a paved floor in the team's colour, four pads, and a few props low
// enough to hide nothing.
#pragma once

#include "engine/world/mesh_builder.h"
#include "rules/colour.h"

namespace kestrune::board {

void YardFloor(const MeshBuilder& pen, Colour colour);
void YardProps(const MeshBuilder& pen, Colour colour);

}  // namespace kestrune::board
