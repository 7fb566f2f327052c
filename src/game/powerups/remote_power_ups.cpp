/*
 * Turns the numbers in server messages into colours, tokens and power-up data, and then acts on
 * the holders, the tokens and the turns. Teams and tokens pass through CheckedTeam and
 * CheckedToken, types through PowerUpRegistry::Get, and an empty result stops the step that needs
 * it. A use is applied in a fixed order: slots, effect, reveal.
 */
#include "game/powerups/remote_power_ups.h"

#include "game/match/control_manager.h"
#include "game/match/freeze_base.h"
#include "game/powerups/ludo_game_events.h"
#include "game/powerups/power_up_manager.h"
#include "game/powerups/power_up_script.h"

namespace kestrune {
namespace {

std::optional<Colour> CheckedTeam(int team) {
  const auto colour = ColourOfTeam(team);
  // The log shows the index counted from 0, so team 0 appears as -1. Subtracting in long long
  // keeps the lowest int from overflowing.
  if (!colour) Log::Warning("[PowerUpManager] Invalid index: {}", team - 1LL);
  return colour;
}

Ref<TokenScript> CheckedToken(int team, int token) {
  const auto colour = CheckedTeam(team);
  if (colour && token >= 0 && token < kTokensPerColour) return Match().Token(*colour, token);
  // A bad team also ends up here, after CheckedTeam has logged its own warning.
  Log::Warning("Team {} has no token {}", team, token);
  return {};
}

void ApplyEffect(const RemoteUse& use, Colour user, PowerUpType type) {
  if (type == PowerUpType::DoubleRoll) {
    PowerUpScript::Instance()->DoubleTurn[user] = true;
  } else if (type == PowerUpType::Shield) {
    // A shield goes on one of the user's own tokens, so the user's team is looked up, not the
    // target's as for a freeze.
    if (const auto token = CheckedToken(use.team, use.target_token)) token->ImmuneMe();
  } else if (type == PowerUpType::FreezeToken) {
    if (const auto token = CheckedToken(use.target_team, use.target_token)) token->FreezeMe();
  } else if (const auto victim = type == PowerUpType::FreezeHome ? CheckedTeam(use.target_team) : std::nullopt) {
    Match().turns.FreezeHome(*victim);
  }
}

}  // namespace

void ApplyRemoteGrant(int team, int slot, int type) {
  const auto colour = CheckedTeam(team);
  const PowerUpData* const data = PowerUpRegistry::Get(static_cast<PowerUpType>(type));
  // Both lookups are made before this test, so a message with a bad team and a bad type has both
  // logged.
  if (colour && data) PowerUpManager::Instance()->SetPendingGrant(*colour, slot, *data);
}

void ApplyRemoteUse(const RemoteUse& use) {
  const auto user = CheckedTeam(use.team);
  if (!user || use.type == PlayerPowerUpHolder::kEmpty || user == Match().setup.myTeam) return;
  for (int slot = 0; slot < std::ssize(use.slots); ++slot) {
    // Only emptied slots are taken over. One that the message shows as filled is left as it is,
    // whereas SyncRemoteSlots passes on each slot.
    if (use.slots[slot] == PlayerPowerUpHolder::kEmpty)
      PowerUpManager::Instance()->GetHolder(*user).ClearSlotFromServer(slot);
  }
  const PowerUpData* const data = PowerUpRegistry::Get(static_cast<PowerUpType>(use.type));
  // An unknown type ends here with the slots already cleared, but without effect or reveal.
  if (!data) return;
  ApplyEffect(use, *user, data->Type);
  LudoGameEvents::RaisePowerUpReveal(*user, *data);
}

void SyncRemoteSlots(int team, const RemoteSlots& slots) {
  const auto colour = CheckedTeam(team);
  for (int slot = 0; colour && slot < std::ssize(slots); ++slot) {
    PowerUpManager::Instance()->GetHolder(*colour).SyncSlotFromServer(slot, slots[slot]);
  }
}

}  // namespace kestrune
