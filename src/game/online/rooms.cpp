/*
 * Every way into a room goes through Ask, which runs the request and sorts out a refusal that
 * arrives while the request is still running. The room client then reports back through the
 * listener methods, which settle the flags, update the RoomMembership and raise the manager's
 * events for the menu and the match. Leave either leaves a connected room or withdraws a pending
 * request, and the flags it sets decide how later callbacks are read.
 */
#include "game/online/rooms.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/log.h"
#include "game/online/match_messages.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/room_membership.h"
#include "game/online/room_screen.h"
#include "services/game_services_platform.h"

namespace kestrune {
namespace {

IRealTimeMultiplayerClient& RealTime() { return GameServicesPlatform::Instance().RealTime(); }

}  // namespace

// Every call takes a new attempt number, retries included. The flags are set before request()
// runs, because OnRoomConnected(false) may be called from inside it and then only marks refused_.
// A request that throws is reported as not being in a room and gives false; a refusal still gives
// true.
bool Rooms::Ask(std::function<void()> request, int tries_left) {
  const std::uint64_t attempt = ++attempt_;
  try {
    RealTime().setConnectionUpdateListener(this, kRetrySeconds);
    pending_ = true;
    refused_ = false;
    asking_ = true;
    request();
    asking_ = false;
  } catch (const std::exception& failure) {
    asking_ = false;
    pending_ = false;
    Log::Warning("A room could not be asked for: {}", failure.what());
    MultiplayerManager::updateOnNotInRoom();
    return false;
  }
  if (!refused_) return true;
  // A refusal is worth repeating only while a withdrawn request may be keeping the client busy.
  // Otherwise it is final, and pending_ is cleared here because OnRoomConnected left it alone.
  if (!withdrawing_ || tries_left == 0) {
    pending_ = withdrawing_ = false;
    if (tries_left == 0) Log::Warning("The room client is still busy with a room that was given up");
    return true;
  }
  // With 40 tries at 0.25 s apart, the retries go on for about 10 seconds.
  online_.After(kRetryDelay, [this, request = std::move(request), tries_left, attempt] {
    // If attempt 7 set this timer and Leave or a new request has since made attempt_ 8, the old
    // request is not repeated.
    if (attempt == attempt_ && pending_) Ask(request, tries_left - 1);
  });
  return true;
}

void Rooms::CreateRandomRoom() {
  // Copied now, so that a retry asks for the same fee even if entryfee changes meanwhile.
  const std::int64_t fee = online_.entryfee;
  const bool asked = Ask([this, fee] {
    const auto variant = wire::match::RandomVariant(fee);
    // Thrown inside the request, so Ask catches it and no loading panel is shown.
    if (!variant) throw std::out_of_range(fmt::format("no room is made for a fee of {}", fee));
    RealTime().CreateQuickGame(1, kMostOpponents, *variant, 0, this, this, kPlayers, 0, true);
  });
  if (asked) MultiplayerManager::showLoadingPanel(kCreating);
}

void Rooms::CreateFriendsRoom() {
  const bool asked = Ask([this] {
    RealTime().CreateQuickGame(1, kMostOpponents, wire::match::kPrivateVariant, this, this, kPlayers, 0, false);
  });
  if (asked) MultiplayerManager::showLoadingPanel(kCreating);
}

void Rooms::JoinWithShortCode(const std::string& code) {
  // Shown before asking, so that a failure raised within Ask comes after the panel and not before
  // it.
  MultiplayerManager::showLoadingPanel(kChecking);
  Ask([this, code] {
    RealTime().AcceptInvitationWithShortcode(code, this, this, [this](bool success, const std::string& message) {
      // Success leaves pending_ set, since the room itself is only there once onConnectedToRoom is
      // called.
      if (!success) pending_ = false;
      MultiplayerManager::UpdateOnJoinRoomwithShortCOde(success, message);
    });
  });
}

void Rooms::Accept() {
  if (!online_.mIncomingInvitation || !MultiplayerManager::isSignIn()) return;
  Ask([this, id = online_.mIncomingInvitation->InvitationId()] {
    RealTime().AcceptInvitation(id, this, this, [this](bool success, const std::string& message) {
      if (!success) pending_ = false;
      Log::Debug("Accept Invitaion : {} : {}", success, message);
    });
  });
}

void Rooms::Leave() {
  Log::Debug("Leaving the room");
  IRealTimeMultiplayerClient& rooms = RealTime();
  // Makes any retry still waiting on its timer void, whichever branch follows.
  ++attempt_;
  if (rooms.IsRoomConnected()) {
    // Its OnLeftRoom is on its way, and may come after the next request.
    leaving_ = true;
    pending_ = false;
    rooms.LeaveRoom();
    room_.ForgetPlayers();
  } else if (pending_) {
    // The room client leaves a room that is still on its way as soon as it comes, and tells nobody.
    Log::Debug("Giving up the room that was asked for");
    // Lets Ask treat a refusal of the next request as a busy client and try again.
    withdrawing_ = true;
    pending_ = false;
    rooms.LeaveRoom();
  }
}

void Rooms::onConnectedToRoom() {
  pending_ = withdrawing_ = false;
  // Nothing of the last room carries over into this one.
  room_.Joined(RealTime().getRoomID() + "_" + online_.GetUserId());
  MultiplayerManager::updateOnJoinRoom();
}

void Rooms::OnRoomConnected(bool success) {
  // During request() the verdict is left to Ask, which may retry and needs pending_ still set for
  // that.
  if (!success && asking_) refused_ = true;
  if (!success && !asking_) pending_ = false;
  Log::Debug("OnRoomConnected: {}", success);
}

void Rooms::OnLeftRoom() {
  pending_ = false;
  // A room that the player did not leave is lost, whatever the link says: the lobby closes and the match ends.
  if (!std::exchange(leaving_, false)) MultiplayerManager::updateOnRoomLeft(kDisconnected);
}

void Rooms::OnParticipantLeft(const Participant& participant) {
  if (const Ref<RoomScreen> menu = RoomScreen::Current())
    menu->AlertMessage(participant.DisplayName() + " left room!", 2);
}

void Rooms::OnPeersDisconnected(const std::vector<std::string>& participantIds) {
  for (const std::string& id : participantIds) MultiplayerManager::onRemovePlayer(id);
}

void Rooms::OnRealTimeMessageReceived(bool, const std::string&, const Bytes& data) { messages_.Receive(data); }

void Rooms::onPeerKickedFromRoom(const std::vector<std::string>& participantIds) {
  // The ids are compared with the one built in onConnectedToRoom, the room id and the user id
  // joined by an underscore.
  if (std::ranges::find(participantIds, room_.myPartId()) != participantIds.end()) onKickedFromRoom();
}

void Rooms::onKickedFromRoom() {
  // The server's word and the room's own both come; the player hears it once.
  // It comes in place of the OnLeftRoom of a room that the player was leaving.
  leaving_ = false;
  if (!room_.Kick()) return Log::Debug("Kicked again");
  pending_ = false;
  MultiplayerManager::kickedFromRoom(kKicked);
}

void Rooms::onPeerNowReachable(const std::string& participantID) {
  MultiplayerManager::OnPeerNowReachable(participantID);
}

void Rooms::onPeerUnreachable(const std::string& participantID) {
  MultiplayerManager::OnPeerUnreachable(participantID);
}

void Rooms::onReConnected() {
  // Recorded before the event, so its handlers read the new link state.
  room_.LinkChanged(true);
  MultiplayerManager::updateOnInternetLost(true, kBackMessage);
}

void Rooms::onConnectionLostRetrying() {
  room_.LinkChanged(false);
  MultiplayerManager::updateOnInternetLost(false, kLostMessage);
}

void Rooms::onNotinRoom() { MultiplayerManager::updateOnNotInRoom(); }

}  // namespace kestrune
