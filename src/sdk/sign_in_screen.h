// The screen on which a player enters an account on a shared server, or creates one, by name and password.
#pragma once

#include <functional>

namespace kestrune::sdk {

// `done` is called once, later: when the player has signed in or given up.
void ShowSignInScreen(std::function<void(bool signed_in)> done);

}  // namespace kestrune::sdk
