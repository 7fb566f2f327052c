#include "load/player.h"

#include <fmt/core.h>

#include "wire/fields.h"
#include "wire/match.h"
#include "wire/rooms.h"

namespace kestrune::load {
namespace {

using wire::Json;
using wire::Status;
using wire::match::ToDevice;
using wire::match::ToReferee;

// A person's pace, in seconds from what they react to: the match scene coming up after the room closes, a turn that
// reaches them, the tokens offered after their roll, and the results before they look for another match.
struct Pace {
  double least, most;
};
constexpr Pace kSceneLoad{0.6, 1.2}, kTapDelay{0.6, 2.0}, kChoiceDelay{0.5, 1.5}, kResultsPause{3, 6};
// Before a refused request that may succeed later is tried again.
constexpr Pace kRetry{1, 3};
constexpr double kPingSeconds = wire::kPingInterval;
constexpr int kMostLevel = 30;
// The room that the game asks for: four seats, and it may start with two.
constexpr int kRoomSeats = 4, kLeastPlayers = 2;

int Number(const Json& object, const char* key, int otherwise = 0) {
  const auto found = object.find(key);
  return found != object.end() && found->is_number_integer() ? found->get<int>() : otherwise;
}

}  // namespace

Player::Player(Surroundings& surroundings, PlayerPlan plan, Goal goal, std::function<void()> finished)
    : surroundings_(surroundings),
      plan_(std::move(plan)),
      goal_(goal),
      finished_(std::move(finished)),
      pause_(surroundings.io),
      pinger_(surroundings.io) {}

void Player::Start() {
  line_ = Line::Dial(surroundings_.io, plan_.source, surroundings_.port,
                     {.opened = [this] { SignIn(); },
                      .received = [this](const std::string& text) { Hear(text); },
                      .closed = [this](const std::string& reason) { Lost(reason); }});
}

void Player::Stop() {
  if (std::exchange(stopping_, true)) return;
  GiveUpTap("the run ended");
  pause_.cancel();
  pinger_.cancel();
  if (line_) line_->Close();
}

void Player::Ask(std::string op, Json body, OnAnswer on_answer) {
  const wire::Request request{++last_request_, std::move(op), std::move(body)};
  if (on_answer) waiting_[request.id] = std::move(on_answer);
  line_->Send(wire::Encode(request));
}

void Player::Hear(const std::string& text) try {
  const Clock::time_point at = Clock::now();
  const auto message = wire::Decode(text);
  if (!message) return Fault("a message that cannot be read");
  if (const auto* answer = std::get_if<wire::Answer>(&*message)) {
    if (auto waiter = waiting_.extract(answer->id)) waiter.mapped()(*answer);
  } else if (const auto* event = std::get_if<wire::Event>(&*message)) {
    if (event->name == "room.event") {
      OnRoomEvent(event->body, at);
    } else if (event->name == "account.replaced") {
      Fault("signed in elsewhere");
    }
  }
} catch (const std::exception& error) {
  Fault(fmt::format("a message that could not be taken: {}", error.what()));
}

void Player::Lost(const std::string& reason) {
  waiting_.clear();
  const bool signed_in_before = signed_in_;
  if (in_match_) surroundings_.census.in_matches--;
  if (signed_in_) surroundings_.census.signed_in--;
  in_match_ = signed_in_ = false;
  pause_.cancel();
  pinger_.cancel();
  GiveUpTap("the link was lost");
  if (!stopping_) Fault(fmt::format("link lost {} ({})", signed_in_before ? "in play" : "before signing in", reason));
  // As the game would, a player who could not get in tries again; one who was in stays out, to be counted.
  if (!stopping_ && !signed_in_before && goal_ == Goal::kPlay) {
    return After(kRetry.least, kRetry.most, [this] { Start(); });
  }
  stopping_ = true;
  if (finished_) std::exchange(finished_, {})();
}

bool Player::Accepted(const std::string& op, const wire::Answer& answer) {
  if (answer.ok()) return true;
  Fault(fmt::format("{} refused ({})", op, static_cast<int>(answer.status)));
  return false;
}

void Player::SignIn() {
  if (plan_.token.empty()) return Create();
  Ask("account.resume", {{"token", plan_.token}}, [this](const wire::Answer& answer) {
    if (answer.status != Status::kNotSignedIn) return Welcome(answer);
    plan_.token.clear();  // That session has ended; the account is still there.
    Create();
  });
}

void Player::Create() {
  Ask("account.create", {{"name", plan_.login}, {"password", plan_.password}}, [this](const wire::Answer& answer) {
    if (answer.status == Status::kConflict) return Enter();
    if (answer.status == Status::kTooMany) return After(kRetry.least, kRetry.most, [this] { Create(); });
    Welcome(answer);
  });
}

void Player::Enter() {
  Ask("account.enter", {{"name", plan_.login}, {"password", plan_.password}}, [this](const wire::Answer& answer) {
    if (answer.status == Status::kTooMany) return After(kRetry.least, kRetry.most, [this] { Enter(); });
    Welcome(answer);
  });
}

void Player::Welcome(const wire::Answer& answer) {
  if (!Accepted("sign-in", answer)) return Stop();
  signed_in_ = true;
  surroundings_.census.signed_in++;
  user_ = answer.body.value("user", "");
  if (const std::string token = answer.body.value("token", ""); token != plan_.token) {
    plan_.token = token;
    surroundings_.keep_token(plan_);
  }
  if (goal_ == Goal::kSignUp) {
    surroundings_.census.signed_up++;
    return Stop();
  }
  Ping();
  // A seat held from an earlier run is given up, as the game does when it comes back to the menu.
  if (const std::string held = answer.body.value("room", ""); !held.empty()) Ask("room.leave", {{"room", held}});
  EnterRoom();
}

void Player::Ping() {
  pinger_.expires_after(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kPingSeconds)));
  pinger_.async_wait([this](boost::system::error_code error) {
    if (error || stopping_) return;
    Ask("ping", {}, [this](const wire::Answer& answer) { Accepted("ping", answer); });
    Ping();
  });
}

void Player::EnterRoom() {
  room_.clear();
  participant_.clear();
  sent_ = 0;
  started_ = in_match_ = false;
  colour_ = 0;
  Company& company = *plan_.company;
  if (!company.random && !plan_.owner) {
    if (company.code.empty()) return company.waiting_for_code.push_back([this] { JoinByCode(); });
    return JoinByCode();
  }
  const auto variant =
      company.random ? wire::match::RandomVariant(surroundings_.entry_fee) : wire::match::kPrivateVariant;
  Ask("room.create",
      {{"variant", *variant},
       {"size", kRoomSeats},
       {"least", kLeastPlayers},
       {"timeout", 0},
       {"automatch", company.random},
       {"endless", false},
       {"mask", 0},
       {"guests", Json::array()}},
      [this](const wire::Answer& answer) {
        Entered(answer);
        Company& company = *plan_.company;
        if (company.random || room_.empty()) return;
        company.code = answer.body.at("room").value("code", "");
        for (const auto& join : std::exchange(company.waiting_for_code, {})) join();
      });
}

void Player::JoinByCode() {
  if (!stopping_)
    Ask("room.join", {{"code", plan_.company->code}}, [this](const wire::Answer& answer) { Entered(answer); });
}

void Player::Entered(const wire::Answer& answer) {
  if (!Accepted("entering a room", answer)) return After(kRetry.least, kRetry.most, [this] { EnterRoom(); });
  room_ = answer.body.at("room").value("id", "");
  participant_ = wire::ParticipantId(room_, user_);
}

void Player::Tell(int tip, Json payload) {
  Json message{{"tip", tip}};
  for (const auto& [key, value] : payload.items()) message[key] = value;
  message["senderid"] = participant_;
  const std::string text = message.dump();
  Ask("room.send",
      {{"room", room_},
       {"number", ++sent_},
       {"to", wire::kToServer},
       {"data", wire::ToBase64({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()})},
       {"reliable", true}},
      [this](const wire::Answer& answer) { Accepted("room.send", answer); });
}

void Player::OnRoomEvent(const Json& body, Clock::time_point at) {
  const std::string kind = body.value("kind", "");
  if (kind == "message" && body.value("from", "") == wire::kToServer) {
    const std::vector<std::uint8_t> data = wire::Bytes(body, "data", wire::kMostRoomMessageBytes);
    const Json message = Json::parse(data.begin(), data.end(), nullptr, /*allow_exceptions=*/false);
    if (!message.is_object()) return Fault("a match message that cannot be read");
    OnMatchMessage(message, at);
  } else if (kind == "kicked" || kind == "timed_out") {
    Fault(fmt::format("room {}", kind));
    LeaveMatch(/*after_results=*/false);
  }
}

void Player::OnMatchMessage(const Json& message, Clock::time_point at) {
  const Json room = message.value("gameroom", Json::object());
  const int turn = Number(room, "turnbycolor");
  switch (static_cast<ToDevice>(Number(message, "tip"))) {
    case ToDevice::kAddPlayer: {
      const Company& company = *plan_.company;
      const auto seats = message.value("playerdata", Json::array()).size();
      if (!company.random && plan_.owner && !started_ && std::cmp_equal(seats, company.size)) {
        started_ = true;
        Tell(static_cast<int>(ToReferee::kStart));
      }
      break;
    }
    case ToDevice::kRoomBlock: BeginMatch(message); break;
    case ToDevice::kWhoseTurn: TurnTo(turn); break;
    case ToDevice::kDice:
      if (turn == colour_ && tap_sent_) Answered(at);
      break;
    case ToDevice::kChooseToken:
      if (turn == colour_) Choose(message);
      break;
    case ToDevice::kSelectToken:
      if (Number(room, "cutKillerColor") == colour_) ++surroundings_.tally.moves;
      break;
    case ToDevice::kKick:
      if (message.value("senderid", "") == participant_) Fault("kicked for skipping");
      break;
    case ToDevice::kGameOver:
      ++surroundings_.tally.matches_over;
      LeaveMatch(/*after_results=*/true);
      break;
    default: break;
  }
}

const Json* Player::OwnSeat(const Json& message) const {
  const auto seats = message.find("playerdata");
  if (seats == message.end() || !seats->is_array()) return nullptr;
  for (const Json& seat : *seats) {
    if (seat.is_object() && seat.value("playerid", "") == participant_) return &seat;
  }
  return nullptr;
}

void Player::BeginMatch(const Json& message) {
  const Json* seat = OwnSeat(message);
  if (!seat || in_match_) return;
  colour_ = Number(*seat, "color");
  in_match_ = true;
  surroundings_.census.in_matches++;
  ++surroundings_.tally.matches_begun;
  // The match scene is up: the game asks for the whole match and says that it is ready.
  After(kSceneLoad.least, kSceneLoad.most, [this] {
    Tell(static_cast<int>(ToReferee::kStateRequest));
    Tell(static_cast<int>(ToReferee::kLevel), {{"level", 1 + plan_.index % kMostLevel}});
  });
}

void Player::TurnTo(int colour) {
  if (!in_match_) return;
  GiveUpTap("the turn moved on");
  pause_.cancel();  // A choice that was still to be made belongs to a turn that is over.
  if (colour == colour_) After(kTapDelay.least, kTapDelay.most, [this] { Tap(); });
}

void Player::Tap() {
  tap_sent_ = Clock::now();
  tap_timed_ = surroundings_.census.measuring;
  ++surroundings_.tally.taps;
  Tell(static_cast<int>(ToReferee::kDice), {{"dicenumber", std::uniform_int_distribution(1, 6)(surroundings_.random)}});
}

void Player::Answered(Clock::time_point at) {
  if (std::exchange(tap_timed_, false)) {
    surroundings_.tally.tap_milliseconds.push_back(std::chrono::duration<float, std::milli>(at - *tap_sent_).count());
  }
  tap_sent_.reset();
}

void Player::GiveUpTap(const char* because) {
  if (tap_sent_ && tap_timed_) {
    ++surroundings_.tally.unanswered_taps;
    Fault(fmt::format("a dice tap was not answered before {}", because));
  }
  tap_sent_.reset();
  tap_timed_ = false;
}

void Player::Choose(const Json& message) {
  const Json* seat = OwnSeat(message);
  std::vector<int> offered;
  if (seat && seat->contains("playertokenactive") && seat->at("playertokenactive").is_array()) {
    const Json& active = seat->at("playertokenactive");
    for (int token = 0; token < static_cast<int>(active.size()); ++token) {
      if (active[token] == 1) offered.push_back(token);
    }
  }
  if (offered.empty()) return Fault("a choice of no tokens");
  const int token = offered[std::uniform_int_distribution<std::size_t>(0, offered.size() - 1)(surroundings_.random)];
  After(kChoiceDelay.least, kChoiceDelay.most, [this, token] {
    ++surroundings_.tally.choices;
    Tell(static_cast<int>(ToReferee::kToken), {{"token", token}});
  });
}

void Player::LeaveMatch(bool after_results) {
  GiveUpTap("the match ended");
  if (std::exchange(in_match_, false)) surroundings_.census.in_matches--;
  if (!room_.empty() && after_results) Ask("room.leave", {{"room", room_}});
  room_.clear();
  // Friends do not wait for each other a second time: the next match is with strangers.
  if (!plan_.company->random) plan_.company = std::make_shared<Company>();
  After(kResultsPause.least, kResultsPause.most, [this] { EnterRoom(); });
}

void Player::After(double least, double most, std::function<void()> action) {
  const double seconds = std::uniform_real_distribution(least, most)(surroundings_.random);
  pause_.expires_after(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
  pause_.async_wait([this, action = std::move(action)](boost::system::error_code error) {
    if (!error && !stopping_) action();
  });
}

}  // namespace kestrune::load
