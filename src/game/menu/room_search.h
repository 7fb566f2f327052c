// The way into an online room: the search for a random match, the private room that the player creates, and the room
// that the player joins by its code. While a room is asked for, an overlay covers the menu; its back button comes
// after a few seconds, and a search that finds nothing in time is given up. A request that is given up, by the player
// or by the time-out, is withdrawn, so that its room can never open later under another mode.
#pragma once

#include <functional>
#include <optional>

#include "engine/widgets/button.h"
#include "engine/widgets/text_field.h"
#include "game/records/match_mode.h"

namespace kestrune {

class MenuShell;
class RoomRequests;

class RoomSearch : public Owner {
 public:
  struct View {
    // The private-room choice.
    Ref<Node> privateModePanel;
    Ref<Button> create, join, closePrivate;
    // Entering a room code.
    Ref<Node> joiroomPanel;
    Ref<TextField> shortcodeIF;
    Ref<Button> joinWithCode, closeJoin;
    // The searching overlay.
    Ref<Node> matchmakingLoading;
    Ref<Button> mmLoadingBackBtn;
  };
  struct Hooks {
    // A request is about to go out, for a room of this mode: the lobby forgets the last one.
    std::function<void(MatchMode)> prepare;
    // The player has no room key: the shop offers one.
    std::function<void()> offerRoomKey;
  };

  static constexpr Seconds kBackButtonAfter = 5, kGiveUpAfter = 25;
  static constexpr Seconds kRoomKeyOfferAfter = 1.5f;

  RoomSearch(Owner& whole, View view, MenuShell& shell, RoomRequests& requests, Hooks hooks);

  // The private-room choice, from the mode buttons.
  void ShowPrivateRoomPanel();
  // A random match at the present entry fee. The fee itself is the server's to take.
  void CreateRandomMatch();
  void PlayFriendMatch();
  void OpenJoinRoomPanel();
  void JoinRoom();
  void CloseOnlineModePanels();
  // The overlay's back button.
  void CloseMMLoadingPanel();

  // The room asked for has been joined: the panels that led to it go. The mode that was asked for, or nothing when no
  // request was waiting any more.
  std::optional<MatchMode> Found();
  // The answer to a room code.
  void OnJoinRoomWithShortCode(bool status, const std::string& msg);

  bool waiting() const { return pending_.has_value(); }

 private:
  void Request(MatchMode mode);
  void OnNotInRoom();
  void ArmWaits(bool report);
  void OnTimeOut(bool report);
  void Abandon();
  void HidePrivatePanels() const;
  void Hide(Node& panel) const;

  View view_;
  MenuShell& shell_;
  RoomRequests& requests_;
  Hooks hooks_;
  std::optional<MatchMode> pending_;  // From a request until its room is joined, refused or given up.
  bool joining_ = false;              // The request is for a room code.
  DelayedCall backButton_, matchmakingretrytimer_;
};

}  // namespace kestrune
