// The two panels that change the player's name and picture, over a dimmed backdrop of their own, all hidden.
#pragma once

#include "game/economy/profile_change.h"

namespace kestrune::menu {

ProfileChange::View AddProfileChangePanels(Node& canvas);

}  // namespace kestrune::menu
