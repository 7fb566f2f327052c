/*
 * Passes the match's and the server's requests on to the power-up manager, the effects handler and
 * the remote functions, and copies power-up state into and out of the record of an interrupted
 * match. Cards are reached through the holder of their colour, while the double turns and the
 * older powers' states are kept in this object. SaveInto and RestoreFrom have to agree on how each
 * field is stored.
 */
#include "game/powerups/power_up_script.h"

#include <algorithm>

#include "game/powerups/power_up_effects_handler.h"
#include "game/powerups/power_up_manager.h"
#include "game/powerups/remote_power_ups.h"
#include "game/records/rejoin_game_data.h"

namespace kestrune {

// Slot numbers pass unchanged between the match's interface and the holders, so the two counts
// must be equal.
static_assert(MatchPowerUps::kSlots == PlayerPowerUpHolder::MaxSlots);

void PowerUpScript::SetSlotsInteractable(Colour colour, bool interactable) {
  PowerUpManager::Instance()->SetSlotsInteractable(colour, interactable);
}

void PowerUpScript::RotateHolders(Colour myTeam) { PowerUpManager::Instance()->RotateHolders(myTeam); }

int PowerUpScript::LastActivatedSlot(Colour colour) const {
  return PowerUpManager::Instance()->GetHolder(colour).LastActivatedSlot();
}

std::optional<MatchPowerUps::Card> PowerUpScript::CardIn(Colour colour, int slot) const {
  const PowerUpData* data = PowerUpManager::Instance()->GetHolder(colour).GetSlotData(slot);
  // An empty slot has no data, which the match sees as no card.
  if (!data) return std::nullopt;
  return Card{data->Type, data->Name};
}

void PowerUpScript::UseCard(Colour colour, int slot) {
  PlayerPowerUpHolder& holder = PowerUpManager::Instance()->GetHolder(colour);
  // The slot must hold a card, as an empty one gives null here. The data is fetched before the
  // activation because the choice of reveal below still needs it.
  const PowerUpData& data = *holder.GetSlotData(slot);
  holder.ActivatePowerUp(slot);
  // After the activation, so that the card flies from the slot that was used.
  if (data.NeedsTarget()) {
    // Stored first, because raising works on what is pending for that colour.
    PowerUpEffectsHandler::Instance()->StorePendingReveal(colour, data);
    PowerUpEffectsHandler::Instance()->RaisePendingReveal(colour);
  }
}

const Template<>& PowerUpScript::FreezeEffectPrefab() const { return PowerUpManager::Instance()->FreezeEffectPrefab(); }

void PowerUpScript::RaisePendingReveal(Colour player) { PowerUpEffectsHandler::Instance()->RaisePendingReveal(player); }

void PowerUpScript::SaveInto(RejoinGameData& saved, Colour on_turn) const {
  const PowerUpManager& holders = *PowerUpManager::Instance();
  saved.DoubleTurn = DoubleTurn;
  saved.slotsUsable = holders.GetHolder(on_turn).slots_usable();
  for (const Colour colour : kColours) {
    saved.powerUpSlots[colour] = holders.GetHolder(colour).SlotTypes();
    // Statuses are saved as plain numbers and cast back in RestoreFrom, so renumbering the enum
    // changes the meaning of saved matches. The destination must be at least as long as the
    // source, since transform does not check its end.
    std::ranges::transform(older.status[colour], saved.powers[colour].begin(),
                           [](auto status) { return static_cast<int>(status); });
  }
}

void PowerUpScript::RestoreFrom(const RejoinGameData& saved) {
  DoubleTurn = saved.DoubleTurn;
  for (const Colour colour : kColours) {
    for (int slot = 0; slot < PlayerPowerUpHolder::MaxSlots; ++slot) {
      // Restoring takes the same way into a slot as the server's slot lists do, with the type
      // numbers that SlotTypes gave when saving.
      PowerUpManager::Instance()->GetHolder(colour).SyncSlotFromServer(slot, saved.powerUpSlots[colour][slot]);
    }
    std::ranges::transform(saved.powers[colour], older.status[colour].begin(),
                           [](int status) { return static_cast<OlderPowers::Status>(status); });
  }
}

// The namespace is spelled out because the bare name would find this member first and call itself
// without end. The same goes for the two below.
void PowerUpScript::ApplyRemoteGrant(int team, int slot, int type) { kestrune::ApplyRemoteGrant(team, slot, type); }

void PowerUpScript::ApplyRemoteUse(const RemoteUse& use) { kestrune::ApplyRemoteUse(use); }

void PowerUpScript::SyncRemoteSlots(int team, const RemoteSlots& slots) { kestrune::SyncRemoteSlots(team, slots); }

}  // namespace kestrune
