/*
 * Takes one room from set-up to its end and keeps all that belongs to it in state_.
 * PrepareToCreateRoom opens the set-up, UpdateRoom turns each reading of the room into peer
 * reports or progress, and failing, leaving and stopping end in Clear. Clear finishes with Reset,
 * which swaps in a fresh state and advances the ticket, so that queued work still holding the old
 * ticket does nothing.
 */
#include "services/rooms/room_session.h"

#include <algorithm>
#include <utility>

#include "engine/log.h"
#include "services/game_services_helper_object.h"
#include "services/logger.h"
#include "services/rooms/room_proxies.h"
#include "services/rooms/room_sdk.h"

namespace kestrune {
namespace {

// Progress stops being reported at the connection, so the listener never sees more than this.
constexpr float kMostProgress = 50;
constexpr float kFullProgress = 100;

}  // namespace

std::string RoomSession::RoomId() const { return room().null() ? "" : JavaUtil::GetText(room(), "getRoomId"); }

// The refusal goes to the listener passed in, not to the stored one, and the active room stays as
// it was.
bool RoomSession::PrepareToCreateRoom(std::string_view method, RealTimeMultiplayerListener* listener) {
  if (state_.mRtmpActive) {
    Logger::e("Cannot call {} while a real-time game is active.", method);
    if (listener) {
      Logger::d("Notifying listener of failure to create room.");
      listener->OnRoomConnected(false);
    }
    return false;
  }
  // Has to come before the two assignments, since it wipes the listener and the active flag along
  // with the rest. It also gives this set-up a ticket of its own.
  Reset();
  state_.mRtmpListener = listener;
  state_.mRtmpActive = true;
  return true;
}

// The flag alone is not enough: a late answer for ticket 4 may arrive when the room of ticket 5 is
// active, and only the comparison turns it away.
bool RoomSession::CheckRtmpActive(std::string_view method, Ticket ticket) const {
  if (state_.mRtmpActive && ticket == ticket_) return true;
  Logger::d("Got call to {} with RTMP inactive. Ignoring.", method);
  return false;
}

void RoomSession::Attempt(const Action& step) {
  try {
    step();
  } catch (const std::exception& error) {
    FailRoomSetup(error.what());
    throw;
  }
}

void RoomSession::AttemptSignedIn(std::string_view description, std::string refusal, const Action& step) {
  // The step is captured by reference and so must run before this call returns. The refusal
  // handler owns its text and ticket, and can come later without failing a newer room.
  mAndroidClient.CallClientApi(
      description, [&] { Attempt(step); },
      [this, ticket = ticket_, refusal = std::move(refusal)](bool signedIn) {
        if (!signedIn && ticket == ticket_) FailRoomSetup(refusal);
      });
}

void RoomSession::FailRoomSetup(std::string_view reason) {
  Logger::d("Failing room setup: {}", reason);
  // Read before Clear, which drops the stored listener.
  RealTimeMultiplayerListener* const failed = listener();
  Clear(fmt::format("Room setup failed: {}", reason));
  if (!failed) return;
  Logger::d("Invoking callback OnRoomConnected(false) to signal failure.");
  // Not sent through PostForThisRoom: Clear has already advanced the ticket, but a report posted
  // now would carry the new one and be lost if another set-up began first.
  GameServicesHelperObject::RunOnGameThread([failed] { failed->OnRoomConnected(false); });
}

void RoomSession::UpdateRoom() {
  if (room().null()) return;
  // Runs before the connection too, so players who joined during the set-up are already in the
  // compared set and are not reported as new afterwards.
  const RoomRoster::Changes changes = state_.roster.Update(room(), BeginUpdate());
  if (connected() && listener()) ReportPeers(changes);
  // Comes after the peer report, which needs the listener. Once cleared, connected() is false and
  // the next line does call the progress step, but that returns at its check of mRtmpActive.
  if (state_.mLeaveRoomRequested) Clear("deferred leave-room request");
  if (!connected()) DeliverRoomSetupProgressUpdate();
}

void RoomSession::updateRoomparticipants() {
  if (!room().null()) state_.roster.Refresh(room(), BeginUpdate());
}

// Answers with the local player's id.
std::string RoomSession::BeginUpdate() const {
  Logger::d("UpdateRoom: Updating our cached data about the room.");
  Logger::d("UpdateRoom: room id: {}", RoomId());
  Logger::d("UpdateRoom: querying for my player ID.");
  std::string playerId = mAndroidClient.GetUserId();
  Logger::d("UpdateRoom: my player ID is: {}", playerId);
  return playerId;
}

void RoomSession::ReportPeers(const RoomRoster::Changes& changes) {
  if (!changes.connected.empty()) {
    Logger::d("UpdateRoom: calling OnPeersConnected callback");
    Tell([ids = changes.connected](auto& listener) { listener.OnPeersConnected(ids); });
  }
  if (changes.disconnected.empty()) return;
  // The exchange lowers the flag, so it marks one batch of departures: if two players are gone in
  // this reading, both are reported as kicked. A reading without departures returns above and
  // leaves the flag raised.
  if (std::exchange(state_.isapeerkikedfromroom, false)) {
    Logger::d("UpdateRoom: calling OnPeerKikked callback");
    Tell([ids = changes.disconnected](auto& listener) { listener.onPeerKickedFromRoom(ids); });
  } else {
    Logger::d("UpdateRoom: calling OnPeersDisconnected callback");
    Tell([ids = changes.disconnected](auto& listener) { listener.OnPeersDisconnected(ids); });
  }
}

float RoomSession::CalcRoomSetupPercentage() const {
  // Accumulated points of 30 give 30, and 80 give 50.
  const float percent = std::min(state_.mAccumulatedProgress, kMostProgress);
  Logger::d("room setup progress: checking :: {} ::: {} ::: {} ::: {}", percent, roster().all().size(),
            kFullProgress - percent, roster().Joined().size());
  return percent;
}

void RoomSession::DeliverRoomSetupProgressUpdate() {
  Logger::d("AndroidRtmpClient: DeliverRoomSetupProgressUpdate");
  if (!state_.mRtmpActive) return;
  // Keeps the reported figure from falling: after a report of 40, a calculated 35 is delivered as
  // 40 again.
  const float percent = std::max(CalcRoomSetupPercentage(), state_.mLastReportedProgress);
  state_.mLastReportedProgress = percent;
  Logger::d("room setup progress: {}%", percent);
  if (!listener()) return;
  Logger::d("Delivering progress to callback.");
  // The listener is looked up when the step runs, so one that was replaced in the meantime gets
  // the progress, and one that was removed does not.
  PostForThisRoom([this, percent] {
    if (listener()) listener()->OnRoomSetupProgress(percent);
  });
}

void RoomSession::Tell(Report report) const {
  if (!listener()) return;
  // The listener is fixed now and no ticket is checked, so the report outlives a Reset. Clear
  // depends on this for its last call. The listener object must therefore live until the queue has
  // run.
  GameServicesHelperObject::RunOnGameThread([to = listener(), report = std::move(report)] { report(*to); });
}

void RoomSession::TellConnected(Report report) {
  if (!listener()) return;
  PostForThisRoom([this, to = listener(), report = std::move(report)] {
    // Raised before the report, so that a listener asking connected() from inside its callback
    // gets true.
    state_.mDeliveredRoomConnected = true;
    report(*to);
  });
}

void RoomSession::PostForThisRoom(Action step) const {
  GameServicesHelperObject::RunOnGameThread([this, ticket = ticket_, step = std::move(step)] {
    if (ticket == ticket_) step();
  });
}

void RoomSession::Leave(std::string_view method, std::string_view description) {
  Logger::d("AndroidRtmpClient.{}", method);
  // There is no room object to leave yet. UpdateRoom carries out the request once the object has
  // been stored.
  if (state_.mRtmpActive && room().null()) {
    Logger::w("AndroidRtmpClient.{}: waiting for room; deferring leave request.", method);
    state_.mLeaveRoomRequested = true;
    return;
  }
  mAndroidClient.CallClientApi(description, [&] { Clear(fmt::format("{} called", method)); });
}

void RoomSession::OnStop() {
  if (state_.mLaunchedExternalActivity) {
    Logger::d("OnStop: EXTERNAL ACTIVITY is pending, so not clearing RTMP.");
  } else {
    Clear("leaving room because game is stopping.");
  }
}

void RoomSession::Clear(std::string_view reason) {
  Logger::d("RtmpClear: clearing RTMP (reason: {}).", reason);
  if (room().null()) {
    Logger::d("RtmpClear: no room active.");
  } else {
    // Whatever the SDK makes of it, the client must become idle.
    Guarded("leaving a room", [this] { LeaveSdkRoom(); });
  }

  // A set-up that never got as far as the connected report ends without a left-room call;
  // FailRoomSetup sends its own answer.
  if (connected()) {
    Logger::d("RtmpClear: looks like we must call the OnLeftRoom() callback.");
    if (listener()) Logger::d("Calling OnLeftRoom() callback.");
    Tell(state_.youarekikked ? &RealTimeMultiplayerListener::onKickedFromRoom
                             : &RealTimeMultiplayerListener::OnLeftRoom);
  } else {
    Logger::d("RtmpClear: no need to call OnLeftRoom() callback.");
  }

  // Comes last, because leaving needs the room object and Tell needs the listener, and both go
  // with the state.
  Reset();
  Logger::d("RtmpClear: RTMP cleared.");
}

void RoomSession::LeaveSdkRoom() {
  Logger::d("RtmpClear: Room still active, so leaving room.");
  const std::string id = RoomId();
  Logger::d("RtmpClear: room id to leave is {}", id);
  room_sdk::Call(mAndroidClient, isEndlessROOM ? "leaveEndlessRoom" : "leave", RoomUpdateProxy(*this), id);
  Logger::d("RtmpClear: left room.");
}

void RoomSession::Reset() {
  state_ = {};
  ticket_ = Ticket{static_cast<std::uint64_t>(ticket_) + 1};
}

}  // namespace kestrune
