// The dialogs that interrupt a match: the pause sheet with the settings, the help page, the quit card and the kick.
#pragma once

#include "game/hud/in_game_ui_manager.h"

namespace kestrune {

// Their parts of the InGameUIManager's View.
struct PauseScreens {
  Lives::View lives;
  PauseMenu::View pause;
  SettingsPanel::View settings;
  Ref<Label> versionText;
  Ref<Button> leave;  // The quit card's way to the menu.
};

// `pause` is the button that opens the sheet.
PauseScreens AddPauseScreens(Node& canvas, Button& pause);

}  // namespace kestrune
