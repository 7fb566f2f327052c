// Plants and stones, each standing on its pen.
#pragma once

#include "engine/world/mesh_builder.h"

namespace kestrune::board {

void Bush(const MeshBuilder& pen);
void Flower(const MeshBuilder& pen, Rgba petals);
void Pine(const MeshBuilder& pen);
// Leans towards x.
void Palm(const MeshBuilder& pen);
void Fern(const MeshBuilder& pen);
void Boulder(const MeshBuilder& pen);
void Crystals(const MeshBuilder& pen);
// Hangs below the pen: a chunk of the rock that floating land is made of.
void Crag(const MeshBuilder& pen, float radius, float depth, float shade);

}  // namespace kestrune::board
