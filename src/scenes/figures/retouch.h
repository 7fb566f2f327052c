// What a figure's mesh needs to bear being seen large and still. Both cost too much for the board.
#pragma once

#include "engine/mesh.h"

namespace kestrune::figures {

// Each triangle cut into four, which bulge as its normals say the surface does.
Mesh Rounded(const Mesh& mesh);

// The mesh in ink, swollen and turned inside out, so that it shows only round the edges.
Mesh Outline(Mesh mesh, float width);

}  // namespace kestrune::figures
