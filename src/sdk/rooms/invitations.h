// The SDK's service for invitations, to real-time rooms and to turn-based matches alike.
#pragma once

#include "sdk/runtime.h"

namespace kestrune::sdk {

void InstallInvitations();

// The texts in one of the game's lists.
bridge::Texts TextsOf(const Value& list);

}  // namespace kestrune::sdk
