// The life of the room client's one room: idle, setting up, room known, connected, and idle again by way of Clear,
// which every way out of a room ends in. It holds the SDK's room object and queues what the listener is to hear.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/bridge/value.h"
#include "engine/event.h"
#include "services/rooms/connection_update_listener.h"
#include "services/rooms/real_time_multiplayer_listener.h"
#include "services/rooms/room_roster.h"

namespace kestrune {

class AndroidClient;

class RoomSession {
 public:
  // Names one room. Whatever waits for the SDK or for the queue keeps one, so that it cannot act on the next room.
  enum class Ticket : std::uint64_t {};
  using Report = std::function<void(RealTimeMultiplayerListener&)>;

  explicit RoomSession(AndroidClient& client) : mAndroidClient(client) {}
  RoomSession(const RoomSession&) = delete;
  RoomSession& operator=(const RoomSession&) = delete;

  AndroidClient& client() const { return mAndroidClient; }
  // Null until the SDK has handed it over.
  const bridge::Value& room() const { return state_.mRoom; }
  std::string RoomId() const;
  const RoomRoster& roster() const { return state_.roster; }
  bool connected() const { return state_.mDeliveredRoomConnected; }
  Ticket ticket() const { return ticket_; }

  RealTimeMultiplayerListener* listener() const { return state_.mRtmpListener; }
  void SetListener(RealTimeMultiplayerListener* listener) { state_.mRtmpListener = listener; }
  // These two outlast the room.
  ConnectionUpdateListener* connection_listener() const { return mRtmpConnetionListener; }
  void SetConnectionListener(ConnectionUpdateListener* listener) { mRtmpConnetionListener = listener; }
  unsigned retry_seconds() const { return connectionretryTime; }
  void SetRetrySeconds(unsigned seconds) { connectionretryTime = seconds; }
  // From now on every room is left as an endless one. There is no way back.
  void MarkEndless() { isEndlessROOM = true; }
  // Whether one of the platform's own screens is open.
  void SetScreenOpen(bool open) { state_.mLaunchedExternalActivity = open; }

  // Starts a set-up. While a room is active it refuses, and tells `listener` so at once.
  bool PrepareToCreateRoom(std::string_view method, RealTimeMultiplayerListener* listener);
  // Whether the room of the ticket is the active one.
  bool CheckRtmpActive(std::string_view method, Ticket ticket) const;
  // Runs a step of the set-up. If it throws, the set-up fails before the error is passed on.
  void Attempt(const Action& step);
  // The same when signed in; otherwise the set-up fails for `refusal`.
  void AttemptSignedIn(std::string_view description, std::string refusal, const Action& step);
  void FailRoomSetup(std::string_view reason);

  void StoreRoom(bridge::Value room) { state_.mRoom = std::move(room); }
  void AddProgress(float points) { state_.mAccumulatedProgress += points; }
  // The next peers to go, or the local player, will be reported as kicked.
  void NotePeerKicked() { state_.isapeerkikedfromroom = true; }
  void NoteKicked() { state_.youarekikked = true; }
  // Reads the participants and reports progress or, once connected, who came and went.
  void UpdateRoom();
  // Only reads the participants.
  void updateRoomparticipants();

  // Queues a report for the present listener, if there is one.
  void Tell(Report report) const;
  // The same, and the room counts as connected from that report on.
  void TellConnected(Report report);
  // Queues a step that is dropped if the present room is gone by then.
  void PostForThisRoom(Action step) const;

  void Leave(std::string_view method, std::string_view description);
  void OnStop();
  void Clear(std::string_view reason);

 private:
  static constexpr unsigned kDefaultRetrySeconds = 30;

  // All that ends with the room.
  struct State {
    bool mRtmpActive = false;
    bridge::Value mRoom;
    RealTimeMultiplayerListener* mRtmpListener = nullptr;
    RoomRoster roster;
    float mAccumulatedProgress = 0, mLastReportedProgress = 0;
    bool mDeliveredRoomConnected = false;
    bool mLeaveRoomRequested = false;
    bool mLaunchedExternalActivity = false;
    bool isapeerkikedfromroom = false, youarekikked = false;
  };

  void Reset();
  std::string BeginUpdate() const;
  void ReportPeers(const RoomRoster::Changes& changes);
  float CalcRoomSetupPercentage() const;
  void DeliverRoomSetupProgressUpdate();
  void LeaveSdkRoom();

  AndroidClient& mAndroidClient;
  State state_;
  Ticket ticket_{};
  ConnectionUpdateListener* mRtmpConnetionListener = nullptr;
  unsigned connectionretryTime = kDefaultRetrySeconds;
  bool isEndlessROOM = false;
};

}  // namespace kestrune
