/*
 * Passes the game's online calls on to eight parts, nearly all in a single line; results come back
 * later through the static events or the public references. The constructor builds the parts and
 * binds those references to fields inside them, so a reader sees each change at once. Awake lets
 * one lasting instance hook up the signed-in player, the entry fee, ads and deep links. WalletInit
 * has to follow a sign-in, since the wallet refuses changes for a player it was not set up for.
 */
#include "game/online/multiplayer_manager.h"

#include "game/marketing/ads_manager.h"
#include "game/marketing/android_deep_link_manager.h"
#include "game/marketing/norvale_manager.h"
#include "game/online/custom_leaderboards.h"
#include "game/online/entry_fee.h"
#include "game/online/match_messages.h"
#include "game/online/online_sharing.h"
#include "game/online/online_wallet.h"
#include "game/online/room_membership.h"
#include "game/online/rooms.h"
#include "game/online/sign_in.h"
#include "game/records/inventory.h"
#include "services/game_services_platform.h"

namespace kestrune {

// Members are built in the header's order, so a part exists before a later one takes a reference
// to it: room_ before messages_, both before rooms_, and sign_in_ last. Parts receive *this before
// the views below are bound, so their constructors may keep that reference but must not read the
// views. Replacing a part later would leave its views dangling.
MultiplayerManager::MultiplayerManager()
    : room_(std::make_unique<RoomMembership>()),
      sharing_(std::make_unique<OnlineSharing>(*this)),
      wallet_(std::make_unique<OnlineWallet>(*this)),
      leaderboards_(std::make_unique<CustomLeaderboards>(*this)),
      entry_fee_(std::make_unique<EntryFee>(*this)),
      messages_(std::make_unique<MatchMessages>(*this, *room_)),
      rooms_(std::make_unique<Rooms>(*this, *messages_, *room_)),
      sign_in_(std::make_unique<SignIn>(*this, *sharing_, *rooms_, *room_)),
      homeUserName(sign_in_->homeUserName()),
      myplayerid(sign_in_->myplayerid()),
      homeProfilePic(sharing_->homeProfilePic()),
      netStatus(room_->netStatus()),
      mywalletkey(wallet_->mywalletkey()),
      mywallet(wallet_->mywallet()),
      myRank(leaderboards_->myRank()),
      entryfee(entry_fee_->entryfee()),
      isServerValuesLoaded(entry_fee_->isServerValuesLoaded()),
      myPartId(room_->myPartId()),
      selectedColor(room_->selectedColor()),
      kickedfromroom(room_->kickedfromroom()),
      isFriendMatch(room_->isFriendMatch()),
      totalPlayers(room_->totalPlayers()),
      playerdetailsroomblock(room_->playerdetailsroomblock()),
      mIncomingInvitation(sharing_->mIncomingInvitation()),
      someoneinvited(sharing_->someoneinvited()),
      variant(sharing_->variant()),
      shortcode(sharing_->shortcode()) {}

void MultiplayerManager::KickedFromRoom() { rooms_->onKickedFromRoom(); }

bool MultiplayerManager::isSignIn() { return SignIn::signed_in(); }

bool MultiplayerManager::isSigningIn() { return SignIn::signing_in(); }

bool MultiplayerManager::isWalletInit() { return OnlineWallet::isWalletInit(); }

// Defaulted here and not in the header, which only declares the parts: unique_ptr needs their full
// types to delete them.
MultiplayerManager::~MultiplayerManager() = default;

void MultiplayerManager::Awake() {
  // A later copy, from the loading scene loaded again, leaves the first one alone.
  if (!BecomeLastingInstance()) return;
  SignedInPlayer::PlugIn(*this);
  CheckAdsPriority();
  if (const auto ads = AdsManager::Instance()) ads->ShowInterstitialAd("onloadingover");
  // The sharing part stays owned here and is handed over as the listener; its onAction fills
  // shortcode, variant and someoneinvited.
  AndroidDeepLinkManager::initDeepLinks(sharing_.get());
}

void MultiplayerManager::Start() {}

void MultiplayerManager::Authenticate() { sign_in_->Authenticate(); }

std::string MultiplayerManager::GetUserId() const { return GameServicesPlatform::Instance().GetUserId(); }

void MultiplayerManager::WalletInit() { wallet_->Init(); }

void MultiplayerManager::GetWallentStatus() const { wallet_->Status(); }

// Returns nothing, though a credit may not go out: if the player whom the wallet last served has
// signed out since, the amount is stored and paid in at their next WalletInit.
void MultiplayerManager::AddToWallet(std::string_view key, std::int64_t value) {
  wallet_->Add(std::string(key), value);
}

bool MultiplayerManager::ConsumeFromWallet(std::string_view key, std::int64_t value, TransactionType type) {
  return wallet_->Consume(std::string(key), value, type);
}

// With 500 coins and a debit of 200 unanswered this gives 300, so a caller can turn down a second
// debit of 400. When the answer comes, the debit leaves the queue and the new balance is stored
// before the events are raised, so handlers do not see it counted twice.
std::int64_t MultiplayerManager::SpendableCoins() const { return Inventory::Coins() - wallet_->UnansweredDebits(); }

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

// The name speaks of ads, but this asks for the online entry fee, which is then read through
// entryfee and isServerValuesLoaded.
void MultiplayerManager::CheckAdsPriority() { entry_fee_->Request(); }

void MultiplayerManager::ShareRoomButton() const { sharing_->ShareRoom(); }

std::string MultiplayerManager::InvitationText(const std::string& room_code) {
  return OnlineSharing::InvitationText(room_code);
}

void MultiplayerManager::CreateRandomRoom() { rooms_->CreateRandomRoom(); }
void MultiplayerManager::CreateFreindsRoom() { rooms_->CreateFriendsRoom(); }
void MultiplayerManager::JoinRoomWithShortCode(const std::string& roomcode) { rooms_->JoinWithShortCode(roomcode); }
void MultiplayerManager::LeaveRoom() { rooms_->Leave(); }
void MultiplayerManager::Accept() { rooms_->Accept(); }

std::string MultiplayerManager::ReturnRoomShortCode() const {
  return GameServicesPlatform::Instance().RealTime().getRoomShortCode();
}

std::optional<std::vector<Participant>> MultiplayerManager::GetPlayer() const {
  return GameServicesPlatform::Instance().RealTime().GetConnectedParticipants();
}

std::string MultiplayerManager::ReturnCustomString(const std::string& yourtext, int length, bool isDotted) {
  // Counted in characters, so that none is cut in two.
  std::vector<std::size_t> starts;
  for (std::size_t at = 0; at < yourtext.size(); ++at) {
    // In UTF-8 a byte of the form 10xxxxxx continues a character: é is C3 A9, where C3 masks to C0
    // and counts as a start, while A9 masks to 80 and is skipped.
    if ((static_cast<unsigned char>(yourtext[at]) & 0xC0) != 0x80) starts.push_back(at);
  }
  if (static_cast<int>(starts.size()) <= length) return yourtext;
  // "Champion" with length 6 gives "Champi", or "Champ.." when dotted. A dotted length of 0 would
  // give -1, which max raises to 0. For lengths from zero up, starts holds more than `length`
  // entries here, so starts[kept] exists.
  const int kept = std::max(0, isDotted ? length - 1 : length);
  std::string shortened = yourtext.substr(0, starts[static_cast<std::size_t>(kept)]);
  return isDotted ? shortened + ".." : shortened;
}

void MultiplayerManager::ShowPlayerProfile() const { sharing_->ShowPlayerProfile(); }

void MultiplayerManager::ReloadProfilePic() { sharing_->StartLoadImageUser(); }

void MultiplayerManager::showLeaderboard() const { OnlineSharing::ShowLeaderboard(); }

void MultiplayerManager::Decline() { sharing_->Decline(); }

void MultiplayerManager::ShareWithScreenShot() { sharing_->ShareWithScreenShot(); }

}  // namespace kestrune

namespace kestrune {

void MultiplayerManager::RecordEvent(const std::string& event_name, const std::string& segent_key,
                                     const std::string& segent_value) const {
  NorvaleManager::recordEvent(event_name, segent_key, segent_value);
}

}  // namespace kestrune
