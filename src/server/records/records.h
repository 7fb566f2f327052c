// The services that keep what belongs to one player, and the configuration that every game fetches.
#pragma once

#include <map>
#include <string_view>

#include "server/service.h"

namespace kestrune::server {

std::unique_ptr<Service> MakeProfiles(Hub& hub);
std::unique_ptr<Service> MakeWallets(Hub& hub);
// The server's own changes to a player's coins, such as a match's fee and prize, with the outcomes of wallet.change.
// They need the wallets' tables, which MakeWallets makes.
std::int64_t CoinsOf(Hub& hub, UserId user);
Status ChangeCoins(Hub& hub, UserId user, std::int64_t amount);
std::unique_ptr<Service> MakeSavedGames(Hub& hub);

// The points that the referees see each player earn online, in the order of wire::kLeaderboards. A device reports
// its own score, which is taken up to this count and no further. A point counts at once, and is written down with
// the others at the leaderboards' next tick, so that a six costs the referee no write to the disk of its own.
enum class Earned { kSix, kCapture, kWin };
class EarnedPoints {
 public:
  // Makes the table.
  explicit EarnedPoints(Hub& hub);
  void Count(UserId user, Earned point, int points = 1);
  std::int64_t Of(UserId user, std::string_view board);
  // In the caller's transaction.
  void Write();

 private:
  Hub& hub_;
  std::map<std::pair<UserId, std::string>, std::int64_t> unwritten_;
};
std::unique_ptr<Service> MakeLeaderboards(Hub& hub, std::shared_ptr<EarnedPoints> earned);
// Throws if the settings' remote configuration is not sound.
std::unique_ptr<Service> MakeDataEndpoint(Hub& hub);

}  // namespace kestrune::server
