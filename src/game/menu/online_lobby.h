// The lobby of an online room, from the moment this device is in the room until the game server closes it and the
// match begins: four seats that fill as players come, the server's countdowns, and in a private room the room code,
// the invitation, the colour picker and the owner's start button. Everything here answers the online manager's events;
// what the lobby asks of the server goes through RoomRequests. Each request for a room starts a fresh lobby.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/menu/image_uploaded.h"
#include "game/records/match_mode.h"
#include "game/records/room_records.h"
#include "rules/colour.h"

namespace kestrune {

class MenuShell;
class RoomRequests;
class RoomSearch;

class OnlineLobby : public Owner {
 public:
  static constexpr int kSeats = 4;

  struct Seat {
    Ref<Label> userName;
    Ref<ImageUploaded> userProfilePic;
    Ref<Image> colorRingImage;
    Ref<Image> hero;  // The character of the seat's colour, on a badge that shows once it has one.
    // An empty seat is dimmed, and the comet round its ring shows that the server looks for its player.
    Ref<CanvasGroup> look;
    Ref<Node> searching;
  };
  struct ColourChoice {
    Ref<Button> button;
    Ref<Node> mark;  // Shown on the colour that the server gave this player.
  };
  struct View {
    Ref<Node> matchmakingPanel;
    Ref<Label> title;
    Ref<Button> mMCloseBtn;
    std::array<Seat, kSeats> seats;
    std::array<Sprite, kColourCount + 1> colorSprite;  // The ring of no colour, then by team number.
    PerColour<Sprite> heroes;
    Sprite defaultProfilePic;
    // The stake: the entry fee, or a room key.
    Ref<Node> entryfeeBadge;
    Ref<Image> entryfeeImage;
    std::array<Sprite, 2> entryfeeimages;  // Coins, room key.
    Ref<Label> entryfeetxtOnline;
    Ref<Label> countDownText;
    Ref<Node> roomcodepanel;
    Ref<Label> roomcodetext;
    Ref<Button> invite;
    Ref<Button> pickColour;
    Ref<Node> characterPanel;
    Ref<Button> closeCharacters;
    PerColour<ColourChoice> colours;
    Ref<Button> startFriendMatchBtn;
    Ref<Label> friendsMatchinfo;
  };
  struct Hooks {
    // The stake flies from the coin counter to `to`.
    std::function<void(const Node& to)> flyCoins;
    // The lobby is open: the idle advertisement would only get in the way.
    std::function<void()> stopIdleAdvert;
  };

  static constexpr Seconds kCountdownStep = 1;
  static constexpr int kBattleCountdown = 3;
  static constexpr Seconds kColourPanelStays = 1.5f;
  static constexpr Seconds kLeaveAfterNotice = 2.2f;

  OnlineLobby(Owner& whole, View view, MenuShell& shell, RoomRequests& requests, RoomSearch& search, Hooks hooks);

  // Before every request for a room: the last lobby's players, colours and panels go.
  void Prepare(MatchMode mode);

  // The online manager's news.
  void OnJoinRoom();
  void OnAddPlayer(int index, const std::string& name, const std::string& picUrl, const std::string& playerId,
                   bool isowner, bool isbot, int timer, int color, int player_Count);
  void UpdateParticipantProfiles(int index, int color, const std::string& name, const std::string& picUrl,
                                 const std::string& playerId);
  void OnSelectColor(int index, int color, const std::string& playerId);
  void MatchmakingStop();
  void OnRoomBlock(int mycolor, const std::string& myplayerId, const std::vector<ParticipantDetails>& playerdata);
  void OnKickedFromRoom(const std::string& msg);
  void OnNotEnoughPlayers();
  // The room went without being asked to.
  void OnRoomLeft(const std::string& msg);

  // Controls.
  void CloseMatchMakingPanel();
  void ToggleCharacterPanel();
  void SelectColor(int color);
  void StartFriendsMatch();
  void InviteFriends();

  // Every seat empty again.
  void ResetMMPlayerDetails();

  bool open() const { return view_.matchmakingPanel->active(); }
  bool is_Owner() const { return is_Owner_; }
  int selectedColor() const { return selectedColor_; }

 private:
  void CloseCharacterPanel();
  void CountDown(DelayedCall& timer, std::string_view counting, const char* done);
  struct SeatHolder {
    std::string playerId;
    int color = 0;
  };

  bool Mine(const std::string& playerId) const;
  void ShowRing(int index, int color);
  void ShowPicture(int index, const std::string& picUrl);
  void ShowStartButton(bool shown, bool usable);
  void SearchTick();
  void BattleTick();
  void LeaveSoon(std::string notice);
  void Close();

  View view_;
  MenuShell& shell_;
  RoomRequests& requests_;
  RoomSearch& search_;
  Hooks hooks_;
  MatchMode mode_ = MatchMode::kRandom;
  bool in_room_ = false;
  bool loading_ = false;  // The match scene is on its way.
  bool is_Owner_ = false;
  int selectedColor_ = 0;
  std::array<SeatHolder, kSeats> holders_;
  int countDownTimer_ = 0;
  bool mmTimerStarted_ = false, gsTimerStarted_ = false;
  DelayedCall mmTimer_, gsTimer_, characterPanelClose_, leaveSoon_;
};

}  // namespace kestrune
