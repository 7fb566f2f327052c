// The SDK's turn-based match: one look at a match, as the server described it to the signed-in player.
#pragma once

#include "sdk/runtime.h"

namespace kestrune::sdk {

Value MatchObject(const Json& match);

}  // namespace kestrune::sdk
