#include "server/referee/turn_flow.h"

#include <algorithm>

#include "server/referee/server_player.h"

namespace kestrune::server {
namespace {

constexpr int kMostLevel = 100'000;
// The server's own player thinks for one or two seconds before it rolls, and pauses after a power-up.
constexpr int kLeastThought = 1, kMostThought = 3;
constexpr double kPowerUpPause = 2;

bool InTurn(Phase phase) { return phase == Phase::kRoll || phase == Phase::kChoose; }

}  // namespace

Seat* TurnFlow::OnTurn(UserId user) {
  MatchState& state = table_.state;
  Seat* seat = state.SeatOf(user);
  return seat && seat->present && seat->colour && seat->colour == state.turn ? seat : nullptr;
}

void TurnFlow::Ready(UserId user, int level) {
  MatchState& state = table_.state;
  Seat* seat = state.SeatOf(user);
  if (!seat || !seat->present || level < 0 || level > kMostLevel || state.phase == Phase::kLobby ||
      state.phase == Phase::kClosing)
    return;
  const bool again = seat->ready;
  seat->level = level;
  seat->ready = true;
  // Before the first turn the devices whose boards are up learn the new level at once; the others are still in
  // their menus, and will ask.
  if (state.phase != Phase::kStarting) {
    seat->wants_state = true;
    return;
  }
  // Saying so again is answered to the one who said it, so that nobody can make the room busy.
  if (again) return table_.Send(*seat, table_.writer.GameUpdate());
  for (const Seat& each : state.seats) {
    if (each.ready) table_.Send(each, table_.writer.GameUpdate());
  }
}

void TurnFlow::AskForState(UserId user) {
  const Phase phase = table_.state.phase;
  if (Seat* seat = table_.state.SeatOf(user); seat && phase != Phase::kLobby && phase != Phase::kClosing)
    seat->wants_state = true;
}

void TurnFlow::Roll(UserId user) {
  Seat* seat = OnTurn(user);
  if (seat && !seat->bot && table_.state.phase == Phase::kRoll) RollFor(*seat);
}

void TurnFlow::Choose(UserId user, int token) {
  const MatchState& state = table_.state;
  if (OnTurn(user) && state.phase == Phase::kChoose && token >= 0 && token < kTokensPerColour &&
      state.movable.at(token))
    Move(token);
}

void TurnFlow::Skip(UserId user, int colour) {
  const Seat* seat = OnTurn(user);
  if (seat && InTurn(table_.state.phase) && colour == ColourIndex(*seat->colour)) Forfeit();
}

void TurnFlow::UsePowerUp(UserId user, const PowerUpUse& use) {
  Seat* seat = table_.state.SeatOf(user);
  if (!seat || !MayUse(table_.state, *seat, use)) return;
  ApplyPowerUp(table_.state, *seat, use);
  table_.Broadcast(table_.writer.PowerUp(*seat, use));
}

void TurnFlow::Depart(Seat& seat) {
  MatchState& state = table_.state;
  if (!seat.present) return;
  seat.present = false;
  seat.double_roll = seat.home_frozen = false;
  if (seat.colour) ClearColour(state, *seat.colour);
  if (state.phase == Phase::kOver) return;
  if (std::ranges::none_of(state.seats, [](const Seat& each) { return each.present && !each.bot; })) {
    // Nobody is left to play or to be paid.
    table_.ledger.Settle(table_.room.id());
    state.phase = Phase::kOver;
    return;
  }
  // A walk that is being shown ends first; the match then ends or goes on without the seat.
  if (state.phase == Phase::kMoving) return;
  if (state.Present() <= 1) return EndMatch();
  if (InTurn(state.phase) && seat.colour == state.turn) {
    state.extra_roll = false;
    HandOut();
  }
}

void TurnFlow::Tick() {
  MatchState& state = table_.state;
  const double now = table_.Now();
  switch (state.phase) {
    case Phase::kStarting: {
      const bool all_ready =
          std::ranges::all_of(state.seats, [](const Seat& seat) { return seat.ready || !seat.present; });
      if (all_ready || now >= state.phase_ends) HandOut();
      break;
    }
    case Phase::kRoll: {
      Seat* seat = state.SeatOf(*state.turn);
      if (now < state.phase_ends) break;
      if (seat->bot) {
        PlayForServer(*seat);
      } else {
        Forfeit();
      }
      break;
    }
    case Phase::kChoose:
      if (now >= state.phase_ends) Forfeit();
      break;
    case Phase::kMoving:
      if (now >= state.phase_ends) AfterMove();
      break;
    default: break;
  }
  AnswerStateRequests();
}

double TurnFlow::Due() const {
  const MatchState& state = table_.state;
  const bool timed = state.phase == Phase::kStarting || InTurn(state.phase) || state.phase == Phase::kMoving;
  return timed ? state.phase_ends : std::numeric_limits<double>::infinity();
}

void TurnFlow::AnswerStateRequests() {
  MatchState& state = table_.state;
  if (state.phase == Phase::kMoving || state.phase == Phase::kLobby || state.phase == Phase::kClosing) return;
  for (Seat& seat : state.seats) {
    if (!std::exchange(seat.wants_state, false)) continue;
    table_.Send(seat, table_.writer.GameUpdate());
    // A device that asks has been away or late, and waits for the turn to be handed out: it is told the present one.
    if (!InTurn(state.phase)) continue;
    table_.Send(seat, table_.writer.WhoseTurn());
    if (state.phase != Phase::kChoose) continue;
    table_.Send(seat, table_.writer.Dice());
    table_.Send(seat, table_.writer.ChooseToken());
  }
}

// The colour on turn plays again after a 6, a capture, an arrival or a thaw, and after that once more for a Double
// Roll. Otherwise the turn goes round, and a frozen home loses it once.
void TurnFlow::HandOut() {
  MatchState& state = table_.state;
  if (state.Present() <= 1) return EndMatch();
  if (!state.turn) {
    const auto first = std::ranges::find_if(kColours, [&](Colour colour) {
      const Seat* seat = state.SeatOf(colour);
      return seat && seat->present;
    });
    return BeginTurn(*first, false);
  }

  const Colour current = *state.turn;
  Seat& seat = *state.SeatOf(current);
  if (seat.present && state.extra_roll) return BeginTurn(current, false);
  if (seat.present && std::exchange(seat.double_roll, false)) return BeginTurn(current, true);
  Colour next = current;
  for (int places = 0; places < 2 * kColourCount; ++places) {
    next = ColourAfter(next);
    Seat* candidate = state.SeatOf(next);
    if (!candidate || !candidate->present) continue;
    if (std::exchange(candidate->home_frozen, false)) continue;
    break;
  }
  BeginTurn(next, false);
}

void TurnFlow::BeginTurn(Colour colour, bool double_turn) {
  MatchState& state = table_.state;
  Seat& seat = *state.SeatOf(colour);
  const bool new_colour = state.turn != colour;
  if (new_colour) AgeShields(state, seat);
  // A Double Roll's repeat is a turn of its own, in which a power-up may be used again.
  if (new_colour || double_turn) state.used_power_up = false;
  state.turn = colour;
  state.double_turn = double_turn;
  state.extra_roll = false;
  state.dice = 0;
  state.movable = {};
  state.phase = Phase::kRoll;
  server_used_power_up_ = false;
  state.phase_ends =
      table_.Now() + (seat.bot ? table_.Draw(kLeastThought, kMostThought) : kTurnSeconds + kLateTapSeconds);
  table_.Broadcast(table_.writer.WhoseTurn());
}

void TurnFlow::RollFor(Seat& seat) {
  MatchState& state = table_.state;
  const Colour colour = *seat.colour;
  const auto draw = [this](int low, int high) { return table_.Draw(low, high); };
  state.dice = dice_[colour].Roll(HasTokenOnBoard(state, colour), draw);
  if (state.dice == kSix && !seat.bot) table_.earned.Count(seat.user, Earned::kSix);
  table_.Broadcast(table_.writer.Dice());

  const std::vector<int> movable = MovableTokens(state, colour, state.dice);
  if (movable.empty()) {
    state.phase = Phase::kMoving;
    state.phase_ends = table_.Now() + kNoMoveSeconds;
    return;
  }
  if (movable.size() == 1 || seat.bot)
    return Move(seat.bot ? ChooseToken(state, colour, state.dice, movable) : movable[0]);
  state.movable = {};
  for (const int token : movable) state.movable.at(token) = true;
  state.phase = Phase::kChoose;
  state.phase_ends = table_.Now() + kTurnSeconds + kLateTapSeconds;
  table_.Broadcast(table_.writer.ChooseToken());
}

void TurnFlow::Move(int token) {
  MatchState& state = table_.state;
  const Colour colour = *state.turn;
  Seat& seat = *state.SeatOf(colour);
  const MoveResult move = ApplyMove(state, colour, token, state.dice);
  state.movable = {};
  state.extra_roll = move.extra_roll;
  if (!seat.bot && !move.victims.empty())
    table_.earned.Count(seat.user, Earned::kCapture, static_cast<int>(move.victims.size()));

  double wait = kDiceSeconds + move.squares * kSquareSeconds + kMarginSeconds;
  if (move.thawed) wait += kThawSeconds;
  if (!move.victims.empty()) wait += kCaptureSeconds;
  // The grant goes first, so that the device has it when its token reaches the tile.
  if (move.crossed_power_tile) {
    if (const auto grant = GrantPowerUp(seat, table_.Draw(0, static_cast<int>(kGrantedPowerUps.size())))) {
      table_.Broadcast(table_.writer.PowerUpGrant(*grant));
      wait += kGrantSeconds;
    }
  }
  if (AllHome(state, colour)) state.winner = colour;
  state.phase = Phase::kMoving;
  state.phase_ends = table_.Now() + wait;
  table_.Broadcast(table_.writer.SelectToken(move));
}

void TurnFlow::AfterMove() {
  MatchState& state = table_.state;
  if (state.winner || state.Present() <= 1) return EndMatch();
  HandOut();
}

void TurnFlow::Forfeit() {
  MatchState& state = table_.state;
  Seat& seat = *state.SeatOf(*state.turn);
  state.extra_roll = false;
  state.movable = {};
  if (++seat.skips >= kKickingSkip && !seat.bot) return Kick(seat);
  HandOut();
}

void TurnFlow::Kick(Seat& seat) {
  table_.Broadcast(table_.writer.Kick(seat));
  // The room tells the kicked device that it is out, and the others that the seat has left.
  table_.room.Kick(seat.user);
  Depart(seat);
}

void TurnFlow::EndMatch() {
  MatchState& state = table_.state;
  if (state.phase == Phase::kOver) return;
  if (!state.winner) {
    const auto last = std::ranges::find(state.seats, true, &Seat::present);
    if (last != state.seats.end()) state.winner = last->colour;
  }
  const Seat* winner = state.winner ? state.SeatOf(*state.winner) : nullptr;
  std::int64_t prize = 0;
  if (winner && !winner->bot) table_.earned.Count(winner->user, Earned::kWin);
  if (state.priced && winner && !winner->bot) {
    prize = static_cast<std::int64_t>(state.fee) * state.seats_at_start;
    table_.ledger.PayPrize(table_.room.id(), winner->user, prize);
  }
  table_.ledger.Settle(table_.room.id());
  state.phase = Phase::kOver;
  state.turn.reset();
  table_.Broadcast(table_.writer.GameOver(prize));
}

void TurnFlow::PlayForServer(Seat& seat) {
  MatchState& state = table_.state;
  if (!std::exchange(server_used_power_up_, true)) {
    if (const auto use = ChoosePowerUp(state, seat)) {
      ApplyPowerUp(state, seat, *use);
      table_.Broadcast(table_.writer.PowerUp(seat, *use));
      state.phase_ends = table_.Now() + kPowerUpPause;
      return;
    }
  }
  RollFor(seat);
}

}  // namespace kestrune::server
