// The chat and the gifts of an online match: the phrases behind their button at the left edge, the gift panel that the
// others' seats open, the offer to buy an emoji and send it, and the layer over the seats in which gifts fly.
#pragma once

#include "game/hud/in_game_ui_manager.h"

namespace kestrune {

// Their parts of the InGameUIManager's View.
struct OnlineScreens {
  QuickChat::View chat;
  Gifts::View gifts;
};

OnlineScreens AddOnlineScreens(Node& hud, Node& dialogs);

}  // namespace kestrune
