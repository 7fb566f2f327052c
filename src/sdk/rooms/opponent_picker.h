// The screen on which a player picks opponents among those who have lately been on the server, and may leave the
// other seats to strangers.
#pragma once

namespace kestrune::sdk {

void InstallOpponentPicker();

}  // namespace kestrune::sdk
