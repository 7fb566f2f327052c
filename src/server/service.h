// One thing that the server offers to signed-in players, such as the wallet or the rooms. A service makes its tables
// and names its operations in its constructor, and is listed in services.cpp.
#pragma once

#include <memory>
#include <vector>

#include "server/accounts.h"
#include "wire/fields.h"

namespace kestrune::server {

using wire::Json;
using wire::Refusal;
using wire::Status;

// What a service can reach.
class Hub {
 public:
  // Returns the body of the answer, or throws a Refusal. `user` comes from the session. It runs in a transaction that
  // a throw undoes, and nothing is sent until that is committed: the answer first, then any events.
  using Handler = std::function<Json(UserId user, const Json& body)>;
  using HttpHandler = std::function<HttpResponse(const HttpRequest&)>;

  virtual void Handle(std::string op, Handler handler) = 0;

  // An operation with work too slow for the server's thread, such as checking a picture. `start` runs as a Handler
  // does, and returns the work, which then runs elsewhere, and `finish`, which runs after it as a Handler does and
  // makes the answer. Requests that would wait behind too many others of the kind, from anyone, are refused as busy.
  struct Deferred {
    std::function<void()> work;  // None runs `finish` at once.
    std::function<Json()> finish;
  };
  using DeferringHandler = std::function<Deferred(UserId user, const Json& body)>;
  // Here the work runs on the server's thread, for hubs that have no other.
  virtual void HandleLater(std::string op, DeferringHandler start) {
    Handle(std::move(op), [start = std::move(start)](UserId user, const Json& body) {
      const Deferred deferred = start(user, body);
      if (deferred.work) deferred.work();
      return deferred.finish();
    });
  }
  // For every target that starts with `path`.
  virtual void Route(std::string path, HttpHandler handler) = 0;

  // A user has one connection at most. Without one the event is lost.
  virtual void Send(UserId user, std::string event, Json body) = 0;
  // The same, for an event that is already written out as wire::Encode would write it.
  // NOLINTNEXTLINE(performance-unnecessary-value-param): the servers' own take it over.
  virtual void SendWritten(UserId user, std::string text) {
    const auto message = wire::Decode(text);
    if (const auto* event = message ? std::get_if<wire::Event>(&*message) : nullptr)
      Send(user, event->name, event->body);
  }
  // The same, for an event that several users are told alike but for its end: `head` is shared by all of them.
  virtual void SendShared(UserId user, const std::shared_ptr<const std::string>& head, std::string tail) {
    SendWritten(user, *head + tail);
  }
  virtual bool IsOnline(UserId user) const = 0;

  virtual const Settings& settings() const = 0;
  virtual Environment& environment() = 0;
  virtual Database& database() = 0;
  virtual Accounts& accounts() = 0;

 protected:
  ~Hub() = default;
};

class Service {
 public:
  virtual ~Service() = default;

  // At every sign-in, which includes a device coming back after a lost link. `welcome` is the body of its answer.
  virtual void OnSignIn(UserId /*user*/, Json& /*welcome*/) {}
  // The connection closed, fell silent, signed out, or is about to be replaced by another.
  virtual void OnOffline(UserId /*user*/) {}
  // Several times a second.
  virtual void Tick() {}
};

std::vector<std::unique_ptr<Service>> MakeServices(Hub& hub);

}  // namespace kestrune::server
