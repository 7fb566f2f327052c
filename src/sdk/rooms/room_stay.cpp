/*
 * Follows one stay in a room from the request to enter until the device is out. Server events and
 * changes of the link update the state at once, but the resulting listener calls are queued in
 * calls_ and made by Tick. A lost link pauses the outbox and starts a clock; Resume then asks the
 * server for the seat back, and Tick gives up when the retry time has run out.
 */
#include "sdk/rooms/room_stay.h"

#include "engine/log.h"
#include "sdk/rooms/participant_object.h"

namespace kestrune::sdk {
namespace {

constexpr std::pair<std::string_view, const char*> kPeerEvents[] = {
    {"invited", "onPeerInvitedToRoom"},   {"declined", "onPeerDeclined"},
    {"joined", "onPeerJoined"},           {"left", "onPeerLeft"},
    {"unreachable", "onPeerUnreachable"}, {"reachable", "onPeerNowReachable"}};

Value Code(Status status) { return static_cast<int>(status); }

}  // namespace

void RoomStay::Enter(std::string op, Json body, const char* event, Link::OnAnswer on_answer) {
  // A weak pointer, so that a stay dropped while waiting is not kept alive. If the server lets the
  // device in after that, the seat is given back at once.
  auto entered = [weak = weak_from_this(), event, on_answer = std::move(on_answer)](const Answer& answer) {
    if (const auto self = weak.lock()) {
      self->Entered(answer, event);
    } else if (answer.ok()) {
      TheLink().Request("room.leave", {{"room", answer.body.at("room").at("id")}});
    }
    if (on_answer) on_answer(answer);
  };
  TheLink().Request(std::move(op), std::move(body), std::move(entered));
}

void RoomStay::Entered(const Answer& answer, const char* event) {
  Status status = answer.status;
  // RoomObject throws on a description it cannot read. The game then gets kInternal, and room_id_
  // stays empty as after a refusal.
  try {
    if (answer.ok()) room_ = RoomObject(answer.body.at("room"));
  } catch (const std::exception& error) {
    Log::Warning("The server's room makes no sense: {}", error.what());
    status = Status::kInternal;
  }
  Tell(config_.update_listener, event, {Code(status), room_});
  if (status != Status::kOk) return;
  room_id_ = room_.Call<std::string>("getRoomId");
  outbox_ = std::make_shared<Outbox>(room_id_);
  Tell(config_.status_listener, "onConnectedToRoom", {room_});
}

void RoomStay::Leave() {
  // Stops Tick from making the calls still queued.
  left_ = true;
  if (!room_id_.empty()) TheLink().Request("room.leave", {{"room", room_id_}});
  BeOut();
}

void RoomStay::Hear(const Json& event) {
  if (room_id_.empty()) return;  // It is still of the room before.
  // Sent with "room.resume", so that the server learns how far this device has heard.
  heard_ = wire::Whole(event, "number");
  const std::string kind = wire::Text(event, "kind");
  if (kind != "message") return HearNews(kind, event);
  calls_.push_back({std::bind_front(on_message_, wire::Bytes(event, "data"), wire::Flag(event, "reliable"),
                                    wire::Text(event, "from")),
                    true});
}

void RoomStay::HearNews(const std::string& kind, const Json& event) {
  // A new object, so calls already queued still show the room as it was at their own event.
  room_ = RoomObject(event.at("room"));
  for (const auto& [name, method] : kPeerEvents) {
    if (kind == name) return Tell(config_.status_listener, method, {room_, List({wire::Text(event, "who")})});
  }
  if (kind == "started") {
    Tell(config_.update_listener, "onRoomConnected", {Code(Status::kOk), room_});
  } else if (kind == "timed_out") {
    Tell(config_.update_listener, "onRoomConnected", {Code(Status::kNotFound), room_});
    BeOut();
  } else if (kind == "kicked") {
    Tell(config_.status_listener, "onKickedFromRoom", {room_});
    BeOut();
  }
}

void RoomStay::LoseLink() {
  // A second loss before the seat is regained does not restart the clock.
  if (room_id_.empty() || since_lost_) return;
  since_lost_.emplace(Timeline::kReal);
  outbox_->Pause();
  Tell(config_.connection_listener, "onConnectionLostRetrying");
}

void RoomStay::Resume() {
  if (!since_lost_) return;
  TheLink().Request("room.resume", {{"room", room_id_}, {"heard", heard_}},
                    [weak = weak_from_this()](const Answer& answer) {
                      if (const auto self = weak.lock()) self->Resumed(answer);
                    });
}

void RoomStay::Resumed(const Answer& answer) {
  // Tick may have given up before the answer came. After a network failure the clock runs on, and
  // the next link-up asks again.
  if (!since_lost_ || answer.status == Status::kNetwork) return;
  if (!answer.ok()) {
    Tell(config_.connection_listener, "onNotinRoom");
    return Disconnect();
  }
  const std::int64_t arrived = wire::Whole(answer.body, "arrived");
  since_lost_.reset();
  Tell(config_.connection_listener, "onConnected");
  outbox()->Resume(arrived);
}

void RoomStay::Disconnect() {
  // Being out already, there is nobody to tell twice.
  if (room_id_.empty()) return;
  // The link may have come back just too late.
  if (TheLink().up()) TheLink().Request("room.leave", {{"room", room_id_}});
  Tell(config_.status_listener, "onDisconnectedFromRoom", {room_});
  BeOut();
}

// The game acts on a room event at once, but on a message later in the frame. So that neither overtakes the other,
// each room event has a frame of its own.
void RoomStay::Tick() {
  if (since_lost_ && since_lost_->Reached(config_.retry_seconds)) Disconnect();
  // With message, message, event, message queued, the first frame makes two calls, the second the
  // event and the third the last message. left_ is tested each time round because a listener may
  // leave the room.
  for (bool first = true; !left_ && !calls_.empty() && (first || calls_.front().is_message); first = false) {
    // Taken off the queue first, since the listener may cause new calls to be added.
    const Call call = std::move(calls_.front());
    calls_.pop_front();
    Guarded("a room's listener", call.make);
    if (!call.is_message) return;
  }
}

// room_ and calls_ are kept, so news queued before or just ahead of this still reaches the game.
// Callers that need room_id_ must use it first.
void RoomStay::BeOut() {
  room_id_.clear();
  outbox_.reset();
  since_lost_.reset();
}

void RoomStay::Tell(const Value& listener, const char* method, std::vector<Value> arguments) {
  if (listener.null()) return;
  calls_.push_back({[listener, method, arguments = std::move(arguments)] { listener.Invoke(method, arguments); }});
}

}  // namespace kestrune::sdk
