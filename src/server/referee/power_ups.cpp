/*
 * Checks, applies, hands out and wears off power-ups, all on the plain match state. ApplyPowerUp
 * tests nothing itself and relies on MayUse having accepted the same use on the same state. Slots
 * hold a type as a number, or -1 when empty.
 */
#include "server/referee/power_ups.h"

#include <algorithm>

namespace kestrune::server {
namespace {

bool IsGranted(int type) {
  return std::ranges::any_of(kGrantedPowerUps, [&](PowerUpType granted) { return static_cast<int>(granted) == type; });
}

// The colour named by a team number, if a seat of the match still plays it.
std::optional<Colour> PlayingTeam(const MatchState& state, int team) {
  const std::optional<Colour> colour = ColourOfTeam(team);
  if (!colour) return std::nullopt;
  const Seat* seat = state.SeatOf(*colour);
  return seat && seat->present ? colour : std::nullopt;
}

const Piece* TargetPiece(const MatchState& state, const PowerUpUse& use) {
  const std::optional<Colour> colour = PlayingTeam(state, use.target_team);
  // The pieces lie in one flat array, so a token number just past the end would reach the next
  // colour's first piece.
  if (!colour || use.target_token < 0 || use.target_token >= kTokensPerColour) return nullptr;
  return &state.piece(*colour, use.target_token);
}

}  // namespace

bool MayUse(const MatchState& state, const Seat& seat, const PowerUpUse& use) {
  const bool in_turn = state.phase == Phase::kRoll || state.phase == Phase::kChoose || state.phase == Phase::kMoving;
  if (!in_turn || !seat.present || seat.colour != state.turn || state.used_power_up) return false;
  // A requested type of -1 would equal an empty slot, so matching the slot is not enough and the
  // type must be a granted one too.
  if (use.slot < 0 || use.slot >= kPowerUpSlots || seat.slots.at(use.slot) != use.type || !IsGranted(use.type))
    return false;

  const Colour own = *seat.colour;
  // May be null, which matters only to the kinds that aim at a token.
  const Piece* target = TargetPiece(state, use);
  switch (static_cast<PowerUpType>(use.type)) {
    case PowerUpType::DoubleRoll: return !seat.double_roll;
    case PowerUpType::Shield: return target && target->colour == own && target->on_ring();
    case PowerUpType::FreezeToken: return target && target->colour != own && target->on_ring() && !target->frozen;
    case PowerUpType::FreezeHome: {
      const std::optional<Colour> home = PlayingTeam(state, use.target_team);
      return home && home != own;
    }
    default: return false;
  }
}

void ApplyPowerUp(MatchState& state, Seat& seat, const PowerUpUse& use) {
  seat.slots.at(use.slot) = kNoPowerUp;
  // Blocks a second power-up in MayUse until it is cleared.
  state.used_power_up = true;
  const auto target_colour = [&] { return ColourOfTeam(use.target_team).value(); };
  switch (static_cast<PowerUpType>(use.type)) {
    case PowerUpType::DoubleRoll: seat.double_roll = true; break;
    case PowerUpType::Shield:
      state.piece(target_colour(), use.target_token).shielded = true;
      // The count belongs to the seat, not the token, so shielding a second token also renews the
      // first one's shield.
      seat.shield_rounds = 0;
      break;
    case PowerUpType::FreezeToken: state.piece(target_colour(), use.target_token).frozen = true; break;
    case PowerUpType::FreezeHome: state.SeatOf(target_colour())->home_frozen = true; break;
    default: break;
  }
}

std::optional<Grant> GrantPowerUp(Seat& seat, int pick) {
  const auto free = std::ranges::find(seat.slots, kNoPowerUp);
  if (free == seat.slots.end() || !seat.colour) return std::nullopt;
  // Read before the slot is written: a `pick` out of range throws and leaves the seat unchanged.
  const PowerUpType type = kGrantedPowerUps.at(pick);
  *free = static_cast<int>(type);
  return Grant{*seat.colour, static_cast<int>(free - seat.slots.begin()), type};
}

void AgeShields(MatchState& state, Seat& seat) {
  if (!seat.colour) return;
  bool shielded = false;
  for (int token = 0; token < kTokensPerColour; ++token) shielded |= state.piece(*seat.colour, token).shielded;
  // The count rises only while a token is shielded. The call that brings it to `kShieldTurns`
  // drops all the seat's shields at once; the count itself restarts with the next Shield.
  if (!shielded || ++seat.shield_rounds < kShieldTurns) return;
  for (int token = 0; token < kTokensPerColour; ++token) state.piece(*seat.colour, token).shielded = false;
}

}  // namespace kestrune::server
