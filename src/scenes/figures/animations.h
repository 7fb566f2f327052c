// Everything a figure does, as states for an Animator over the joints of the skeleton.
#pragma once

#include "engine/world/animator.h"
#include "scenes/figures/character.h"

namespace kestrune::figures {

// The idles start `phase`, from 0 to 1, of the way through their loops.
AnimationStates Animations(const Character& character, float phase);

}  // namespace kestrune::figures
