// The services that keep what belongs to one player, and the configuration that every game fetches.
#pragma once

#include "server/service.h"

namespace kestrune::server {

std::unique_ptr<Service> MakeProfiles(Hub& hub);
std::unique_ptr<Service> MakeWallets(Hub& hub);
std::unique_ptr<Service> MakeSavedGames(Hub& hub);
std::unique_ptr<Service> MakeLeaderboards(Hub& hub);
// Throws if the settings' remote configuration is not sound.
std::unique_ptr<Service> MakeDataEndpoint(Hub& hub);

}  // namespace kestrune::server
