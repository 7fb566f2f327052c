// The messages that a device has sent into a room and not yet had answered. Across a lost link each reliable one
// arrives once, in order.
#pragma once

#include <map>
#include <memory>

#include "engine/bridge/value.h"
#include "sdk/link.h"

namespace kestrune::sdk {

class Outbox : public std::enable_shared_from_this<Outbox> {
 public:
  using OnSent = std::function<void(Status status, int number)>;

  explicit Outbox(std::string room) : room_(std::move(room)) {}

  // Returns the message's number, from 1. `on_sent` is called later, unless the room is left first.
  int Send(const std::string& to, const bridge::Bytes& data, bool reliable, OnSent on_sent);
  void Pause() { paused_ = true; }
  // `arrived` is the last number that the server has seen.
  void Resume(std::int64_t arrived);

 private:
  struct Letter {  // NOLINT(bugprone-exception-escape): its members move without throwing.
    Json body;
    OnSent on_sent;
  };

  void Post(int number);
  void Settle(int number, Status status);

  std::string room_;
  bool paused_ = false;
  int count_ = 0;
  std::map<int, Letter> waiting_;
};

}  // namespace kestrune::sdk
