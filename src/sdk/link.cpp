/*
 * Runs the connection from Poll, once a frame: queued actions first, then what has arrived, then
 * the upkeep of the socket, then the tick. Each request waits in waiting_ under its id until its
 * answer comes or HangUp answers in the server's stead. Being signed in (user_id_) outlasts being
 * connected (up_), and that difference is what makes KeepAlive dial again.
 */
#include "sdk/link.h"

#include "engine/device.h"
#include "engine/log.h"

namespace kestrune::sdk {
namespace {

constexpr std::string_view kSessionKey = "sdk.session";
// Counted from the last dial, not from the loss: a connection that had lasted longer is dialled
// again in the next frame.
constexpr Instant kRetryInterval = 1;

constinit DeviceLocal<Link> link;

Answer NoAnswer() { return {.status = Status::kNetwork, .message = "The server cannot be reached."}; }

}  // namespace

Link& TheLink() { return *link; }

void Link::Begin(Settings settings) {
  settings_ = std::move(settings);
  polling_ = Device::Current().OnPoll.Subscribe([this] { Poll(); });
  OnEvent("account.replaced", [this](const Json&) { EndSession(); });
}

std::string Link::WebAddress(std::string_view path) const {
  return fmt::format("http{}{}", settings_.server_url.substr(std::string_view("ws").size()), path);
}

std::string Link::RememberedSession() const { return Prefs().GetString(kSessionKey); }

void Link::SignIn(std::string op, Json body, OnAnswer on_answer) {
  Dial({++last_id_, std::move(op), std::move(body)}, std::move(on_answer));
}

void Link::SignOut() {
  // Forgotten before the server is asked, so the token is gone even if no answer comes.
  if (!settings_.guest) Prefs().DeleteKey(kSessionKey);
  if (up_ && !settings_.guest) return Request("account.sign_out", {}, [this](const Answer&) { EndSession(); });
  Later([this] { EndSession(); });
}

void Link::Request(std::string op, Json body, OnAnswer on_answer) {
  if (up_) return Transmit({++last_id_, std::move(op), std::move(body)}, std::move(on_answer));
  const Answer answer = signed_in() ? NoAnswer() : Answer{.status = Status::kNotSignedIn, .message = "Sign in first."};
  if (on_answer) Later(std::bind_front(std::move(on_answer), answer));
}

void Link::OnEvent(std::string name, std::function<void(const Json&)> handler) {
  handlers_.emplace(std::move(name), std::move(handler));
}

void Link::Later(Action action) { later_.push_back(std::move(action)); }

void Link::Poll() {
  // The list is swapped out first, so an action that queues another does not disturb the loop; the
  // new one runs in the next frame.
  for (const Action& action : std::exchange(later_, {})) Guarded("an SDK callback", action);
  while (const auto text = socket_ ? socket_->Receive() : std::nullopt) Guarded("a message", [&] { Deliver(*text); });
  Guarded("the link", [this] { KeepAlive(); });
  Guarded("an SDK's tick", OnTick);
}

void Link::Deliver(const std::string& text) {
  heard_ = Time::RealNow();
  const auto message = wire::Decode(text);
  if (!message) {
    Log::Warning("The server sent something that cannot be read");
    return Lose();  // It may have been an answer, which somebody would wait for without end.
  }
  if (const auto* answer = std::get_if<Answer>(&*message)) {
    // The waiter is taken out before it runs, so it can be called only once and may itself send
    // requests or hang up. An answer to an unknown id is dropped, and a request without a callback
    // has an empty waiter.
    if (const auto waiter = waiting_.extract(answer->id); waiter && waiter.mapped()) waiter.mapped()(*answer);
  } else if (const auto* event = std::get_if<wire::Event>(&*message)) {
    for (auto [handler, end] = handlers_.equal_range(event->name); handler != end; ++handler)
      handler->second(event->body);
  }
}

void Link::KeepAlive() {
  const Instant now = Time::RealNow();
  // Only a signed-in user is dialled for again; a first sign-in that fails is left to its caller.
  if (!socket_) {
    // The player may have moved to another device meanwhile, and must not be thrown out of a game there.
    if (signed_in() && now - dialled_ >= kRetryInterval)
      SignIn("account.resume", {{"token", RememberedSession()}, {"yield", true}}, {});
  } else if (socket_->state() == Socket::State::kClosed || now - heard_ > wire::kLongestSilence) {
    Lose();
  } else if (hello_ && socket_->state() == Socket::State::kOpen) {
    socket_->Send(wire::Encode(*std::exchange(hello_, std::nullopt)));
  } else if (up_ && now - pinged_ >= wire::kPingInterval) {
    pinged_ = now;
    // Nobody waits for the answer, but its arrival renews heard_, which keeps a quiet connection
    // from being taken for a lost one.
    Request("ping", {});
  }
}

void Link::Dial(wire::Request hello, OnAnswer on_answer) {
  // This must come before the new waiter is stored, since it answers every waiter with a network
  // failure.
  HangUp();
  socket_ = settings_.sockets->Connect(settings_.server_url);
  // The silence limit thus also covers a socket that never opens.
  heard_ = dialled_ = Time::RealNow();
  waiting_[hello.id] = [this, on_answer = std::move(on_answer)](const Answer& answer) {
    Greeted(answer);
    if (on_answer) on_answer(answer);
  };
  hello_ = std::move(hello);
}

void Link::Greeted(const Answer& answer) {
  if (answer.status == Status::kNetwork) return;  // That socket is gone already, and there may be another.
  if (!answer.ok()) {
    HangUp();
    if (answer.status == Status::kNotSignedIn) Prefs().DeleteKey(kSessionKey);
    // A conflict ends the session but keeps the token. After other failures the user stays signed
    // in, and KeepAlive tries again.
    if (answer.status == Status::kNotSignedIn || answer.status == Status::kConflict) EndSession();
    return;
  }
  Prefs().SetString(kSessionKey, wire::Text(answer.body, "token"));
  user_id_ = wire::Text(answer.body, "user");
  welcome_ = answer.body;
  welcome_.erase("token");
  up_ = true;
  OnUp();
}

void Link::Transmit(wire::Request request, OnAnswer on_answer) {
  std::string text = wire::Encode(request);
  // Refused here, without sending, so that the connection and the other requests on it are not
  // touched.
  if (text.size() <= wire::kMostMessageBytes) {
    waiting_[request.id] = std::move(on_answer);
    socket_->Send(std::move(text));
  } else if (on_answer) {
    Later(
        std::bind_front(std::move(on_answer), Answer{.status = Status::kBadRequest, .message = "That is too large."}));
  }
}

void Link::HangUp() {
  socket_.reset();
  hello_.reset();
  up_ = false;
  for (auto& [id, on_answer] : std::exchange(waiting_, {})) {
    if (on_answer) Later(std::bind_front(std::move(on_answer), NoAnswer()));
  }
}

void Link::Lose() {
  // Read before HangUp clears it: a dial that fails before its greeting raises no OnDown.
  const bool was_up = up_;
  HangUp();
  if (was_up) OnDown();
}

void Link::EndSession() {
  // Makes a second ending harmless: OnSignedOut is raised once for each session.
  if (!signed_in()) return;
  HangUp();
  user_id_.clear();
  welcome_ = Json::object();
  OnSignedOut();
}

}  // namespace kestrune::sdk
