/*
 * Plays by repeating one act: wait a random pause, list the names worth tapping, and tap a random
 * one that the phone allows. Whatever looks at the game's state runs through the phone's Inside,
 * while waits and taps are made from outside it.
 */
#include "sim/autoplayer.h"

#include "game/hud/in_game_ui_manager.h"
#include "game/match/control_manager.h"
#include "game/powerups/power_up_manager.h"
#include "sim/table.h"

namespace kestrune::sim {
namespace {

// Odds of one in so many: one act in 60 dawdles and one in 150 wishes to skip, when a skip can be
// afforded.
constexpr int kActsPerDawdle = 60, kActsPerSkip = 150;
// With more it stops taking chances, so as never to be put out of the match.
constexpr int kMostSkipsRisked = 2;

// Online, nobody is on turn until the server hands out the first turn, and there is nothing to skip.
bool CanAffordASkip() {
  const std::optional<Colour> on_turn = Match().turns.whoseTurn();
  return on_turn && Match().setup.UserTeam[*on_turn] &&
         InGameUIManager::Instance()->lives.turnSkipCount[*on_turn] <= kMostSkipsRisked;
}

}  // namespace

bool Autoplayer::playing() const {
  return phone_.Inside([] { return ControlManager::Instance() && !Match().turns.finalGameoverState; });
}

void Autoplayer::Act() {
  simulator_.Wait(phone_.Inside([this] { return Pause(); }));
  // The match may have ended during the pause.
  if (!playing()) return;
  std::vector<std::string> wishes = phone_.Inside(Wishes);
  if (random_.Range(0, kActsPerSkip) == 0 && phone_.Inside(CanAffordASkip)) wishes.emplace_back("Skip");
  while (!wishes.empty()) {
    const auto wish = wishes.begin() + random_.Range(0, static_cast<int>(wishes.size()));
    if (phone_.CanTap(*wish)) return phone_.Tap(*wish);
    // A wish that cannot be tapped is dropped, so the loop ends, perhaps without a tap.
    wishes.erase(wish);
  }
}

void Autoplayer::Play(Seconds duration) {
  for (const double end = simulator_.elapsed() + duration; playing() && simulator_.elapsed() < end;) Act();
}

Seconds Autoplayer::Pause() {
  const TurnTimer& timer = Match().timer;
  const Seconds usual = random_.Between(0.05f, 0.7f);
  if (!timer.running() || !CanAffordASkip() || random_.Range(0, kActsPerDawdle) > 0) return usual;
  // With 10 seconds left and a usual pause of 0.4, it waits 9.6. With 0.5 left it waits 0.4, never
  // less than usual.
  return std::max(timer.remaining() - usual, usual);
}

std::vector<std::string> Autoplayer::Wishes() {
  if (Scenes().Find("FreezePanel")->shown())
    return {"Homes/Red", "Homes/Green", "Homes/Yellow", "Homes/Blue", "FreezePanel/Card/Close"};
  // Repeats weight the draw: "Use" is tried first three times in four.
  if (Scenes().Find("PowerUpInfo")->child(0).shown()) return {"Use", "Use", "Use", "Cancel"};

  std::vector<std::string> wishes;
  const ControlManager& match = Match();
  // Online, nothing is on turn until the server hands out the first turn.
  const std::optional<Colour> on_turn = match.turns.whoseTurn();
  if (!on_turn || !match.setup.UserTeam[*on_turn]) return wishes;
  const Colour colour = *on_turn;
  if (match.dice.invites(colour)) wishes.push_back(OnSeat(colour, "Dice"));
  const PlayerPowerUpHolder& holder = PowerUpManager::Instance()->GetHolder(colour);
  for (int slot = 0; holder.slots_usable() && slot < PlayerPowerUpHolder::MaxSlots; ++slot) {
    if (holder.GetSlotData(slot)) wishes.push_back(OnSeat(colour, fmt::format("Slot{}", slot)));
  }
  for (const Ref<TokenScript>& token : match.AllTokens()) {
    // An enabled collider marks a token as worth a tap, whichever team it belongs to.
    if (token->view().collider->enabled()) wishes.push_back(TokenName(token->Team(), token->TeamPos()));
  }
  return wishes;
}

}  // namespace kestrune::sim
