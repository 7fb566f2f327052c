// The squares that tokens walk on, with their marks, and the plaza where the four columns meet.
#pragma once

#include "engine/world/mesh_builder.h"

namespace kestrune::board {

void Track(const MeshBuilder& pen);

}  // namespace kestrune::board
