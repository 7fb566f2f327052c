/*
 * Answers from the match as it stands whether a power-up has something to act on, and words the
 * refusal. GetReason does not check again, so its text fits only after CanUse has said no for the
 * same type.
 */
#include "game/match/power_up_eligibility_checker.h"

#include "game/match/control_manager.h"
#include "game/match/match_power_ups.h"

namespace kestrune {

bool PowerUpEligibilityChecker::CanUse(PowerUpType type, Colour player) {
  // With `own` true it looks for the player's pieces on the ring, with false for those of the
  // other colours.
  const auto any_on_ring = [&](bool own) {
    return std::ranges::any_of(Match().Pieces(),
                               [&](const Piece& piece) { return piece.on_ring() && (piece.colour == player) == own; });
  };
  switch (type) {
    case PowerUpType::DoubleRoll: return !MatchPowerUps::Current()->HasDoubleTurn(player);
    case PowerUpType::FreezeHome:
      // The player can be among the active colours, so it has to be passed over: a player left
      // alone has no home to freeze.
      return std::ranges::any_of(Match().setup.activePlayer(), [&](Colour other) { return other != player; });
    case PowerUpType::Shield:
    case PowerUpType::Teleport: return any_on_ring(true);
    case PowerUpType::FreezeToken: return any_on_ring(false);
    default: return true;
  }
}

std::string_view PowerUpEligibilityChecker::GetReason(PowerUpType type) {
  switch (type) {
    case PowerUpType::DoubleRoll: return "Double Roll is already active!";
    case PowerUpType::FreezeHome: return "No active opponents to freeze!";
    case PowerUpType::Shield:
    case PowerUpType::Teleport: return "No tokens on the board to apply this to!";
    case PowerUpType::FreezeToken: return "No opponent tokens on the board to freeze!";
    // CanUse refuses none of the types that end up here, so this is a fallback.
    default: return "Cannot use right now.";
  }
}

}  // namespace kestrune
