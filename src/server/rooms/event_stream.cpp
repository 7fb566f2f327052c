/*
 * Numbers and sends one member's events, and replays the kept ones after a pause. An event is
 * encoded once as a shared head, to which Push adds only a tail with the stream's own number.
 * While paused, Push still counts and keeps but sends nothing; Resume then sends the missed events
 * under the numbers they had.
 */
#include "server/rooms/event_stream.h"

#include "wire/json_writer.h"

namespace kestrune::server {
namespace {

constexpr char kEvent[] = "room.event";

// The event as wire::Encode writes it, without what follows its last member: the end of the event, and of the
// envelope.
std::string HeadOf(const Json& event) {
  constexpr std::string_view kEnd = "}}";
  std::string text = wire::Encode(wire::Event{kEvent, event});
  text.resize(text.size() - kEnd.size());
  return text;
}

}  // namespace

Telling::Telling(const Json& event) : Telling(HeadOf(event)) {}

Telling Telling::Message(const std::string& from, std::span<const std::uint8_t> bytes, bool reliable) {
  wire::JsonWriter out(bytes.size() * 4 / 3 + 96);
  out.OpenObject().Member("event", kEvent).Key("body").OpenObject();
  out.Member("kind", "message").Member("from", from).Key("data").Base64(bytes).Member("reliable", reliable);
  return Telling(out.Take());
}

std::string Telling::Tail(std::int64_t number) const {
  // An event without members leaves the head ending in an open brace, where a comma would break
  // the JSON.
  std::string tail = head_->ends_with('{') ? "\"number\":" : ",\"number\":";
  tail += std::to_string(number);
  tail += "}}";
  return tail;
}

void EventStream::Push(const Telling& told, std::shared_ptr<const KeptEvent> kept) {
  ++count_;
  if (!paused_at_) hub_->SendShared(user_, told.head(), told.Tail(count_));
  kept_.push_back(std::move(kept));
  if (kept_.size() > kMostKept) kept_.pop_front();
}

void EventStream::Pause() { paused_at_ = hub_->environment().Now(); }

bool EventStream::Resume(std::int64_t heard) {
  // With 600 counted and 512 kept, the oldest kept is number 89, so `heard` may be 88 to 600; 600
  // sends nothing.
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
