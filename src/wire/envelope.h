// What every message between a device and the server looks like: a request, the one answer to it, or an event.
// docs/protocol.md lists the operations.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "wire/limits.h"

namespace kestrune::wire {

using Json = nlohmann::ordered_json;

// The numbers travel, and are the status codes that the game sees.
enum class Status {
  kOk = 0,
  kInternal = 1,
  kNotSignedIn = 2,
  kBadRequest = 3,
  kNotFound = 4,
  kForbidden = 5,
  kNetwork = 6,  // Made up by the device when no answer came. The request may or may not have been carried out.
  kConflict = 7,
  kTooMany = 8,
};

// Thrown by whoever handles a request, to answer with that status. The message is fit to show a player; the body
// says more where the operation's answer does, as a conflict's does.
class Refusal : public std::runtime_error {
 public:
  Refusal(Status status, const std::string& message, Json body = Json::object())
      : std::runtime_error(message), status_(status), body_(std::move(body)) {}
  Status status() const { return status_; }
  const Json& body() const { return body_; }

 private:
  Status status_;
  Json body_;
};

struct Request {
  std::int64_t id = 0;
  std::string op;
  Json body = Json::object();
};

struct Answer {
  std::int64_t id = 0;
  Status status = Status::kOk;
  std::string message;
  Json body = Json::object();

  bool ok() const { return status == Status::kOk; }
};

struct Event {
  std::string name;
  Json body = Json::object();
};

using Message = std::variant<Request, Answer, Event>;

std::string Encode(const Message& message);
// The same, without copying the body.
std::string Encode(Message&& message);
// Nothing for a text that is none of the three, too long, or too involved.
std::optional<Message> Decode(std::string_view text, int most_tokens = kMostAnswerTokens);

// The id and the operation of a request whose envelope gives them before its body, as Encode writes it, read without
// reading the body: so that a large request can be turned away for less than reading it costs. The body is empty.
std::optional<Request> PeekRequest(std::string_view text);

}  // namespace kestrune::wire
