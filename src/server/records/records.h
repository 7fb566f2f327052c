// The services that keep what belongs to one player, and the configuration that every game fetches.
#pragma once

#include "server/service.h"

namespace kestrune::server {

std::unique_ptr<Service> MakeProfiles(Hub& hub);
std::unique_ptr<Service> MakeWallets(Hub& hub);
// The server's own changes to a player's coins, such as a match's fee and prize, with the outcomes of wallet.change.
// They need the wallets' tables, which MakeWallets makes.
std::int64_t CoinsOf(Hub& hub, UserId user);
Status ChangeCoins(Hub& hub, UserId user, std::int64_t amount);
std::unique_ptr<Service> MakeSavedGames(Hub& hub);
std::unique_ptr<Service> MakeLeaderboards(Hub& hub);
// The points that the referees have seen each player earn online, in the order of wire::kLeaderboards. A device
// reports its own score, which is taken up to this count and no further. They need the leaderboards' tables.
enum class Earned { kSix, kCapture, kWin };
void CountEarned(Hub& hub, UserId user, Earned point, int points = 1);
// Throws if the settings' remote configuration is not sound.
std::unique_ptr<Service> MakeDataEndpoint(Hub& hub);

}  // namespace kestrune::server
