// What the match asks of the power-ups, which lie above it and add to it: the slots of each colour, the double turns
// and the ice that they grant, Red's missile, the reveal of a card whose target has been picked, the cards that the
// computer may use, and their share of a resumed match. The power-ups' front plugs itself in when it wakes.
#pragma once

#include <optional>
#include <string_view>

#include "engine/node.h"
#include "game/plugged.h"
#include "rules/colour.h"
#include "rules/power_up_type.h"

namespace kestrune {

struct RejoinGameData;

class MatchPowerUps : public Plugged<MatchPowerUps> {
 public:
  static constexpr int kSlots = 3;

  struct Card {
    PowerUpType type;
    std::string_view name;
  };

  virtual void SetSlotsInteractable(Colour colour, bool interactable) = 0;
  // Gives each seat panel the holder of the colour that sits there.
  virtual void RotateHolders(Colour myTeam) = 0;
  virtual int LastActivatedSlot(Colour colour) const = 0;

  // What lies in a slot, and using it for the computer, which has picked any target already, so that the card is
  // revealed at once.
  virtual std::optional<Card> CardIn(Colour colour, int slot) const = 0;
  virtual void UseCard(Colour colour, int slot) = 0;

  // What a frozen token wears.
  virtual const Template<>& FreezeEffectPrefab() const = 0;

  // The colour plays again when its turn ends.
  virtual bool HasDoubleTurn(Colour colour) const = 0;
  virtual void EndDoubleTurn(Colour colour) = 0;

  // Red's missile: in flight; choosing its target, when a tap on a marked token launches it; and no longer choosing.
  virtual bool MissileFlying() const = 0;
  virtual bool MissileAiming() const = 0;
  virtual void EndMissileAim() = 0;
  // True when this frame's tap went to the missile.
  virtual bool WatchForMissileTap() = 0;

  // A card used on this device waits to be revealed until its target has been picked. Nothing when none waits.
  virtual void RaisePendingReveal(Colour player) = 0;
  // For the tutorial's lesson: the shield is on its token.
  virtual void ShieldIsOn() = 0;

  // Their share of the snapshot of an offline match, and of its resumption.
  virtual void SaveInto(RejoinGameData& saved, Colour on_turn) const = 0;
  virtual void RestoreFrom(const RejoinGameData& saved) = 0;

 protected:
  ~MatchPowerUps() = default;
};

}  // namespace kestrune
