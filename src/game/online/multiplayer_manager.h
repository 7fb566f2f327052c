// The game's one way online: it signs the player in, holds who that is, keeps the coins in the platform's wallet,
// reads and adds to the leaderboards, fetches the online entry fee, shares and takes invitations, and speaks to the
// game server. It is made by the loading scene and lasts for the whole run. Each concern is a small class of its own,
// and this is their front: the rest of the game calls it, and hears what happened online through its static events.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/behaviour.h"
#include "engine/sprite.h"
#include "game/game_settings.h"
#include "game/records/room_records.h"
#include "game/records/signed_in_player.h"
#include "services/invitation.h"
#include "services/participant.h"
#include "services/records/game_services_score.h"
#include "services/records/tillbox_helper.h"
#include "wire/match.h"

namespace kestrune {

class SignIn;
class OnlineWallet;
class CustomLeaderboards;
class EntryFee;
class OnlineSharing;
class Rooms;
class MatchMessages;
class RoomMembership;

class MultiplayerManager final : public Single<MultiplayerManager>, public SignedInPlayer {
 public:
  // Build indices.
  enum class Scenes { LoadingScreen, Menu, Level };

  // The kind of a wallet request, which its answer carries back.
  enum class TransactionType { Default, PlayQuickMatch, PlayLocalMatch, PlayOnlineMatch, SpendForStreakContinue };

  enum class LeaderboardType { DiceMaster, TokenKiller, Crownrun, ALL };

  static constexpr int TIP_POWERUP_GRANT = static_cast<int>(wire::match::ToDevice::kPowerUpGrant);

  // The platform's ids of the three boards: sixes rolled, tokens captured and matches won, all online.
  static constexpr const char* DiceMasterleaderboardID = "ldr00000000000d1";
  static constexpr const char* TokenKillleaderboardID = "ldr00000000000d2";
  static constexpr const char* CrownrunleaderboardID = "ldr00000000000d3";

  MultiplayerManager();
  ~MultiplayerManager() override;

  // The news. Numbers in these come straight from the network. Handlers run on the game thread.

  // Wallet and records.
  static inline StaticEvent<std::int64_t /*amount*/> OnWalletUpdate;
  static inline StaticEvent<const std::string& /*userID*/, const WalletBalances& /*walletResult*/, int /*statusCode*/,
                            const std::string& /*statusMessage*/, TransactionType>
      onTillboxTransactionStatusEvent;
  static inline StaticEvent<LeaderboardType, const std::vector<GameServicesScore>& /*playerdata*/,
                            const std::string& /*playerid*/>
      OnLeaderboardDataLoad;
  static inline StaticEvent<const Sprite& /*user_profile_pic*/> updateOnProfilePic;

  // Signing in and out.
  static inline StaticEvent<> onLogInSuccess;
  static inline StaticEvent<> onLogOutEvent;

  // Invitations and sharing.
  static inline StaticEvent<const std::string& /*name*/> updateOnInvitationPanel;
  static inline StaticEvent<> updateOnShareScreenShot;

  // Rooms and the lobby.
  static inline StaticEvent<bool /*status*/, const std::string& /*msg*/> UpdateOnJoinRoomwithShortCOde;
  static inline StaticEvent<const std::string& /*title*/> showLoadingPanel;
  static inline StaticEvent<> updateOnJoinRoom;
  static inline StaticEvent<> updateOnNotInRoom;
  static inline StaticEvent<bool /*status*/, const std::string& /*msg*/> updateOnInternetLost;
  static inline StaticEvent<const std::string& /*msg*/> updateOnRoomLeft;
  static inline StaticEvent<int /*index*/, const std::string& /*name*/, const std::string& /*picUrl*/,
                            const std::string& /*playerId*/, bool /*isOwner*/, bool /*isBot*/, int /*timer*/,
                            int /*color*/, int /*playerCount*/>
      onAddPlayerEvent;
  static inline StaticEvent<const std::string& /*playerid*/> onRemovePlayer;
  static inline StaticEvent<int /*index*/, int /*color*/, const std::string& /*name*/, const std::string& /*picUrl*/,
                            const std::string& /*playerId*/>
      updateProfilesOnOpponentLeft;
  static inline StaticEvent<int /*index*/, int /*color*/, const std::string& /*playerId*/> onSelectColorEvent;
  static inline StaticEvent<int /*index*/, int /*wantcolor*/, const std::string& /*playerId*/> onWantColorEvent;
  static inline StaticEvent<int /*mycolor*/, const std::string& /*myplayerId*/,
                            const std::vector<ParticipantDetails>& /*participantDetails*/>
      onRoomBlockEvent;
  static inline StaticEvent<> updateMatchmakingStop;
  static inline StaticEvent<> OnNotEnoughPlayer;  // Nothing raises it.
  static inline StaticEvent<const std::string& /*msg*/> kickedFromRoom;

  // The match.
  static inline StaticEvent<int /*index: the level*/, const std::string& /*name*/, const std::string& /*picUrl*/,
                            int /*color*/, const std::string& /*playerId*/, float /*maxTurnTime*/>
      onUpdateGameStateEvent;
  static inline StaticEvent<int /*team*/, float /*turntime*/, bool /*isDoubleturn*/> onWhoseTurnEvent;
  static inline StaticEvent<int /*Team*/, int /*skipcount*/> OnTurnSkipOnline;
  static inline StaticEvent<int /*killerteam*/, int /*killertoken*/, int /*victimteam*/, int /*victimtoken*/>
      onTokenCutEvent;
  static inline StaticEvent<int /*index*/, const std::string& /*chatmsg*/, int /*color*/> onChatMsgEvent;
  static inline StaticEvent<int /*fromcolor*/, int /*tocolor*/, int /*gift*/> updateOnGift;
  static inline StaticEvent<const std::string& /*playerid*/> OnPeerUnreachable;
  static inline StaticEvent<const std::string& /*playerid*/> OnPeerNowReachable;
  static inline StaticEvent<const WinnerData&> OnGameOverOnline;
  // For the older powers. No message raises these two.
  static inline StaticEvent<int /*team*/, int /*powerupno*/> OnPowerupActivateOnline;
  static inline StaticEvent<int /*team*/, int /*tokenid*/, bool /*isshoot*/, int /*powerupno*/> OnPowerupUseOnline;

  // Signing in.

  // Signs in, or, when signed in already, runs the signed-in sequence again.
  void Authenticate();
  static bool isSignIn();
  // From the request to sign in until the platform has answered it.
  static bool isSigningIn();
  bool SignedIn() const override { return isSignIn(); }
  const std::string& DisplayName() const override { return homeUserName; }
  // The platform's id of whoever is signed in; "0" while nobody is.
  std::string GetUserId() const;

  // The wallet. The new balance comes later, through OnWalletUpdate.

  void WalletInit();
  void GetWallentStatus() const;
  void AddToWallet(std::string_view key, std::int64_t value);
  // False when the request could not go out, so that no answer will come.
  bool ConsumeFromWallet(std::string_view key, std::int64_t value, TransactionType type);
  // The coins that a new debit may take: the last balance less the debits still waiting for their answers.
  std::int64_t SpendableCoins() const;

  // The leaderboards.

  // Raises OnLeaderboardDataLoad with one page of the board; nothing for ALL.
  void LoadCustomLeaderBoardData(LeaderboardType type);
  // Each adds one point to the player's score. A point reported while an earlier one is still on its way waits for it,
  // and a point whose score could not be read is not reported, rather than reported as the first.
  Routine DiceMasterLeaderboardUpdate();
  Routine TokenKillerLeaderboardUpdate();
  Routine CrownrunLeaderboardUpdate();

  // The online entry fee, fetched from the platform's data endpoint.
  void CheckAdsPriority();

  // Sharing, invitations and the platform's screens.

  void ShareRoomButton() const;
  void ShowPlayerProfile() const;
  // Fetches the signed-in player's picture again, after it has changed, and raises updateOnProfilePic with it.
  void ReloadProfilePic();
  void showLeaderboard() const;
  // Answer the invitation held last. Accepting joins its room.
  void Accept();
  void Decline();
  void ShareWithScreenShot();
  void RecordEvent(const std::string& event_name, const std::string& segent_key, const std::string& segent_value) const;
  // What the invitation to the current room says, and under what subject.
  static std::string InvitationText(const std::string& room_code);
  static constexpr const char* kInvitationSubject = "Join me for an epic Kestrune Battle! 🎲🔥";

  // Rooms. Each request ends in updateOnJoinRoom, or in the news of why not.

  // A random match at the present entry fee.
  void CreateRandomRoom();
  // A private room, which friends join by its code.
  void CreateFreindsRoom();
  void JoinRoomWithShortCode(const std::string& roomcode);
  // Does nothing without a connected room.
  void LeaveRoom();
  // The game server has put this player out of the room.
  void KickedFromRoom();
  // Empty without a room.
  std::string ReturnRoomShortCode() const;
  std::optional<std::vector<Participant>> GetPlayer() const;
  // Shortens a name that is longer than `length` to fit, with two dots if asked.
  static std::string ReturnCustomString(const std::string& yourtext, int length, bool isDotted);

  // The game server. Each sends one message at once; the answer, if any, is a later message. Without a room, or
  // signed out, nothing is sent and nobody is told.

  void SendColorToServer(int color) const;
  void SendDiceNumberToServer(int dicenumber) const;
  void SendTokenSelectToServer(int tokenid) const;
  void SendChatMessageToServer(const std::string& chatmessage) const;
  void SendUpdateGameStateToServer() const;
  void SendStartFriendsMatchToServer() const;
  void SendPowerupUseToServer(int slotIndex, int powerupType, int targetTeamId, int targetTokenId) const;
  void SendGiftToServer(int gift, const std::string& towhom) const;
  void SendPlayerDeatilsToServer(int level) const;
  // `color` is the colour index 0..3, unlike every other colour in these messages.
  void SendTurnSkipToServer(int color) const;
  // Nothing in the game sends these four.
  void SendReadyToServer(bool ready) const;
  void SendEmojiToServer(int emoji) const;
  void SendAddBotToServer() const;
  void SendRemoveBotToServer() const;

  // The parts, for those that change what they keep.
  SignIn& sign_in() const { return *sign_in_; }
  OnlineWallet& wallet() const { return *wallet_; }
  EntryFee& entry_fee() const { return *entry_fee_; }
  RoomMembership& room() const { return *room_; }

 private:
  void Awake() override;
  void Start() override;

  // First, since the views below read them.
  std::unique_ptr<RoomMembership> room_;
  std::unique_ptr<OnlineSharing> sharing_;
  std::unique_ptr<OnlineWallet> wallet_;
  std::unique_ptr<CustomLeaderboards> leaderboards_;
  std::unique_ptr<EntryFee> entry_fee_;
  std::unique_ptr<MatchMessages> messages_;
  std::unique_ptr<Rooms> rooms_;
  std::unique_ptr<SignIn> sign_in_;

 public:
  // What the parts keep, to read. Each part changes its own.

  // Who is signed in.
  const std::string& homeUserName;
  const std::string& myplayerid;  // "unregistereduser" until somebody has signed in.
  const std::optional<Sprite>& homeProfilePic;
  const bool& netStatus;

  // The wallet. Element 0 is the coin key.
  const std::array<std::string, 1>& mywalletkey;
  const std::int64_t& mywallet;
  // Whether the last balance came from the wallet's first answer rather than from a transaction.
  static bool isWalletInit();

  // The leaderboards: the player's rank on the last page loaded, 0 when absent from it.
  const int& myRank;

  // The entry fee.
  const int& entryfee;
  const bool& isServerValuesLoaded;

  // Rooms, for the lobby and the match.
  const std::string& myPartId;
  const int& selectedColor;
  const bool& kickedfromroom;
  const bool& isFriendMatch;
  const int& totalPlayers;
  const std::vector<ParticipantDetails>& playerdetailsroomblock;

  // The last invitations: from the platform, and from a link.
  const std::optional<Invitation>& mIncomingInvitation;
  const bool& someoneinvited;
  const int& variant;
  const std::string& shortcode;
};

}  // namespace kestrune
