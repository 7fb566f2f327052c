#include "server/server.h"

#include <fmt/core.h>

#include <map>
#include <unordered_map>

#include "server/gate.h"
#include "server/referee/ludo_referee.h"
#include "server/rooms/room_service.h"
#include "server/service.h"

namespace kestrune::server {

// Knows who is on which connection, and carries requests to the services and their answers and events back.
class Server::Switchboard final : public Hub {
 public:
  Switchboard(Settings settings, Database& database, Environment& environment)
      : settings_(std::move(settings)),
        database_(database),
        environment_(environment),
        services_(MakeServices(*this)) {}

  ConnectionId Open(Connection& connection, std::string address) {
    lines_.emplace(++last_id_, Line{connection, std::move(address), environment_.Now()});
    return last_id_;
  }

  void Receive(ConnectionId id, std::string_view text) {
    if (!lines_.contains(id)) return;
    if (TurnedAway(id, text)) return Flush();
    const auto message = wire::Decode(text, wire::kMostRequestTokens);
    if (const auto* request = message ? std::get_if<wire::Request>(&*message) : nullptr) {
      lines_.at(id).user ? Serve(id, *request) : SignIn(id, *request);
    } else {
      Drop(id, "sent something that is no request");
    }
    Flush();
  }

  void Closed(ConnectionId id) {
    // What was held back for it goes with it.
    std::erase_if(outbox_, [id](const Outgoing& out) { return out.to == id; });
    Forget(id);
    Flush();
  }

  HttpResponse Serve(const HttpRequest& request) {
    HttpResponse response{.status = 404, .body = "Not found\n"};
    for (const auto& [path, handler] : routes_) {
      if (!request.target.starts_with(path)) continue;
      const wire::Answer outcome =
          Attempt(path, [&, &handler = handler] { return response = handler(request), Json(); });
      if (!outcome.ok())
        return {.status = outcome.status == Status::kInternal ? 500 : 400, .body = outcome.message + '\n'};
      // The response leaves as this returns, so what it tells of must be on the disk by then.
      if (!EndTurn()) return {.status = 500, .body = std::string(kCouldNot) + '\n'};
      break;
    }
    return response;
  }

  bool EndTurn() {
    bool committed = true;
    if (turn_) {
      try {
        turn_->Commit();
      } catch (const std::exception& error) {
        environment_.Log(fmt::format("error in committing a turn: {}", error.what()));
        committed = false;
      }
      turn_.reset();
    }
    // A connection that signed in during the turn holds an account or session that may have been undone.
    const std::vector<ConnectionId> seated = std::exchange(seated_, {});
    // The vectors trade places, so that each turn fills one that has the room for it already.
    sending_.clear();
    std::swap(sending_, outbox_);
    for (Outgoing& out : sending_) {
      // Without the commit, any answer of the turn may tell of undone work, even one that only read it.
      if (!committed && out.answers) {
        out.text = wire::Encode(wire::Answer{.id = *out.answers, .status = Status::kInternal, .message = kCouldNot});
      } else if (!committed && !out.closes) {
        continue;  // An event, of what may have been undone.
      }
      if (out.closes) {
        out.connection->Close();
      } else if (out.head) {
        out.connection->SendShared(out.head, std::move(out.text));
      } else {
        out.connection->Send(std::move(out.text));
      }
    }
    sending_.clear();
    if (!committed) {
      // Its device was told that signing in failed, and so it is back to signing in.
      for (const ConnectionId id : seated) Unseat(id);
      Flush();
    }
    return committed;
  }

  void Tick() {
    // Silence is counted in seconds, and looking for it is a pass over every connection.
    const double now = environment_.Now();
    if (now - last_sweep_ >= kSweepPeriod) {
      last_sweep_ = now;
      std::vector<ConnectionId> silent;
      for (const auto& [id, line] : lines_) {
        // A sign-in that waits for its password to be hashed waits on the server, not on the device.
        if (!line.user && line.signing_in > 0) continue;
        if (now - line.heard > (line.user ? wire::kLongestSilence : kLongestSignIn)) silent.push_back(id);
      }
      for (const ConnectionId id : silent) Drop(id, "fell silent");
    }
    TellServices("tick", [](Service& service) { service.Tick(); });
    Flush();
  }

  void Handle(std::string op, Handler handler) override { handlers_[std::move(op)] = std::move(handler); }
  void HandleLater(std::string op, DeferringHandler start) override { deferred_[std::move(op)] = std::move(start); }
  void Route(std::string path, HttpHandler handler) override { routes_[std::move(path)] = std::move(handler); }
  void Send(UserId user, std::string event, Json body) override {
    if (const auto found = online_.find(user); found != online_.end())
      events_.push_back({found->second, nullptr, wire::Encode(wire::Event{std::move(event), std::move(body)})});
  }
  void SendWritten(UserId user, std::string text) override {
    if (const auto found = online_.find(user); found != online_.end())
      events_.push_back({found->second, nullptr, std::move(text)});
  }
  void SendShared(UserId user, const std::shared_ptr<const std::string>& head, std::string tail) override {
    if (const auto found = online_.find(user); found != online_.end())
      events_.push_back({found->second, head, std::move(tail)});
  }
  bool IsOnline(UserId user) const override { return online_.contains(user); }
  const Settings& settings() const override { return settings_; }
  Environment& environment() override { return environment_; }
  Database& database() override { return database_; }
  Accounts& accounts() override { return accounts_; }

  const std::vector<std::unique_ptr<Service>>& services() const { return services_; }

 private:
  static constexpr double kLongestSignIn = 20, kSweepPeriod = 1;
  // Deferred work waiting for its thread, from all players: a few seconds of checking pictures.
  static constexpr int kMostWaiting = 16;
  // A request this large takes a while to read, so the kinds that could only be refused are looked at first.
  static constexpr std::size_t kLookFirstAbove = 64 << 10;
  static constexpr char kCouldNot[] = "The server could not do that.";

  struct Line {
    Connection& connection;
    std::string address;
    double heard;  // Until it has signed in, when it was opened, later by the time that its sign-ins waited.
    std::optional<UserId> user;
    int signing_in = 0;  // Sign-ins that wait for their verdict, and since when the first of them has waited.
    double signing_in_since = 0;
    std::string token;
  };

  // An event, written out: `text` alone, or after a `head` that others are sent too.
  struct Event {
    ConnectionId to;
    std::shared_ptr<const std::string> head;
    std::string text;
  };

  // What the server sends waits for the commit of the turn, in order: a message, or the closing of its connection.
  struct Outgoing {
    ConnectionId to;
    Connection* connection;
    std::shared_ptr<const std::string> head;  // As in an Event.
    std::string text;
    std::optional<std::int64_t> answers;  // The request's id, for an answer.
    bool closes = false;
  };

  // Runs `work` in a transaction of its own within the turn's, and makes an answer of whatever becomes of it.
  wire::Answer Attempt(std::string_view what, const std::function<Json()>& work) try {
    if (!turn_) turn_.emplace(database_);
    Database::Transaction transaction(database_);
    wire::Answer answer{.body = work()};
    transaction.Commit();
    return answer;
  } catch (const Refusal& refusal) {
    return {.status = refusal.status(), .message = refusal.what(), .body = refusal.body()};
  } catch (const std::exception& error) {
    environment_.Log(fmt::format("error in {}: {}", what, error.what()));
    return {.status = Status::kInternal, .message = kCouldNot};
  }

  void Reply(ConnectionId id, std::int64_t request, wire::Answer answer) {
    answer.id = request;
    Post(id, wire::Encode(std::move(answer)), request);
  }

  void Post(ConnectionId id, std::string text, std::optional<std::int64_t> answers = std::nullopt,
            std::shared_ptr<const std::string> head = nullptr) {
    if (const auto line = lines_.find(id); line != lines_.end())
      outbox_.push_back({id, &line->second.connection, std::move(head), std::move(text), answers});
  }

  static wire::Answer Busy() { return {.status = Status::kTooMany, .message = "The server is busy. Try again."}; }

  bool TurnedAway(ConnectionId id, std::string_view text) {
    Line& line = lines_.at(id);
    if (text.size() <= kLookFirstAbove || !line.user || waiting_ < kMostWaiting) return false;
    const auto head = wire::PeekRequest(text);
    if (!head || !deferred_.contains(head->op)) return false;
    line.heard = environment_.Now();
    Reply(id, head->id, Busy());
    return true;
  }

  void ServeLater(ConnectionId id, const wire::Request& request, const DeferringHandler& start) {
    Deferred deferred;
    wire::Answer started = Attempt(request.op, [&] {
      deferred = start(*lines_.at(id).user, request.body);
      return Json();
    });
    if (!started.ok()) return Reply(id, request.id, std::move(started));
    // A request with nothing slow to do, such as a change of name alone, waits behind nobody.
    if (!deferred.work) return Reply(id, request.id, Attempt(request.op, deferred.finish));
    if (waiting_ >= kMostWaiting) return Reply(id, request.id, Busy());
    ++waiting_;
    environment_.Offload(std::move(deferred.work),
                         [this, id, number = request.id, op = request.op, finish = std::move(deferred.finish)] {
                           --waiting_;
                           // A connection that has gone no longer asks.
                           if (!lines_.contains(id)) return;
                           Reply(id, number, Attempt(op, finish));
                           Flush();
                         });
  }

  void Serve(ConnectionId id, const wire::Request& request) {
    Line& line = lines_.at(id);
    line.heard = environment_.Now();
    if (const auto later = deferred_.find(request.op); later != deferred_.end())
      return ServeLater(id, request, later->second);
    const bool leaving = request.op == "account.sign_out";
    Reply(id, request.id, Attempt(request.op, [&] {
            if (leaving) accounts_.EndSession(line.token);
            if (leaving || request.op == "ping") return Json::object();
            const auto handler = handlers_.find(request.op);
            if (handler == handlers_.end()) throw Refusal(Status::kBadRequest, "There is no such operation.");
            return handler->second(*line.user, request.body);
          }));
    if (leaving) Drop(id, "signed out");
  }

  void SignIn(ConnectionId id, const wire::Request& request) {
    Line& line = lines_.at(id);
    if (line.signing_in++ == 0) line.signing_in_since = environment_.Now();
    try {
      const bool yields = request.body.contains("yield") && wire::Flag(request.body, "yield");
      gate_.Admit(request, line.address, std::bind_front(&Switchboard::Conclude, this, id, request.id, yields));
    } catch (const std::exception&) {
      StopWaiting(line);
      Reply(id, request.id, Attempt("sign-in", []() -> Json { throw; }));
    }
  }

  // The time for signing in is the device's own: what the server took over its sign-ins is given back.
  void StopWaiting(Line& line) {
    if (--line.signing_in == 0 && !line.user) line.heard += environment_.Now() - line.signing_in_since;
  }

  void Conclude(ConnectionId id, std::int64_t request, bool yields, const Gate::Verdict& verdict) {
    if (!lines_.contains(id)) return;
    StopWaiting(lines_.at(id));
    if (lines_.at(id).user) return;
    Gate::Pass pass{};
    wire::Answer answer = Attempt("sign-in", [&] {
      pass = verdict();
      if (yields && IsOnline(pass.user) && lines_.at(online_.at(pass.user)).token != pass.token)
        throw Refusal(Status::kConflict, "The account is in use on another device.");
      return Json{{"user", std::to_string(pass.user)}, {"name", accounts_.Name(pass.user)}, {"token", pass.token}};
    });
    if (answer.ok()) {
      Seat(id, pass);
      TellServices("sign-in", [&](Service& service) { service.OnSignIn(pass.user, answer.body); });
    }
    Reply(id, request, std::move(answer));
    Flush();
  }

  void Seat(ConnectionId id, const Gate::Pass& pass) {
    if (IsOnline(pass.user)) {
      // A device that is told this stays away. One that has lost its link yields when it is back.
      const ConnectionId earlier = online_.at(pass.user);
      Post(earlier, wire::Encode(wire::Event{"account.replaced"}));
      Drop(earlier, "was replaced");
    }
    Line& line = lines_.at(id);
    line.user = pass.user;
    line.token = pass.token;
    line.heard = environment_.Now();
    online_[pass.user] = id;
    seated_.push_back(id);
    environment_.Log(fmt::format("connection {} is user {}", id, pass.user));
  }

  void Unseat(ConnectionId id) {
    const auto line = lines_.find(id);
    if (line == lines_.end() || !line->second.user) return;
    const UserId user = *std::exchange(line->second.user, std::nullopt);
    line->second.token.clear();
    environment_.Log(fmt::format("connection {} is no longer user {}", id, user));
    GoOffline(user);
  }

  void Drop(ConnectionId id, std::string_view why) {
    environment_.Log(fmt::format("connection {} {}", id, why));
    outbox_.push_back({.to = id, .connection = &lines_.at(id).connection, .closes = true});
    Forget(id);
  }

  void Forget(ConnectionId id) {
    const auto line = lines_.extract(id);
    if (line && line.mapped().user) GoOffline(*line.mapped().user);
  }

  void GoOffline(UserId user) {
    online_.erase(user);
    TellServices("going offline", [&](Service& service) { service.OnOffline(user); });
  }

  void TellServices(std::string_view what, const std::function<void(Service&)>& tell) {
    for (const auto& service : services_) Attempt(what, [&] { return tell(*service), Json(); });
  }

  void Flush() {
    for (Event& event : events_) Post(event.to, std::move(event.text), {}, std::move(event.head));
    events_.clear();  // Keeping its room for the next.
  }

  Settings settings_;
  Database& database_;
  Environment& environment_;
  Accounts accounts_{database_, environment_};
  Gate gate_{settings_, accounts_, environment_};

  ConnectionId last_id_ = 0;
  std::unordered_map<ConnectionId, Line> lines_;
  std::unordered_map<UserId, ConnectionId> online_;
  std::vector<ConnectionId> seated_;  // Signed in during this turn.
  double last_sweep_ = -kSweepPeriod;
  std::vector<Event> events_;                  // To be sent after the answer.
  std::optional<Database::Transaction> turn_;  // From the first work of a turn to its end.
  std::vector<Outgoing> outbox_;
  std::vector<Outgoing> sending_;  // The outbox of the turn that is ending, and empty otherwise.

  std::unordered_map<std::string, Handler> handlers_;
  std::unordered_map<std::string, DeferringHandler> deferred_;
  int waiting_ = 0;  // Deferred work that has not come back.
  std::map<std::string, HttpHandler> routes_;
  std::vector<std::unique_ptr<Service>> services_;
};

Server::Server(Settings settings, Database& database, Environment& environment)
    : switchboard_(std::make_unique<Switchboard>(std::move(settings), database, environment)) {}
Server::~Server() = default;

ConnectionId Server::Open(Connection& connection, std::string address) {
  return switchboard_->Open(connection, std::move(address));
}
void Server::Receive(ConnectionId id, std::string_view message) { switchboard_->Receive(id, message); }
void Server::Closed(ConnectionId id) { switchboard_->Closed(id); }
HttpResponse Server::Serve(const HttpRequest& request) { return switchboard_->Serve(request); }
void Server::Tick() { switchboard_->Tick(); }
void Server::EndTurn() { switchboard_->EndTurn(); }

std::map<std::string, const MatchState*> Server::Matches() const {
  std::map<std::string, const MatchState*> matches;
  for (const auto& service : switchboard_->services()) {
    const auto* rooms = dynamic_cast<const RoomService*>(service.get());
    if (!rooms) continue;
    for (const Room& room : rooms->rooms()) {
      if (const auto* referee = dynamic_cast<const LudoReferee*>(room.referee()))
        matches[room.id()] = &referee->state();
    }
  }
  return matches;
}

}  // namespace kestrune::server
