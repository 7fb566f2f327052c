#include "server/rooms/event_stream.h"

#include <fmt/core.h>

namespace kestrune::server {
namespace {

constexpr char kEvent[] = "room.event";

}  // namespace

Telling::Telling(const Json& event) {
  head_ = wire::Encode(wire::Event{kEvent, event});
  // What follows the event's last member: the end of the event, and of the envelope.
  constexpr std::string_view kEnd = "}}";
  head_.resize(head_.size() - kEnd.size());
}

std::string Telling::With(std::int64_t number) const {
  const bool empty = head_.ends_with('{');
  return fmt::format("{}{}\"number\":{}}}}}", head_, empty ? "" : ",", number);
}

void EventStream::Push(const Telling& told, std::shared_ptr<const KeptEvent> kept) {
  ++count_;
  if (!paused_at_) hub_->SendWritten(user_, told.With(count_));
  kept_.push_back(std::move(kept));
  if (kept_.size() > kMostKept) kept_.pop_front();
}

void EventStream::Pause() { paused_at_ = hub_->environment().Now(); }

bool EventStream::Resume(std::int64_t heard) {
  if (heard > count_ || heard < count_ - std::ssize(kept_)) return false;
  paused_at_.reset();
  for (std::int64_t number = heard + 1; number <= count_; ++number) {
    const auto later = static_cast<std::size_t>(count_ - number);  // Events kept after this one.
    Json event = kept_.at(kept_.size() - 1 - later)->Told();
    event["number"] = number;
    hub_->Send(user_, kEvent, std::move(event));
  }
  return true;
}

}  // namespace kestrune::server
