// The services that reach what the server keeps for the signed-in player.
#pragma once

namespace kestrune::sdk {

// "Players" and "ProfileOperations".
void InstallProfiles();
void InstallSavedGames();
void InstallLeaderboards();
// The wallet is an SDK of its own, which shares the link.
void InstallWallet();

}  // namespace kestrune::sdk
