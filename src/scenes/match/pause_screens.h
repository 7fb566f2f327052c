// The dialogs that interrupt a match: the pause sheet with the settings, the help page, the quit card and the kick.
#pragma once

#include "game/hud/in_game_ui_manager.h"

namespace kestrune {

// Fills in their parts of `view`.
void AddPauseScreens(Node& canvas, InGameUIManager::View& view);

}  // namespace kestrune
