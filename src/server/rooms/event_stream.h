// Everything that one member of a room is told, numbered from 1. The latest events are kept, so that a device whose
// link was lost can go on from exactly where it stopped hearing.
#pragma once

#include <deque>
#include <optional>

#include "server/service.h"

namespace kestrune::server {

class EventStream {
 public:
  // Several times what a match produces while a seat is held.
  static constexpr std::size_t kMostKept = 512;

  EventStream(Hub& hub, UserId user) : hub_(&hub), user_(user) {}

  void Push(Json event);

  // Events are only kept from now on.
  void Pause();
  std::optional<double> paused_at() const { return paused_at_; }
  // Sends what came after event number `heard`. False, and no change, if that is no longer known.
  bool Resume(std::int64_t heard);

 private:
  Hub* hub_;
  UserId user_;
  std::int64_t count_ = 0;
  std::deque<Json> kept_;
  std::optional<double> paused_at_;
};

}  // namespace kestrune::server
