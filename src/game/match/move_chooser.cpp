/*
 * Decides what follows a roll. OptionToDo has Offer sort the colour's tokens into candidates, and
 * then rolls again, passes, moves a token or waits for a tap. The computer's pick, a lone
 * candidate and an offline tap all end in Move, while an online tap only sends the choice to the
 * server. allowTouch_ gates the taps: Offer sets it, and DisableAllTokenTurn clears it once a
 * token is chosen.
 */
#include "game/match/move_chooser.h"

#include "game/match/control_manager.h"
#include "game/match/match_power_ups.h"
#include "game/match/tutorial_script.h"
#include "game/online/multiplayer_manager.h"

namespace kestrune {
namespace {

constexpr Seconds kPassDelay = 1, kRerollDelay = 0.8f, kThinkingTime = 0.5f;

// The token that the tutorial wants moved, whatever the choice would have been.
std::optional<int> Substitute() {
  const Ref<TutorialScript> director = TutorialScript::Current();
  return director ? director->EnemyTokenToControl() : std::nullopt;
}

}  // namespace

MoveChooser::MoveChooser(ControlManager& match) : Owner(PartOf{match}), match_(match) {}

void MoveChooser::OptionToDo(Colour colour) {
  const Choice choice = Offer(colour);
  // Looked at before the candidates, because the computer may have thawed one token and also found
  // others that can walk; the thaw wins and it rolls again.
  if (choice.thawed) {
    Log::Debug("[FreezeToken] AI unfroze a token — granting re-roll.");
    if (!match_.in_tutorial()) After(kRerollDelay, [this] { match_.turns.GiveTurn_SameTeam(); });
  } else if (choice.candidates.empty()) {
    // In the tutorial neither the pass nor the new roll is handed out from here.
    if (!match_.in_tutorial()) After(kPassDelay, [this] { match_.turns.DecideTurn(); });
  } else if (!match_.setup.UserTeam[colour]) {
    ChooseForComputer(choice);
  } else if (choice.candidates.size() == 1) {
    // A lone frozen token is not offered for a move, so it stays, and the timer waits for the tap that thaws it.
    Log::Debug("Taking auto turn");
    Move(*choice.autoTurn);
  }
}

// More than a query: it switches the offers on, may thaw a token for the computer and sets
// allowTouch_.
MoveChooser::Choice MoveChooser::Offer(Colour colour) {
  const MatchSetup& setup = match_.setup;
  const int roll = match_.dice.DiceNumber;
  const bool person = setup.UserTeam[colour];
  Choice choice;
  bool held_by_ice = false;
  for (const Ref<TokenScript>& token : match_.TokensOf(colour)) {
    const Option option = OptionOf(token->piece(), roll);
    held_by_ice |= token->piece().frozen && CanMove(token->piece().count, roll);
    if (option == Option::kNone) continue;
    if (option == Option::kThaw && !person) {
      // One thaw for each roll: with two frozen tokens that could thaw, the first does and the
      // second stays frozen.
      if (!std::exchange(choice.thawed, true)) token->UnfreezeMe();
      continue;
    }

    if (option == Option::kLeaveBase) token->CanTakeTurnOnline(colour == setup.myTeam || setup.pass_and_play());
    if (option == Option::kWalk) token->CanTakeTurn();
    if (option == Option::kThaw) match_.targets.Offer(*token, PowerAction::kThaw, colour);
    // Overwritten for each offered token, so it ends as the last one, or as the token that the
    // tutorial wants.
    choice.autoTurn = Substitute() ? match_.Token(colour, *Substitute()) : *token;
    choice.candidates.push_back(option == Option::kWalk ? choice.autoTurn : token);
    // The tutorial switches touches on itself, and a token in base switches them off again.
    if (!match_.in_tutorial() || !person || option == Option::kLeaveBase) allowTouch_ = person && !match_.in_tutorial();
  }
  if (held_by_ice && choice.candidates.empty() && roll != kSix) {
    Log::Debug("[FreezeToken] All tokens frozen for team {} — rolled {}, not a 6. Passing turn.", TeamNumber(colour),
               roll);
  }
  return choice;
}

void MoveChooser::ChooseForComputer(const Choice& choice) {
  // A frozen token cannot be the one to walk, so the candidate itself goes instead.
  if (choice.candidates.size() == 1)
    return Move(choice.autoTurn->piece().frozen ? *choice.candidates[0] : *choice.autoTurn);
  // Stopped before the thinking time, so that the turn cannot run out during it.
  match_.timer.Stop();
  // Among equal priorities max_element returns the first, which is the token offered earliest.
  Run(AITokenTurnWithDelay(*std::ranges::max_element(choice.candidates, {}, &TokenScript::ReturnMyPriority),
                           choice.candidates));
}

// Takes copies, since the Choice that they come from is gone before the wait ends.
Routine MoveChooser::AITokenTurnWithDelay(Ref<TokenScript> token, std::vector<Ref<TokenScript>> candidates) {
  co_await Wait(kThinkingTime);
  if (!match_.in_tutorial()) {
    Move(*token);
  } else if (const auto index = Substitute()) {
    Move(*candidates.at(*index));
    TutorialScript::Current()->EnemyTokenControlled();
  }
}

bool MoveChooser::WatchForTap() {
  if (!allowTouch) return false;
  const Ref<TokenScript> token = match_.TappedToken(TokenScript::kLayer);
  if (!token || !token->canTakeTurnStatus()) return false;
  if (match_.setup.online()) {
    match_.timer.Stop();
    MultiplayerManager::Instance()->SendTokenSelectToServer(token->TeamPos());
    // Clears allowTouch_ too, so a second tap cannot send another choice. The token itself moves
    // when the server's answer reaches OnlineBoard::OnTokenSelectRecieved.
    DisableAllTokenTurn(token->Team());
    match_.arrows.HideArrowMarkers();
  } else {
    Move(*token);
  }
  return true;
}

void MoveChooser::Move(TokenScript& token) {
  // First, because a token that leaves its base hands out the next turn at once.
  match_.timer.Stop();
  match_.arrows.HideArrowMarkers();
  token.PlayerAllowtoTakeTurn();
}

void MoveChooser::DisableAllTokenTurn(Colour colour) {
  allowTouch_ = false;
  MatchPowerUps& powers = *MatchPowerUps::Current();
  bool spared = false;
  for (const Ref<TokenScript>& token : match_.TokensOf(colour)) {
    // The missile's targets stay on offer.
    if (powers.MissileAiming() && token->piece().on_ring() && !token->InSafeZone && colour != match_.setup.myTeam) {
      spared = true;
    } else {
      token->DisableTakeTurn();
      token->DisablePowerTake();
    }
  }
  // The aim lasts as long as at least one target was spared above.
  if (!spared) powers.EndMissileAim();
}

void MoveChooser::WithdrawOffers() {
  // Takes back the moves only: offers made by a power and allowTouch_ stay as they are.
  for (const Ref<TokenScript>& token : match_.AllTokens()) token->DisableTakeTurn();
}

}  // namespace kestrune
