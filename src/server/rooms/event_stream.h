// Everything that one member of a room is told, numbered from 1. The latest events are kept, so that a device whose
// link was lost can go on from exactly where it stopped hearing.
#pragma once

#include <deque>
#include <optional>

#include "server/rooms/kept_event.h"

namespace kestrune::server {

// An event that several streams tell alike, written out once and waiting only for each stream's number.
class Telling {
 public:
  explicit Telling(const Json& event);
  // The same as Telling(MessageEvent(from, bytes, reliable)), written out directly, since most events are these.
  static Telling Message(const std::string& from, std::span<const std::uint8_t> bytes, bool reliable);
  // All of the event but its number and the closing brackets, which `Tail` gives: together, they are the event as
  // wire::Encode writes it with its number.
  const std::shared_ptr<const std::string>& head() const { return head_; }
  std::string Tail(std::int64_t number) const;

 private:
  explicit Telling(std::string head) : head_(std::make_shared<const std::string>(std::move(head))) {}

  std::shared_ptr<const std::string> head_;
};

class EventStream {
 public:
  // Several times what a match produces while a seat is held.
  static constexpr std::size_t kMostKept = 512;

  EventStream(Hub& hub, UserId user) : hub_(&hub), user_(user) {}

  void Push(Json event) {
    const Telling told(event);
    Push(told, KeptEvent::Other(std::move(event)));
  }
  // `told` is what `kept` tells, which is worked out once when several streams are told the same.
  void Push(const Telling& told, std::shared_ptr<const KeptEvent> kept);

  // Events are only kept from now on.
  void Pause();
  std::optional<double> paused_at() const { return paused_at_; }
  // Sends what came after event number `heard`. False, and no change, if that is no longer known.
  bool Resume(std::int64_t heard);

 private:
  Hub* hub_;
  UserId user_;
  std::int64_t count_ = 0;
  std::deque<std::shared_ptr<const KeptEvent>> kept_;  // The last is number `count_`.
  std::optional<double> paused_at_;
};

}  // namespace kestrune::server
