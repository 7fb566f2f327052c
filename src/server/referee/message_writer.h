// Writes what the referee tells the devices. Every message carries each seat whole and the whole "gameroom", so that a
// device never reads a member that is absent; flags are JSON booleans, an empty slot is -1 and a token in base 39.
#pragma once

#include <string>

#include "server/referee/board_rules.h"
#include "server/referee/power_ups.h"

namespace kestrune::server {

// The seconds of each half of a turn: to roll, and then to choose.
inline constexpr int kTurnSeconds = 15;

class MessageWriter {
 public:
  explicit MessageWriter(const MatchState& state) : state_(state) {}

  std::string AddPlayer(int seconds_left) const;
  std::string RemovePlayer() const;
  std::string Colours() const;
  std::string MatchmakingStop() const;
  std::string RoomBlock() const;
  std::string GameUpdate() const;
  std::string WhoseTurn() const;
  std::string Dice() const;
  std::string ChooseToken() const;
  std::string SelectToken(const MoveResult& move) const;
  std::string PowerUpGrant(const Grant& grant) const;
  std::string PowerUp(const Seat& user, const PowerUpUse& use) const;
  std::string Chat(const Seat& sender, const std::string& text) const;
  std::string Gift(const Seat& sender, int emoji, const std::string& to) const;
  std::string Kick(const Seat& kicked) const;
  std::string GameOver(std::int64_t prize) const;

 private:
  struct Extras;
  std::string Write(int tip, const Extras& extras) const;

  const MatchState& state_;
};

}  // namespace kestrune::server
