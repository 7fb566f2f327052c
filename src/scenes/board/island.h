// The floating land that the board lies on: turf with a fat lip, its plants, and the crags beneath.
#pragma once

#include "engine/world/mesh_builder.h"

namespace kestrune::board {

void IslandPlants(const MeshBuilder& pen);
void IslandTurf(const MeshBuilder& pen);
void IslandCliffs(const MeshBuilder& pen);
// One spills over the middle of each side.
void Waterfalls(const MeshBuilder& pen);
// A little one of radius 1 and with nothing on it, with its turf at the pen.
void Islet(const MeshBuilder& pen);

}  // namespace kestrune::board
