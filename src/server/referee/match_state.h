// Everything that a Ludo room's referee knows of its match, as one plain value. The referee's parts change it, the
// message writer reads it, and a test or the simulator can read it to compare a device's board with the truth.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "rules/moves.h"
#include "rules/power_up_type.h"
#include "server/accounts.h"

namespace kestrune::server {

inline constexpr int kPowerUpSlots = 3;
inline constexpr int kNoPowerUp = -1;

struct Seat {
  UserId user = 0;  // 0 for the server's own player.
  bool bot = false;
  bool owner = false;  // Of a private room: the one who may start it.
  std::string id;      // The participant id by which the messages name it.
  std::string name, picture;
  int level = 0;
  std::optional<Colour> colour;  // In a private lobby, until the player picks one.
  bool present = true;           // False once it has left or been kicked.
  bool ready = false;            // Its match scene is up.
  bool wants_state = false;      // It asked for the whole match, and is owed an answer.
  int skips = 0;                 // Turns lost to the clock or given up, for the whole match.
  int shield_rounds = 0;         // Own turns since the seat last shielded a token.
  std::array<int, kPowerUpSlots> slots{kNoPowerUp, kNoPowerUp, kNoPowerUp};
  bool double_roll = false;  // Its turn will be handed to it once more.
  bool home_frozen = false;  // It loses its next turn.
};

enum class Phase {
  kLobby,     // Players come and go, and pick colours in a private room.
  kClosing,   // The countdown before the room closes: nobody else may come in.
  kStarting,  // Closed; waiting for the devices to be ready.
  kRoll,      // Waiting for the die to be tapped.
  kChoose,    // Waiting for a token to be tapped.
  kMoving,    // Waiting for the devices to show what happened.
  kOver,      // Won, or given up with nobody left to play.
};

struct MatchState {
  bool priced = false;  // A random match, with a fee and a prize; a private room has neither.
  int fee = 0;
  Phase phase = Phase::kLobby;
  double phase_ends = 0;    // When the present wait runs out, on the environment's clock.
  std::vector<Seat> seats;  // In the order in which they came.
  int seats_at_start = 0;
  // By colour index times the tokens per colour, plus the token's index.
  std::array<Piece, kTokenCount> pieces{};

  std::optional<Colour> turn;
  bool double_turn = false;  // The turn is the repeat that a Double Roll gave.
  bool extra_roll = false;   // The colour on turn rolls again once the move is shown.
  bool used_power_up = false;
  int dice = 0;
  std::array<bool, kTokensPerColour> movable{};
  std::optional<Colour> winner;

  Piece& piece(Colour colour, int token) { return pieces.at(ColourIndex(colour) * kTokensPerColour + token); }
  const Piece& piece(Colour colour, int token) const {
    return pieces.at(ColourIndex(colour) * kTokensPerColour + token);
  }
  Seat* SeatOf(UserId user);
  Seat* SeatOf(Colour colour);
  const Seat* SeatOf(Colour colour) const;
  // The seats still playing.
  int Present() const;
};

// A token's place as the messages give it: its count, or wire::match::kInBase.
int WirePosition(const Piece& piece);

}  // namespace kestrune::server
