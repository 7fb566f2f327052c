// Pictures that several of the menu's pages show.
#pragma once

#include "engine/sprite.h"

namespace kestrune::menu_art {

// Whoever has no picture of their own, or whose picture could not be fetched.
inline Sprite DefaultAvatar() { return Sprite("menu/avatar_default"); }

}  // namespace kestrune::menu_art
