/*
 * Builds the services in a fixed order and hands them to the caller, which then owns them.
 */
#include "server/records/records.h"
#include "server/referee/ludo_referee.h"
#include "server/rooms/room_service.h"
#include "server/service.h"
#include "server/turns/turn_service.h"

namespace kestrune::server {

std::vector<std::unique_ptr<Service>> MakeServices(Hub& hub) {
  std::vector<std::unique_ptr<Service>> services;
  services.push_back(MakeProfiles(hub));
  services.push_back(MakeWallets(hub));
  services.push_back(MakeSavedGames(hub));
  // The leaderboards and the Ludo referees share this one object, so both work on the same points.
  // When the settings supply a referee, only the leaderboards receive it.
  const auto earned = std::make_shared<EarnedPoints>(hub);
  services.push_back(MakeLeaderboards(hub, earned));
  services.push_back(MakeDataEndpoint(hub));
  // A test may script the rooms' referee in place of the game's own.
  RefereeMaker referees = hub.settings().referee ? hub.settings().referee : MakeLudoReferees(hub, earned);
  services.push_back(std::make_unique<RoomService>(hub, std::move(referees)));
  services.push_back(std::make_unique<TurnService>(hub));
  return services;
}

}  // namespace kestrune::server
