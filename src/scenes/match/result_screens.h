// What follows a match: the winner's banner, the results page, the level-up and the share sheet.
#pragma once

#include "game/hud/in_game_ui_manager.h"

namespace kestrune {

// Fills in their parts of `view`.
void AddResultScreens(Node& canvas, InGameUIManager::View& view);

}  // namespace kestrune
