#include "wire/envelope.h"

#include "wire/fields.h"
#include "wire/json_writer.h"

namespace kestrune::wire {
namespace {

constexpr int kMostDepth = 16;
constexpr std::size_t kMostWordBytes = 64, kMostReasonBytes = 500;
// Enough for the envelope of an answer with an empty body.
constexpr std::size_t kAnswerBytes = 64;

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

// How deeply the text's objects and arrays lie within each other, what is inside its strings aside.
int Nesting(std::string_view text) {
  int depth = 0, deepest = 0;
  bool quoted = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (quoted) {
      if (c == '\\') {
        ++at;  // What is escaped cannot end the string.
      } else if (c == '"') {
        quoted = false;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == '{' || c == '[') {
      deepest = std::max(deepest, ++depth);
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return deepest;
}

// Copying a value recurses and adding a key searches, so a small hostile text could cost the stack or minutes.
Json ParseBounded(std::string_view text, int most_tokens) {
  // Each token takes at least a character, and the parser reports no depth beyond the nesting: a short text that nests
  // little, as nearly every request is, is within the bounds, and is spared counting as it is read.
  if (std::cmp_less_equal(text.size(), most_tokens) && Nesting(text) <= kMostDepth) return Json::parse(text);
  return Json::parse(text, [&most_tokens](int depth, Json::parse_event_t, Json&) {
    if (depth > kMostDepth || --most_tokens < 0) throw Refusal(Status::kBadRequest, "The message is too involved.");
    return true;
  });
}

// Reads the envelope's members up to "body", and stops there.
class EnvelopeHead final : public nlohmann::json_sax<Json> {
 public:
  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t number) override {
    if (depth_ == 1 && key_ == "id") id = number;
    return Value();
  }
  bool number_unsigned(number_unsigned_t number) override {
    if (depth_ == 1 && key_ == "id" && number <= std::numeric_limits<std::int64_t>::max())
      id = static_cast<std::int64_t>(number);
    return Value();
  }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t& text) override {
    if (depth_ == 1 && key_ == "op" && text.size() <= kMostWordBytes) op = text;
    return Value();
  }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override { return Enter(); }
  bool key(string_t& name) override {
    if (depth_ == 1) key_ = name;
    return depth_ != 1 || name != "body";
  }
  bool end_object() override { return --depth_, true; }
  bool start_array(std::size_t) override { return Enter(); }
  bool end_array() override { return --depth_, true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

  std::optional<std::int64_t> id;
  std::optional<std::string> op;

 private:
  // Only the envelope's own members are read; anything deeper ends the reading.
  bool Enter() { return ++depth_ == 1; }
  bool Value() { return depth_ == 1; }

  int depth_ = 0;
  string_t key_;
};

}  // namespace

std::optional<Request> PeekRequest(std::string_view text) {
  EnvelopeHead head;
  Json::sax_parse(text.begin(), text.end(), &head);
  if (!head.id || !head.op) return std::nullopt;
  return Request{*head.id, *head.op};
}

std::string Encode(const Message& message) { return Encode(Message(message)); }

std::string Encode(Message&& message) {
  // Answers are most of what the server writes, most of them to pings and room messages, with an empty body: written
  // directly, they are spared building an envelope to dump.
  if (const auto* answer = std::get_if<Answer>(&message)) {
    JsonWriter out(kAnswerBytes);
    out.OpenObject().Member("id", answer->id).Member("status", static_cast<int>(answer->status));
    out.Member("message", answer->message).Member("body", answer->body).CloseObject();
    return out.Take();
  }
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
