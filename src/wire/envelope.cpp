#include "wire/envelope.h"

#include "wire/fields.h"

namespace kestrune::wire {
namespace {

constexpr int kMostDepth = 16;
constexpr std::size_t kMostWordBytes = 64, kMostReasonBytes = 500;

// Each takes the body, so that a large one is not copied.
Json Envelope(Request&& request) {
  Json envelope{{"id", request.id}, {"op", request.op}};
  envelope["body"] = std::move(request.body);
  return envelope;
}
Json Envelope(Event&& event) {
  Json envelope{{"event", event.name}};
  envelope["body"] = std::move(event.body);
  return envelope;
}
Json Envelope(Answer&& answer) {
  Json envelope{{"id", answer.id}, {"status", answer.status}, {"message", answer.message}};
  envelope["body"] = std::move(answer.body);
  return envelope;
}

// Copying a value recurses and adding a key searches, so a small hostile text could cost the stack or minutes.
Json ParseBounded(std::string_view text, int most_tokens) {
  return Json::parse(text, [&most_tokens](int depth, Json::parse_event_t, Json&) {
    if (depth > kMostDepth || --most_tokens < 0) throw Refusal(Status::kBadRequest, "The message is too involved.");
    return true;
  });
}

}  // namespace

std::string Encode(const Message& message) { return Encode(Message(message)); }

std::string Encode(Message&& message) {
  const Json envelope = std::visit([](auto&& kind) { return Envelope(std::forward<decltype(kind)>(kind)); }, std::move(message));
  return envelope.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Message> Decode(std::string_view text, int most_tokens) try {
  if (text.size() > kMostMessageBytes) return std::nullopt;
  Json envelope = ParseBounded(text, most_tokens);
  Json body = envelope.contains("body") ? std::move(envelope["body"]) : Json();
  if (body.is_null()) body = Json::object();
  if (!body.is_object()) return std::nullopt;

  if (envelope.contains("event")) return Event{Text(envelope, "event", kMostWordBytes), std::move(body)};
  const std::int64_t id = Whole(envelope, "id");
  if (envelope.contains("op")) return Request{id, Text(envelope, "op", kMostWordBytes), std::move(body)};
  return Answer{id, static_cast<Status>(Whole(envelope, "status", 0, 255)), Text(envelope, "message", kMostReasonBytes),
                std::move(body)};
} catch (const std::exception&) {
  return std::nullopt;
}

}  // namespace kestrune::wire
