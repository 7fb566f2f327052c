// What lies round and beneath the island: the sea and the sky, clouds, islets and gulls. None of it casts a shadow, and
// all that is near stays low, so it never comes between a camera and a token.
#pragma once

#include "engine/node.h"

namespace kestrune::board {

void AddSurroundings(Node& root);

}  // namespace kestrune::board
