// Brings several phones into one online match by taps, as their players would: at random, or by a room that the first
// makes and the others join by its code. Then it compares what each phone shows with what the server's referee knows,
// and reads the wallets in the server's database.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/referee/match_state.h"
#include "sim/simulator.h"

namespace kestrune::sim {

class OnlineTable {
 public:
  OnlineTable(Simulator& simulator, std::vector<Phone*> phones);

  // Waits for the menu, accepts the terms, and waits for the sign-in.
  static void SignIn(Simulator& simulator, Phone& phone);

  // Every phone taps Online, one after the other, and all wait for the match.
  void MeetAtRandom();
  // The first makes a room, the others join it by its code, each picks the colour given, if any, and the owner
  // starts the match.
  void MeetByCode(const std::vector<std::optional<Colour>>& picks = {});
  void WaitForTheMatch(Phone& phone);
  void WaitForTheMatch();

  // The referee's state of the room that the phone is in, or null when it is in none that the server knows.
  const server::MatchState* Referee(Phone& phone);
  // The id of the room whose state that is.
  std::string RoomOf(const server::MatchState& state);
  // The tokens whose places on the phone, or also their ice and shields, or also the power-up slots, differ from the
  // referee's, one to a line; empty when all agree.
  enum class Compare { kPlaces, kPlacesAndIce, kEverything };
  std::string Differences(Phone& phone, Compare compare = Compare::kPlaces);
  // The same against the last turn message that the phone has read, which is what the referee knew when it handed
  // the turn out. The phone must log at debug level.
  static std::string DifferencesFromTurn(Phone& phone, Compare compare = Compare::kPlaces);
  // Whether the phone has read no message since its last turn message.
  static bool TurnWasLastRead(Phone& phone);

  // The phone is out of the match: it is over there, or the phone was put out or went.
  static bool Over(Phone& phone);
  static bool Kicked(Phone& phone);
  static bool InMatch(Phone& phone);

  std::int64_t Coins(Phone& phone);
  static server::UserId User(Phone& phone);

  const std::vector<Phone*>& phones() const { return phones_; }

 private:
  void Meet(const std::vector<std::optional<Colour>>& picks);

  Simulator& simulator_;
  std::vector<Phone*> phones_;
};

}  // namespace kestrune::sim
