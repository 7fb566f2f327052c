// The parts of the match's interface that belong to the power-ups.
#pragma once

#include "game/powerups/freeze_panel.h"
#include "game/powerups/older_powers.h"
#include "game/powerups/power_up_registry.h"

namespace kestrune {

PowerUpSpriteRegistry PowerUpIcons();
Sprite OlderPowerIcon(int power);

// The grant card and the reveal.
void AddPowerUpCards(Node& canvas, Node& smoke_puff);
void AddPowerUpInfoPopup(Node& canvas);
FreezePanel::View AddFreezePanel(Node& canvas);
// Red's, and only in the tutorial: anywhere else a Freeze Home that timed out would make the older freeze free.
OlderPowers::Buttons AddOlderPowerButtons(Node& hud);

}  // namespace kestrune
