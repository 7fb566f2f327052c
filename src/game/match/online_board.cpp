#include "game/match/online_board.h"

#include <cmath>

#include "game/match/control_manager.h"
#include "game/match/freeze_base.h"
#include "game/match/match_power_ups.h"
#include "game/match/match_screen.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/room_membership.h"
#include "game/records/game_manager.h"

namespace kestrune {
namespace {

// As long as the server waits for the dice to settle.
constexpr Seconds kDiceTumble = 0.3f;
constexpr Seconds kLeaveAlertTime = 2;

bool IsFace(int dice) { return dice >= 1 && dice <= kSix; }
bool IsToken(int index) { return index >= 0 && index < kTokensPerColour; }
bool IsTurnTime(float seconds) { return std::isfinite(seconds) && seconds > 0; }

}  // namespace

OnlineBoard::OnlineBoard(ControlManager& match) : Owner(PartOf{match}), match_(match) {}

void OnlineBoard::Listen() {
  Owner::Listen(MultiplayerManager::onWhoseTurnEvent, &OnlineBoard::WhoseTurnOnline);
  Owner::Listen(MultiplayerManager::onRemovePlayer, &OnlineBoard::OnRemovePlayer);
  Owner::Listen(MultiplayerManager::onUpdateGameStateEvent, &OnlineBoard::OnUpdateGameState);
  Owner::Listen(MultiplayerManager::onTokenCutEvent, &OnlineBoard::OnTokenCut);
  Owner::Listen(MultiplayerManager::OnTurnSkipOnline, &OnlineBoard::UpdateSkipCountUIOnline);
}

void OnlineBoard::SetTurnValues(int diceNumber, int turnByColor, float waitTime) {
  // A dice of 0 moves nothing: it comes with the thaw of a token chosen on a six.
  if ((diceNumber != 0 && !IsFace(diceNumber)) || !ColourOfTeam(turnByColor)) {
    return Log::Warning("The server's roll is out of range: dice {}, team {}", diceNumber, turnByColor);
  }
  match_.dice.TakeNumber(diceNumber);
  whoseTurn_ = turnByColor;
  // A turn without time would stop the timer; it keeps the time that it had.
  if (IsTurnTime(waitTime)) match_.timer.SetWaitTime(waitTime);
}

void OnlineBoard::WhoseTurnOnline(int whoseturnId, float turntime, bool isDoubleTurn) {
  const auto colour = ColourOfTeam(whoseturnId);
  if (!colour) return Log::Warning("There is no team {} to give the turn to", whoseturnId);
  if (IsTurnTime(turntime)) match_.timer.SetWaitTime(turntime);
  CallOffTheLastTurn();
  whoseTurn_ = whoseturnId;
  MatchPowerUps::Current()->EndDoubleTurn(*colour);
  // A double turn is a turn of its own, with the power-ups usable again.
  match_.turns.GiveTurn(*colour, isDoubleTurn || colour != match_.turns.whoseTurn());
  isDiceRolled_ = false;
}

void OnlineBoard::CallOffTheLastTurn() {
  dice_.Cancel();
  for (const Waiting& waiting : std::exchange(waiting_, {})) waiting.job.Cancel();
  for (const Ref<TokenScript>& token : match_.AllTokens()) token->ForgetAnnouncedKills();
  // A grant the server announced stays for the colour's next power tile, however many turns that takes.
}

void OnlineBoard::StopDiceAniamtionAftxsec(int) {
  dice_.Cancel();
  dice_ = After(kDiceTumble, [this, team = whoseTurn, dice = match_.dice.DiceNumber] {
    Log::Debug("stop dice animation after x sec");
    OnDiceRecieved(team, dice, match_.timer.waitTime);
  });
}

void OnlineBoard::OnDiceRecieved(int turnByColor, int diceNumber, float) {
  isDiceRolled_ = true;
  const Colour local = match_.setup.myTeam;
  if (turnByColor != TeamNumber(local) || !IsFace(diceNumber)) return;
  match_.seats.ShowFace(local, diceNumber);
  if (diceNumber != kSix) return;
  GameManager::Instance()->playerdata.TotalSixesOnline += 1;
  // On the online manager, so that a point on its way is not lost with the match.
  MultiplayerManager& online = *MultiplayerManager::Instance();
  online.Run(online.DiceMasterLeaderboardUpdate());
}

void OnlineBoard::DiceRollForOpponent(int turnbycolor) {
  const auto colour = ColourOfTeam(turnbycolor);
  if (colour) {
    match_.seats.ShowTumble(*colour);
    // Like a tap on the die: the time to choose begins.
    match_.timer.Refill();
  }
  dice_.Cancel();
  dice_ = After(kDiceTumble, [this, colour, dice = match_.dice.DiceNumber] {
    if (colour && IsFace(dice)) match_.seats.ShowFace(*colour, dice);
    isDiceRolled_ = true;
  });
}

void OnlineBoard::FireOnTokenChooseOrSelect(bool ischoosetoken) {
  std::erase_if(waiting_, [](const Waiting& waiting) { return !waiting.job.running(); });
  const Roll roll{whoseTurn, match_.dice.DiceNumber, tokenId, activeToken};
  const Job job = Run(AfterTheDice(ischoosetoken, roll));
  if (job.running()) waiting_.push_back({job, ischoosetoken, roll});
}

Routine OnlineBoard::AfterTheDice(bool ischoosetoken, Roll roll) {
  co_await Until([this] { return isDiceRolled; });
  if (ischoosetoken) {
    ShowChooseTokens(roll.team, roll.active[0], roll.active[1], roll.active[2], roll.active[3]);
  } else {
    OnTokenSelectRecieved(roll.dice, roll.team, 0, roll.token);
    isDiceRolled_ = false;
  }
}

void OnlineBoard::ShowChooseTokens(int turnbycolor, int index0, int index1, int index2, int index3) {
  const auto colour = ColourOfTeam(turnbycolor);
  if (!colour) return Log::Error("Invalid colorIndex: {}, tokens.Count: {}", turnbycolor - 1LL, kColourCount);
  const std::array offered{index0, index1, index2, index3};
  // Only this device's own tokens can be tapped; the others show whose choice it is.
  const bool ours = colour == match_.setup.myTeam;
  for (int index = 0; index < kTokensPerColour; ++index) {
    if (offered[index] != 1) continue;
    match_.Token(*colour, index).CanTakeTurnOnline(ours);
    match_.chooser.AllowTouch(true);
  }
  activeToken_ = {};
  Log::Debug("Finished ShowChooseTokens");
}

void OnlineBoard::OnTokenSelectRecieved(int dicenum, int turnByColor, int, int tokenId) {
  const auto colour = ColourOfTeam(turnByColor);
  if (!colour || !IsToken(tokenId) || !IsFace(dicenum)) {
    return Log::Error("Invalid token access: either tokens array, turnByColor, or tokenId is out of bounds or null.");
  }
  TokenScript& token = match_.Token(*colour, tokenId);
  // The move is by the roll that it belongs to, whatever has been said since.
  match_.dice.TakeNumber(dicenum);
  match_.timer.Stop();
  match_.arrows.HideArrowMarkers();
  token.CanTakeTurnOnline(false);
  token.PlayerAllowtoTakeTurn();
}

void OnlineBoard::OnUpdateGameState(int playerlevel, const std::string& name, const std::string&, int color,
                                    const std::string& playerId, float maxTurntime) {
  const auto colour = ColourOfTeam(color);
  if (!colour) return Log::Warning("The game state names a seat of team {}", color);
  actualusername_[ColourIndex(*colour)] = name;
  if (colour != match_.setup.myTeam) partIds_[ColourIndex(*colour)] = playerId;
  if (IsTurnTime(maxTurntime)) match_.timer.SetWaitTime(maxTurntime);
  match_.seats.SetPlayerLevel(*colour, playerlevel);
  // A seat of which nothing has been said yet keeps its character's name.
  for (const Colour seat : kColours) {
    if (!actualusername[ColourIndex(seat)].empty())
      match_.seats.Of(seat).userName->SetText(actualusername[ColourIndex(seat)]);
  }
}

void OnlineBoard::OnTokenCut(int killerteam, int killertoken, int victimteam, int victimtoken) {
  Log::Debug("killerteam: {}, killertoken: {}, victimteam: {}, victimtoken: {}", killerteam, killertoken, victimteam,
             victimtoken);
  const auto killer = ColourOfTeam(killerteam);
  if (!killer) return Log::Warning("Invalid killerteam index: {}", killerteam);
  if (!IsToken(killertoken)) return Log::Warning("Invalid killertoken index: {}", killertoken);
  const auto victim = ColourOfTeam(victimteam);
  if (!victim || !IsToken(victimtoken))
    return Log::Warning("Invalid victim: team {}, token {}", victimteam, victimtoken);

  match_.Token(*killer, killertoken).StartCameraAnimOnline(match_.Token(*victim, victimtoken));
  if (killer != match_.setup.myTeam) return;
  GameManager::Instance()->playerdata.TotalKillsOnline += 1;
  MultiplayerManager& online = *MultiplayerManager::Instance();
  online.Run(online.TokenKillerLeaderboardUpdate());
  match_.EarnExperience(KillSequence::kKillExperience);
  match_.CountKill();
}

void OnlineBoard::UpdateSkipCountUIOnline(int playercolor, int skipcont) {
  Log::Debug("On turn skip called {} {}", playercolor, skipcont);
  const auto colour = ColourOfTeam(playercolor);
  if (!colour || skipcont < 0)
    return Log::Warning("The server's skips are out of range: team {}, {}", playercolor, skipcont);
  // The server counts every skip; one more after the last life is the kick.
  MatchScreen& screen = *MatchScreen::Current();
  screen.SetSkips(*colour, std::min(skipcont, kLives));
  if (skipcont >= kLives) match_.seats.Of(*colour).skipButton->SetActive(false);
  screen.UpdateLivesUI();
}

void OnlineBoard::UpdateTokensPositionOnline(int team, int tokenid, int tokenpos) {
  Log::Debug("Orsolm tokens not matched updating for team {} token {} pos {}", team, tokenid, tokenpos);
  const auto colour = ColourAt(team);
  const bool place = tokenpos == wire::match::kInBase || (tokenpos >= 0 && tokenpos <= kHomeCount);
  if (!colour || !IsToken(tokenid) || !place) {
    return Log::Warning("The server's position is out of range: colour {}, token {}, place {}", team, tokenid,
                        tokenpos);
  }
  // The server's positions come after every move that it sent before them, so a move of this token that still
  // waits for its dice is already in them.
  for (const Waiting& waiting : waiting_) {
    if (!waiting.ischoosetoken && waiting.roll.team == TeamNumber(*colour) && waiting.roll.token == tokenid)
      waiting.job.Cancel();
  }
  TokenScript& token = match_.Token(*colour, tokenid);
  token.ForcePositionChange(tokenpos);
  // An arrived token is hidden, and so are those of a seat that is empty.
  token.SetActive(tokenpos != kHomeCount && Seated(*colour));
}

void OnlineBoard::SyncShield(TokenScript& token, int shieldrounds, float maxShieldCounter) {
  if (shieldrounds < 0 || !std::isfinite(maxShieldCounter)) {
    return Log::Warning("The server's shield counters are out of range: {} of {}", shieldrounds, maxShieldCounter);
  }
  token.SyncShieldRounds(shieldrounds, maxShieldCounter);
}

int OnlineBoard::WirePosition(const TokenScript& token) {
  return token.piece().in_base() ? wire::match::kInBase : token.piece().count;
}

int OnlineBoard::WirePosition(Colour colour, int token) const { return WirePosition(match_.Token(colour, token)); }

Colour OnlineBoard::MyTeam() const { return match_.setup.myTeam; }

bool OnlineBoard::Online() const { return match_.setup.online(); }

void OnlineBoard::SyncShield(Colour colour, int token, int shieldrounds, float maxShieldCounter) {
  SyncShield(match_.Token(colour, token), shieldrounds, maxShieldCounter);
}

void OnlineBoard::SyncShielded(Colour colour, int token, bool shielded) {
  match_.Token(colour, token).SyncShielded(shielded);
}

void OnlineBoard::SyncIce(Colour colour, int token, bool frozen) {
  TokenScript& ice = match_.Token(colour, token);
  if (frozen && !ice.piece().frozen) ice.FreezeMe();
  if (!frozen && ice.piece().frozen) ice.UnfreezeMe();
}

void OnlineBoard::ThawIfFrozen(Colour colour, int token) {
  TokenScript& moved = match_.Token(colour, token);
  if (moved.piece().frozen) moved.UnfreezeMe();
}

bool OnlineBoard::HomeFrozen(Colour colour) const { return match_.turns.BaseFreezed[colour]; }

void OnlineBoard::ThawHome(Colour colour) { match_.turns.ThawHome(colour); }

void OnlineBoard::SetFinalState(Colour colour, int home) { match_.turns.SetFinalState(colour, home); }

void OnlineBoard::OnRemovePlayer(const std::string& playerid) {
  MultiplayerManager& online = *MultiplayerManager::Instance();
  const std::optional<ParticipantDetails> leaver = online.room().RemovePlayer(playerid);
  if (!leaver) return;
  const std::string name = leaver->PlayerName;
  const auto colour = ColourOfTeam(leaver->PlayerColor);
  const std::vector<ParticipantDetails>& seats = online.playerdetailsroomblock;
  if (colour) departed_[*colour] = true;
  // Once the match is over, or this player is out of it, the board stays as it ended and nobody wins anything.
  if (match_.turns.finalGameoverState || online.kickedfromroom) return;
  if (colour) {
    match_.seats.Of(*colour).root->SetActive(false);
    // Out of sight, and where the server keeps them from now on.
    for (const Ref<TokenScript>& token : match_.TokensOf(*colour)) {
      token->ForcePositionChange(wire::match::kInBase);
      // A token in base holds no ice, and the server's messages say nothing more of a seat that left.
      if (token->piece().frozen) token->UnfreezeMe();
      token->SetActive(false);
    }
  }
  ControlManager::ShowAlert(seats.size() > 1 ? name + " has left!" : "Opponent Left - You Win!", kLeaveAlertTime);
}

bool OnlineBoard::Seated(Colour colour) const { return match_.setup.whosePlaying[colour] && !departed_[colour]; }

}  // namespace kestrune
