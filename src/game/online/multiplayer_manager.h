// The match's way to the game server and the wallet. It signs in, but joins no room yet: nothing arrives, and what is
// sent goes no further than the log.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/behaviour.h"
#include "game/game_settings.h"
#include "game/online/sign_in.h"
#include "game/records/room_records.h"

namespace kestrune {

class MultiplayerManager final : public Single<MultiplayerManager> {
 public:
  // The codes of the messages that a device sends.
  enum Tip {
    kDiceTap = 2,
    kTokenTap = 3,
    kGameStateRequest = 6,
    kPowerUpUse = 10,
    kPlayerDetails = 12,
    kTurnSkip = 13
  };

  // Numbers in these come straight from the network.
  static inline StaticEvent<int /*team*/, float /*turntime*/, bool /*isDoubleturn*/> onWhoseTurnEvent;
  static inline StaticEvent<const std::string& /*msg*/> kickedFromRoom;
  static inline StaticEvent<const WinnerData&> OnGameOverOnline;
  // For the older powers. No message raises these two.
  static inline StaticEvent<int /*team*/, int /*powerupno*/> OnPowerupActivateOnline;
  static inline StaticEvent<int /*team*/, int /*tokenid*/, bool /*isshoot*/, int /*powerupno*/> OnPowerupUseOnline;

  void Authenticate() { sign_in_.Authenticate(); }
  bool isSignIn() const { return sign_in_.isSignIn(); }

  void SendDiceNumberToServer(int dicenumber) const { Send(kDiceTap, {{"dicenumber", dicenumber}}); }
  void SendTokenSelectToServer(int tokenid) const { Send(kTokenTap, {{"token", tokenid}}); }
  void SendUpdateGameStateToServer() const { Send(kGameStateRequest, {}); }
  void SendPlayerDeatilsToServer(int level) const { Send(kPlayerDetails, {{"level", level}}); }
  void SendTurnSkipToServer(int color) const { Send(kTurnSkip, {{"color", color}}); }
  void SendPowerupUseToServer(int slotIndex, int powerupType, int targetTeamId, int targetTokenId) const;

  void LeaveRoom() const { Log::Info("Leaving the room"); }
  void AddToWallet(std::string_view key, std::int64_t value) const { Log::Info("Wallet credit {} {}", key, value); }

  std::string myplayerid = "unregistereduser";
  std::string homeUserName;
  std::array<std::string, 1> mywalletkey{game_settings->wallet_key};
  bool kickedfromroom = false;

 private:
  void Awake() override { BecomeLastingInstance(); }
  void Send(Tip tip, std::initializer_list<std::pair<const char*, int>> values) const;

  SignIn sign_in_{*this};
};

}  // namespace kestrune
