// What follows a match: the winner's banner, the results page, the level-up and the share sheet.
#pragma once

#include "game/hud/in_game_ui_manager.h"

namespace kestrune {

// Their parts of the InGameUIManager's View.
struct ResultScreens {
  Results::View results;
  ExperienceBar::View experience;
  Ref<Button> share, menu;
};

ResultScreens AddResultScreens(Node& canvas);

}  // namespace kestrune
