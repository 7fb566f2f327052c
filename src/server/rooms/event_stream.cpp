#include "server/rooms/event_stream.h"

namespace kestrune::server {
namespace {

constexpr char kEvent[] = "room.event";

}  // namespace

void EventStream::Push(Json told, std::shared_ptr<const KeptEvent> kept) {
  told["number"] = ++count_;
  if (!paused_at_) hub_->Send(user_, kEvent, std::move(told));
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
