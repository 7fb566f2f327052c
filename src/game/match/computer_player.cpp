/*
 * Decides and carries out the computer's power-ups, then schedules its roll. CheckForTeam has
 * TryUseNewPowerUpAsAI rate the cards of a colour; the best one is aimed by PrepareAITarget, then
 * spent through MatchPowerUps. Aiming also sets a flag by which the effect handler learns that the
 * effect has already been applied. The target searches rest on Furthest, which compares tokens by
 * count.
 */
#include "game/match/computer_player.h"

#include "engine/random.h"
#include "game/audio/audio_manager.h"
#include "game/match/control_manager.h"
#include "game/match/freeze_base.h"
#include "game/match/match_power_ups.h"
#include "game/match/power_up_eligibility_checker.h"

namespace kestrune {
namespace {

constexpr Seconds kPowerUpPause = 2;
// The counts from which a token is worth protecting, and an opponent worth freezing.
constexpr int kWorthProtecting = 19, kWorthFreezingToken = 26, kWorthFreezingHome = 29;

// A token counts as threatened only on the ring, from count 19 on, and with an opponent able to
// capture it. The cheap tests come first.
bool IsThreatened(const TokenScript& token) {
  return token.piece().on_ring() && token.piece().count >= kWorthProtecting && token.returnIfSomeoneCanKillMe();
}

// Of those that are `wanted`, the first with the highest count.
Ref<TokenScript> Furthest(std::span<const Ref<TokenScript>> tokens, auto wanted) {
  Ref<TokenScript> best;
  for (const Ref<TokenScript>& token : tokens) {
    // The strict comparison keeps the earlier of equals: counts 12, 30 and 30 give the second
    // token. If none is wanted, the result stays null.
    if (wanted(token->piece()) && (!best || token->piece().count > best->piece().count)) best = token;
  }
  return best;
}

}  // namespace

ComputerPlayer::ComputerPlayer(ControlManager& match) : Owner(PartOf{match}), match_(match) {}

void ComputerPlayer::CheckForTeam(Colour colour, bool may_use_power_up) {
  const Seconds pause = may_use_power_up ? TryUseNewPowerUpAsAI(colour) : 0;
  // Yellow's roll in the tutorial is not scheduled from here.
  if (colour == Colour::kYellow && match_.in_tutorial()) return;
  // A used power-up adds its two seconds to the random wait, so its effect can be seen before the
  // die is tapped.
  After(pause + static_cast<Seconds>(Rng().Range(1, 3)), [this, colour] { match_.dice.DiceRoll(colour); });
}

Seconds ComputerPlayer::TryUseNewPowerUpAsAI(Colour colour) {
  MatchPowerUps& powers = *MatchPowerUps::Current();
  int best_slot = 0, best_priority = 0;
  for (int slot = 0; slot < MatchPowerUps::kSlots; ++slot) {
    const std::optional<MatchPowerUps::Card> card = powers.CardIn(colour, slot);
    // An empty slot or a card that may not be used now rates 0, the same as a card not worth
    // using.
    const int priority =
        card && PowerUpEligibilityChecker::CanUse(card->type, colour) ? GetAIPriority(card->type, colour) : 0;
    // Only a higher priority replaces the choice, so the lower slot wins a tie and a 0 is never
    // chosen.
    if (priority > best_priority) std::tie(best_slot, best_priority) = std::pair(slot, priority);
  }
  if (best_priority == 0) return 0;

  const MatchPowerUps::Card card = powers.CardIn(colour, best_slot).value();
  Log::Debug("[AI PowerUp] Team {} using {} from slot {}", TeamNumber(colour), card.name, best_slot);
  // Must come before UseCard, so that the flag is already set when the card is activated.
  PrepareAITarget(card.type, colour);
  powers.UseCard(colour, best_slot);
  return kPowerUpPause;
}

// The ranks order the cards against each other. With the best opponent at count 30, FreezeToken
// rates 4 and FreezeHome 1, so the token is frozen; at 27 only FreezeToken is worth using, and at
// 20 neither is.
int ComputerPlayer::GetAIPriority(PowerUpType type, Colour colour) const {
  const auto any_own = [&](auto test) {
    return std::ranges::any_of(match_.TokensOf(colour), [&](const auto& token) { return test(*token); });
  };
  const auto needs_shield = [](const TokenScript& token) { return IsThreatened(token) && !token.piece().shielded; };
  switch (type) {
    case PowerUpType::FreezeToken: return GetBestOpponentTokenCount(colour) >= kWorthFreezingToken ? 4 : 0;
    case PowerUpType::Shield: return any_own(needs_shield) ? 3 : 0;
    case PowerUpType::DoubleRoll: return any_own(IsThreatened) ? 2 : 0;
    case PowerUpType::FreezeHome: return GetBestOpponentTokenCount(colour) >= kWorthFreezingHome ? 1 : 0;
    default: return 0;
  }
}

// A priority above 0 means that the target is there.
void ComputerPlayer::PrepareAITarget(PowerUpType type, Colour colour) {
  // A double roll has no target and is left to the effect handler. Assigning the flag either way
  // also clears one left over from an earlier card.
  _aiEffectHandledExternally = type != PowerUpType::DoubleRoll;
  if (type == PowerUpType::DoubleRoll) return;
  if (type == PowerUpType::Shield) return ShieldLeader(colour);

  TokenScript& rival = *GetOpponentTokenClosestToFinishing(colour);
  if (type == PowerUpType::FreezeToken) {
    rival.FreezeMe();
    Log::Debug("[AI FreezeToken] Team {} froze {} (Team {}, count {})", TeamNumber(colour), rival.node().name(),
               TeamNumber(rival.Team()), rival.piece().count);
  } else {
    // The rival token only tells which colour to hit; the freeze falls on that colour's home.
    match_.turns.FreezeHome(rival.Team());
    Log::Debug("[AI FreezeHome] Team {} froze home of team {}", TeamNumber(colour), TeamNumber(rival.Team()));
  }
  AudioManager::Instance()->PlaySound(AudioManager::FreezeSounds, AudioManager::FreezeApply);
}

void ComputerPlayer::ShieldLeader(Colour colour) {
  TokenScript& leader =
      *Furthest(match_.TokensOf(colour), [](const Piece& piece) { return piece.on_ring() && !piece.shielded; });
  leader.ImmuneMe();
  AudioManager::Instance()->PlaySound(AudioManager::ShieldSounds, AudioManager::ShieldApply);
  Log::Debug("[AI Shield] Team {} shielded token {}", TeamNumber(colour), leader.node().name());
}

Ref<TokenScript> ComputerPlayer::GetOpponentTokenClosestToFinishing(Colour colour) const {
  // Tokens already frozen are passed over, so a second freeze goes to another token.
  return Furthest(match_.AllTokens(),
                  [=](const Piece& piece) { return piece.colour != colour && piece.on_board() && !piece.frozen; });
}

int ComputerPlayer::GetBestOpponentTokenCount(Colour colour) const {
  const Ref<TokenScript> token = GetOpponentTokenClosestToFinishing(colour);
  // With no rival to find, -1 lies below both freezing thresholds, so neither freeze card is used.
  return token ? token->piece().count : -1;
}

}  // namespace kestrune
