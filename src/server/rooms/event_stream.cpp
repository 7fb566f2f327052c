#include "server/rooms/event_stream.h"

namespace kestrune::server {
namespace {

constexpr char kEvent[] = "room.event";

}  // namespace

void EventStream::Push(Json event) {
  event["number"] = ++count_;
  if (!paused_at_) hub_->Send(user_, kEvent, event);
  kept_.push_back(std::move(event));
  if (kept_.size() > kMostKept) kept_.pop_front();
}

void EventStream::Pause() { paused_at_ = hub_->environment().Now(); }

bool EventStream::Resume(std::int64_t heard) {
  if (heard > count_ || heard < count_ - std::ssize(kept_)) return false;
  paused_at_.reset();
  for (auto event = kept_.end() - (count_ - heard); event != kept_.end(); ++event) hub_->Send(user_, kEvent, *event);
  return true;
}

}  // namespace kestrune::server
