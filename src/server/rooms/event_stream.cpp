#include "server/rooms/event_stream.h"

#include "wire/json_writer.h"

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

Telling Telling::Message(const std::string& from, std::span<const std::uint8_t> bytes, bool reliable) {
  wire::JsonWriter out(bytes.size() * 4 / 3 + 96);
  out.OpenObject().Member("event", kEvent).Key("body").OpenObject();
  out.Member("kind", "message").Member("from", from).Key("data").Base64(bytes).Member("reliable", reliable);
  Telling told;
  told.head_ = out.Take();
  return told;
}

std::string Telling::With(std::int64_t number) const {
  const std::string tail = std::to_string(number) + "}}";
  constexpr std::string_view kNumber = "\"number\":";
  std::string text;
  text.reserve(head_.size() + 1 + kNumber.size() + tail.size());
  text += head_;
  if (!head_.ends_with('{')) text += ',';
  text += kNumber;
  text += tail;
  return text;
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
