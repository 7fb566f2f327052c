// Opens the platform's screens for picking opponents and for picking an invitation, and creates or joins the room that
// the player's choice leads to.
#pragma once

#include <string>

#include "services/rooms/room_requests.h"
#include "services/rooms/room_session.h"

namespace kestrune {

class InvitationScreens {
 public:
  struct Selection {
    unsigned minOpponents = 0, maxOpponents = 0;
    unsigned variant = 0;
    unsigned totalnumberofPlayers = 0;
    unsigned matchmakingTimeoutSeconds = 0;
    bool automatch = false;
    // The screen itself invites the chosen players to the present room.
    bool isDirectInvite = false;
    // Whether the choice leads to a room of its own. Then the screen starts a set-up, and is refused while one is
    // active.
    bool isnewMatch = false;
    RealTimeMultiplayerListener* listener = nullptr;
  };

  InvitationScreens(RoomSession& session, RoomRequests& requests) : session_(session), requests_(requests) {}

  void SelectOpponents(const Selection& selection, bool isnonblocking);
  void SelectOpponentsEndless(const Selection& selection);
  void OpenInbox(RealTimeMultiplayerListener* listener, bool endless);

 private:
  // The player's choice on the select-opponents screen.
  struct Choice {
    bool success;
    bridge::Value opponents;
    bool hasAutoMatch;
    bridge::Value criteria;
  };

  bool Begin(std::string_view method, const Selection& selection);
  template <class... Args>
  void Launch(std::string_view screen, bool endless, std::string refusal, const bridge::Value& proxy, Args... args);
  bridge::Value SelectOpponentsProxy(const Selection& selection);
  bridge::Value InvitationInboxProxy();
  void OnSelectOpponentsResult(RoomSession::Ticket ticket, const Selection& selection, const Choice& choice);
  void OnSelectOpponentsResultEndless(RoomSession::Ticket ticket, const Selection& selection, const Choice& choice);
  template <class... Args>
  void CreateRoom(std::string_view method, const Selection& selection, const Choice& choice, Args... args);
  void OnInvitationInboxResult(RoomSession::Ticket ticket, bool success, const std::string& invitationId, bool endless);

  RoomSession& session_;
  RoomRequests& requests_;
};

}  // namespace kestrune
