#include "game/online/multiplayer_manager.h"

#include "game/online/sign_in.h"
#include "services/game_services_platform.h"

namespace kestrune {

class OnlineWallet {};
class CustomLeaderboards {};
class EntryFee {};
class OnlineSharing {};

MultiplayerManager::MultiplayerManager() : sign_in_(std::make_unique<SignIn>(*this)) {}

MultiplayerManager::~MultiplayerManager() = default;

void MultiplayerManager::Awake() { BecomeLastingInstance(); }

void MultiplayerManager::Start() {}

void MultiplayerManager::Authenticate() { sign_in_->Authenticate(); }

std::string MultiplayerManager::GetUserId() const { return GameServicesPlatform::Instance().GetUserId(); }

void MultiplayerManager::AddToWallet(std::string_view key, std::int64_t value) {
  Log::Info("Wallet credit {} {}", key, value);
}

void MultiplayerManager::SendPowerupUseToServer(int slotIndex, int powerupType, int targetTeamId,
                                                int targetTokenId) const {
  Send(kPowerUpUse, {{"slotindex", slotIndex},
                     {"powerup", powerupType},
                     {"targetteamid", targetTeamId},
                     {"targettokenid", targetTokenId}});
}

void MultiplayerManager::Send(Tip tip, std::initializer_list<std::pair<const char*, int>> values) const {
  std::string message = fmt::format(R"({{"tip":{})", static_cast<int>(tip));
  for (const auto& [key, value] : values) message += fmt::format(R"(,"{}":{})", key, value);
  Log::Info("To the game server: {}}}", message);
}

}  // namespace kestrune

// Not yet connected: these come with the wallet, the leaderboards, the entry fee and sharing.
namespace kestrune {

void MultiplayerManager::WalletInit() {}
void MultiplayerManager::GetWallentStatus() const {}
void MultiplayerManager::ConsumeFromWallet(std::string_view, std::int64_t, TransactionType) {}
void MultiplayerManager::LoadCustomLeaderBoardData(LeaderboardType) {}
Routine MultiplayerManager::DiceMasterLeaderboardUpdate() { co_return; }
Routine MultiplayerManager::TokenKillerLeaderboardUpdate() { co_return; }
Routine MultiplayerManager::CrownrunLeaderboardUpdate() { co_return; }
void MultiplayerManager::CheckAdsPriority() {}
void MultiplayerManager::ShareRoomButton() const {}
void MultiplayerManager::ShowPlayerProfile() const {}
void MultiplayerManager::showLeaderboard() const {}
void MultiplayerManager::Accept() {}
void MultiplayerManager::Decline() {}
void MultiplayerManager::ShareWithScreenShot() {}
void MultiplayerManager::RecordEvent(const std::string&, const std::string&, const std::string&) const {}

}  // namespace kestrune
