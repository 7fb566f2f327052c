#include "game/online/multiplayer_manager.h"

#include "game/marketing/ads_manager.h"
#include "game/marketing/android_deep_link_manager.h"
#include "game/marketing/norvale_manager.h"
#include "game/online/connection_watch.h"
#include "game/online/custom_leaderboards.h"
#include "game/online/entry_fee.h"
#include "game/online/online_sharing.h"
#include "game/online/online_wallet.h"
#include "game/online/sign_in.h"
#include "services/game_services_platform.h"

namespace kestrune {

MultiplayerManager::MultiplayerManager()
    : sign_in_(std::make_unique<SignIn>(*this)),
      wallet_(std::make_unique<OnlineWallet>(*this)),
      leaderboards_(std::make_unique<CustomLeaderboards>(*this)),
      entry_fee_(std::make_unique<EntryFee>(*this)),
      sharing_(std::make_unique<OnlineSharing>(*this)),
      connection_(std::make_unique<ConnectionWatch>(*this)) {}

MultiplayerManager::~MultiplayerManager() = default;

void MultiplayerManager::Awake() {
  // A later copy, from the loading scene loaded again, leaves the first one alone.
  if (!BecomeLastingInstance()) return;
  CheckAdsPriority();
  if (const auto ads = AdsManager::Instance()) ads->ShowInterstitialAd("onloadingover");
  AndroidDeepLinkManager::initDeepLinks(sharing_.get());
}

void MultiplayerManager::Start() {}

void MultiplayerManager::Authenticate() { sign_in_->Authenticate(); }

std::string MultiplayerManager::GetUserId() const { return GameServicesPlatform::Instance().GetUserId(); }

void MultiplayerManager::WalletInit() { wallet_->Init(); }

void MultiplayerManager::GetWallentStatus() const { wallet_->Status(); }

void MultiplayerManager::AddToWallet(std::string_view key, std::int64_t value) {
  wallet_->Add(std::string(key), value);
}

bool MultiplayerManager::ConsumeFromWallet(std::string_view key, std::int64_t value, TransactionType type) {
  return wallet_->Consume(std::string(key), value, type);
}

void MultiplayerManager::LoadCustomLeaderBoardData(LeaderboardType type) { leaderboards_->LoadPage(type); }

Routine MultiplayerManager::DiceMasterLeaderboardUpdate() {
  return leaderboards_->AddPoint(DiceMasterleaderboardID, "dice master leaderboard updated");
}

Routine MultiplayerManager::TokenKillerLeaderboardUpdate() {
  return leaderboards_->AddPoint(TokenKillleaderboardID, "tokenkiller leaderboard updated");
}

Routine MultiplayerManager::CrownrunLeaderboardUpdate() {
  return leaderboards_->AddPoint(CrownrunleaderboardID, "crownrun leaderboard updated");
}

void MultiplayerManager::CheckAdsPriority() { entry_fee_->Request(); }

void MultiplayerManager::ShareRoomButton() const { sharing_->ShareRoom(); }

std::string MultiplayerManager::InvitationText(const std::string& room_code) {
  return OnlineSharing::InvitationText(room_code);
}

void MultiplayerManager::ShowPlayerProfile() const { sharing_->ShowPlayerProfile(); }

void MultiplayerManager::showLeaderboard() const { OnlineSharing::ShowLeaderboard(); }

void MultiplayerManager::Decline() { sharing_->Decline(); }

void MultiplayerManager::ShareWithScreenShot() { sharing_->ShareWithScreenShot(); }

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

namespace kestrune {

void MultiplayerManager::RecordEvent(const std::string& event_name, const std::string& segent_key,
                                     const std::string& segent_value) const {
  NorvaleManager::recordEvent(event_name, segent_key, segent_value);
}

}  // namespace kestrune
