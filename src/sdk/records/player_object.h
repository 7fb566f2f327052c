// A player as the SDK hands one to the game.
#pragma once

#include "sdk/runtime.h"

namespace kestrune::sdk {

// From the server's card of that player: "id", "name", "handle" and "avatar".
Value PlayerObject(const Json& card);

}  // namespace kestrune::sdk
