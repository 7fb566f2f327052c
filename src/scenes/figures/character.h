// What sets one character apart from the others: its model, and the few poses that are its own.
#pragma once

#include <memory>

#include "engine/mesh.h"
#include "rules/colour.h"
#include "scenes/figures/skeleton.h"

namespace kestrune::figures {

struct Character {
  std::shared_ptr<const Mesh> mesh;
  // The attack, on the spot: drawn right back, and as the blow lands.
  Pose wind_up, blow;
  // For the full-length portrait.
  Pose proud;
};

Character Viking();
Character JungleRani();
Character Knight();
Character Magician();

// Made once, and shared by every figure and picture of that colour.
const Character& CharacterOf(Colour colour);

}  // namespace kestrune::figures
