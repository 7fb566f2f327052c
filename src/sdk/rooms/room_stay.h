// A device's time in one room, from asking to be let in until it is out again. It turns what the server says, and what
// becomes of the link, into calls of the game's listeners: each once, in order.
#pragma once

#include <deque>

#include "engine/time.h"
#include "sdk/rooms/outbox.h"
#include "sdk/rooms/room_config.h"

namespace kestrune::sdk {

class RoomStay : public std::enable_shared_from_this<RoomStay> {
 public:
  using OnMessage = std::function<void(const bridge::Bytes& data, bool reliable, const std::string& sender)>;

  RoomStay(RoomConfig config, OnMessage on_message) : config_(std::move(config)), on_message_(std::move(on_message)) {}

  // Sends the request. `event` is the update listener's method for its outcome.
  void Enter(std::string op, Json body, const char* event, Link::OnAnswer on_answer);
  // The listeners hear nothing more. A stay that is dropped before the server has answered leaves when it does.
  void Leave();

  // Empty before the answer, and once the server has put the device out.
  const std::string& room_id() const { return room_id_; }
  // Null when not in the room.
  std::shared_ptr<Outbox> outbox() const { return outbox_; }

  void Hear(const Json& event);
  void LoseLink();
  void Resume();
  void Disconnect();
  void Tick();

 private:
  struct Call {
    Action make;
    bool is_message = false;
  };

  void Entered(const Answer& answer, const char* event);
  void Resumed(const Answer& answer);
  void HearNews(const std::string& kind, const Json& event);
  void BeOut();
  void Tell(const bridge::Value& listener, const char* method, std::vector<bridge::Value> arguments = {});

  RoomConfig config_;
  OnMessage on_message_;
  bool left_ = false;
  std::string room_id_;
  bridge::Value room_;
  std::shared_ptr<Outbox> outbox_;
  std::int64_t heard_ = 0;
  std::optional<Stopwatch> since_lost_;
  std::deque<Call> calls_;
};

}  // namespace kestrune::sdk
