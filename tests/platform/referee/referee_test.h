// A server in memory whose Ludo rooms have referees, and players who speak to them as the game's devices do.
#pragma once

#include <gmock/gmock.h>

#include "server/records/records.h"
#include "server/referee/ludo_referee.h"
#include "server/rooms/room_service.h"
#include "sim/network.h"
#include "wire/match.h"

namespace kestrune {

using server::UserId;
using wire::Json;
using wire::match::ToDevice;
using wire::match::ToReferee;

class RefereeTest : public testing::Test, public server::Hub {
 protected:
  static constexpr double kStep = 0.05;

  // What one player has heard, and how far the test has read it.
  struct Inbox {
    std::vector<Json> messages;
    std::vector<std::string> news;
    std::size_t read = 0;
  };

  void Handle(std::string op, Handler handler) override { handlers_[op] = std::move(handler); }
  void Route(std::string, HttpHandler) override {}
  void Send(UserId user, std::string name, Json event) override {
    if (name != "room.event") return;
    if (event["kind"] != "message") return heard[user].news.push_back(event["kind"]);
    const auto bytes = wire::Bytes(event, "data");
    heard[user].messages.push_back(Json::parse(bytes.begin(), bytes.end()));
  }
  bool IsOnline(UserId) const override { return true; }
  const server::Settings& settings() const override { return settings_; }
  server::Environment& environment() override { return network_; }
  server::Database& database() override { return network_.database(); }
  server::Accounts& accounts() override { return accounts_; }

  Json Ask(UserId user, const std::string& op, const Json& body) { return handlers_.at(op)(user, body); }

  // A room as the game asks for one: four seats, with strangers for a random match.
  Json Create(UserId user, std::int64_t variant) {
    return Ask(user, "room.create",
               {{"variant", variant},
                {"size", 4},
                {"automatch", variant != wire::match::kPrivateVariant},
                {"endless", false},
                {"timeout", 0},
                {"least", 2},
                {"mask", 0},
                {"guests", Json::array()}})["room"];
  }
  Json Random(UserId user) { return Create(user, *wire::match::RandomVariant(settings_.entry_fee)); }
  void Join(UserId user, const Json& room) { Ask(user, "room.join", {{"code", room["code"]}}); }

  void Tell(UserId user, ToReferee tip, const Json& members = Json::object()) {
    Json message{{"tip", static_cast<int>(tip)}};
    message.update(members);
    SendText(user, message.dump());
  }
  void SendText(UserId user, const std::string& text) {
    const server::Blob bytes(text.begin(), text.end());
    Ask(user, "room.send",
        {{"room", RoomId()},
         {"number", ++numbers_[user]},
         {"to", "server"},
         {"data", wire::ToBase64(bytes)},
         {"reliable", true}});
  }

  // Moves the server's clock on.
  void Pass(double seconds) {
    for (double passed = 0; passed < seconds - 1e-9; passed += kStep) {
      network_.Advance(kStep);
      rooms.Tick();
    }
  }

  // What the player has heard since the last look, or only the messages of one kind; the others are passed over.
  std::vector<Json> Take(UserId user, std::optional<ToDevice> tip = std::nullopt) {
    std::vector<Json> taken;
    Inbox& inbox = heard[user];
    for (; inbox.read < inbox.messages.size(); ++inbox.read) {
      const Json& message = inbox.messages[inbox.read];
      if (!tip || message["tip"] == static_cast<int>(*tip)) taken.push_back(message);
    }
    return taken;
  }
  std::vector<int> Tips(UserId user) const {
    std::vector<int> tips;
    for (const Json& message : heard.at(user).messages) tips.push_back(message["tip"]);
    return tips;
  }
  const Json& Last(UserId user) const { return heard.at(user).messages.back(); }

  const server::Room& TheRoom() const { return rooms.rooms().front(); }
  std::string RoomId() const { return TheRoom().id(); }
  const server::MatchState& State() const {
    return dynamic_cast<const server::LudoReferee&>(*TheRoom().referee()).state();
  }

  // Two players in a random match that has just begun: they are ready, and the first turn has been handed out.
  void StartRandomMatch() {
    Join(bob, Random(ann));
    Pass(server::Lobby::kCountdownSeconds + server::Lobby::kClosingSeconds + kStep);
    for (const UserId user : {ann, bob}) Tell(user, ToReferee::kLevel, {{"level", 3}});
    Pass(kStep);
  }

  server::Settings settings_;
  sim::Network network_{settings_, 7};
  server::Accounts accounts_{database(), network_};
  std::map<std::string, Handler> handlers_;
  std::unique_ptr<server::Service> wallets_ = server::MakeWallets(*this);
  std::shared_ptr<server::EarnedPoints> earned_ = std::make_shared<server::EarnedPoints>(*this);
  std::unique_ptr<server::Service> leaderboards_ = server::MakeLeaderboards(*this, earned_);
  server::RoomService rooms{*this, server::MakeLudoReferees(*this, earned_)};
  std::map<UserId, Inbox> heard;
  std::map<UserId, std::int64_t> numbers_;
  const UserId ann = accounts_.CreateGuest(), bob = accounts_.CreateGuest(), cy = accounts_.CreateGuest(),
               dee = accounts_.CreateGuest();
};

}  // namespace kestrune
