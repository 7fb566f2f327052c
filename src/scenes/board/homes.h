// The four homes, each standing on its pen. Every seat sees them from another corner, so none has a back. To hide no
// token they stay within about 1 of their middle, and only a spire or a horn is higher than 1.5.
#pragma once

#include "engine/world/mesh_builder.h"

namespace kestrune::board {

void Longhouse(const MeshBuilder& pen);
void Temple(const MeshBuilder& pen);
void Castle(const MeshBuilder& pen);
void WizardTower(const MeshBuilder& pen);

}  // namespace kestrune::board
