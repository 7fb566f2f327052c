// The rows of the settings sheet, shared by the pause menu and the home screen's settings: sound, vibration, shadows
// and quality, each with its choices on the right.
#pragma once

#include "game/menu/settings_panel.h"

namespace kestrune {

// Four rows of 1020 wide, 120 apart, the first with its middle at `top` on `card`.
SettingsPanel::View AddSettingRows(Node& card, float top);

}  // namespace kestrune
