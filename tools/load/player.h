// One player as the game plays online: it signs in, enters a match of two to four, and plays it at a person's pace,
// tapping its die when its turn comes and then a token, until the match ends and it looks for the next. It pings as
// the game does, and tells its tally how soon each tap was answered.
#pragma once

#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>

#include "load/line.h"
#include "load/tally.h"
#include "wire/envelope.h"

namespace kestrune::load {

using Clock = std::chrono::steady_clock;

// Friends who meet in a private room, which the first of them makes; or strangers, who meet in random matches.
struct Company {
  int size = 4;
  bool random = true;
  std::string code;  // The private room's, once its owner has it.
  std::vector<std::function<void()>> waiting_for_code;
};

struct PlayerPlan {
  int index = 0;
  std::string login, password;
  std::string source;  // The loopback address that it connects from.
  std::string token;   // Of an earlier sign-in, if there was one.
  std::shared_ptr<Company> company;
  bool owner = false;  // Makes the private room of its company.
};

// What the players of one thread share.
struct Surroundings {
  boost::asio::io_context& io;
  std::uint16_t port;
  std::int64_t entry_fee;
  Census& census;
  Tally& tally;
  std::mt19937& random;
  std::function<void(const PlayerPlan&)> keep_token;  // Called when a sign-in gives a new one.
};

class Player {
 public:
  enum class Goal {
    kSignUp,  // Only sign in, to have a session for the next run.
    kPlay,
  };

  // `finished` is called once a player that only signs up is done, whether or not it could.
  Player(Surroundings& surroundings, PlayerPlan plan, Goal goal, std::function<void()> finished = {});
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  void Start();
  // Counts a tap still waiting for its answer as unanswered.
  void Stop();

 private:
  using OnAnswer = std::function<void(const wire::Answer&)>;

  void Ask(std::string op, wire::Json body, OnAnswer on_answer = {});
  void Hear(const std::string& text);
  void Lost(const std::string& reason);
  void Fault(const std::string& what) { ++surroundings_.tally.faults[what]; }
  // Refusals are faults; one that is worth trying again is tried again after a while.
  bool Accepted(const std::string& op, const wire::Answer& answer);

  void SignIn();
  void Create();
  void Enter();
  void Welcome(const wire::Answer& answer);
  void Ping();

  void EnterRoom();
  void JoinByCode();
  void Entered(const wire::Answer& answer);
  void Tell(int tip, wire::Json payload = wire::Json::object());

  void OnRoomEvent(const wire::Json& body, Clock::time_point at);
  void OnMatchMessage(const wire::Json& message, Clock::time_point at);
  const wire::Json* OwnSeat(const wire::Json& message) const;
  void BeginMatch(const wire::Json& message);
  void TurnTo(int colour);
  void Tap();
  void Answered(Clock::time_point at);
  void Choose(const wire::Json& message);
  void LeaveMatch(bool after_results);
  // Counts a tap that is still waiting as unanswered.
  void GiveUpTap(const char* because);

  // Runs `action` after a pause drawn from `least` to `most` seconds, in place of any that is waiting.
  void After(double least, double most, std::function<void()> action);

  Surroundings& surroundings_;
  PlayerPlan plan_;
  Goal goal_;
  std::function<void()> finished_;
  std::shared_ptr<Line> line_;
  boost::asio::steady_timer pause_, pinger_;
  bool stopping_ = false, signed_in_ = false;

  std::int64_t last_request_ = 0;
  std::map<std::int64_t, OnAnswer> waiting_;
  std::string user_;

  std::string room_, participant_;
  std::int64_t sent_ = 0;  // Room messages, numbered afresh in each room.
  bool started_ = false, in_match_ = false;
  int colour_ = 0;  // 1 to 4 in a match.
  std::optional<Clock::time_point> tap_sent_;
  bool tap_timed_ = false;
};

}  // namespace kestrune::load
