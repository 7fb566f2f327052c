// The screen that shows a player's picture, name and handle.
#pragma once

#include "sdk/link.h"

namespace kestrune::sdk {

// With a button to sign out.
void ShowOwnProfile(const Json& card);
void ShowProfileOf(const std::string& player_id);

}  // namespace kestrune::sdk
