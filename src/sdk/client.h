// The SDK's client object, which the game builds, connects, and then passes first in every call. Connecting signs in:
// by the remembered session if that still holds, else as a guest or on the sign-in screen.
#pragma once

namespace kestrune::sdk {

void InstallClient();

}  // namespace kestrune::sdk
