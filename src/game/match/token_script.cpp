/*
 * Carries a token through its turn: an offer makes it tappable, a tap starts a walk by the last
 * roll, a timer takes one step at a time, and the arrival settles kills and the next turn. The
 * piece holds what the rules know and changes at once, while the body and the animations follow.
 * Placing a token by message or from a saved match bypasses the walk and goes through Place.
 */
#include "game/match/token_script.h"

#include "game/audio/audio_manager.h"
#include "game/match/board_layout.h"
#include "game/match/control_manager.h"
#include "game/match/match_power_ups.h"
#include "game/match/power_up_reports.h"
#include "game/match/square_sharing.h"
#include "game/records/game_manager.h"
#include "rules/move_evaluation.h"

namespace kestrune {
namespace {

constexpr Seconds kStepTime = TokenBody::kGlideTime;
constexpr Seconds kExtraTurnAfterKill = 4;
constexpr int kSafeInColumn = 37;
constexpr float kIced = 0.8f;

constexpr PerColour<AudioManager::soundType> kFootsteps{
    {AudioManager::VikingRun, AudioManager::TribalRun, AudioManager::KnightRun, AudioManager::MagicianRun}};

}  // namespace

void TokenScript::Awake() {
  initPos_ = node().position();
  // The body starts from the node's position, so it is made here and not in the constructor.
  // Before this, body() throws.
  body_.emplace(node()).FaceBoard();
  view_.myAnim->Play("Idle1");
  ShowOffer();
}

void TokenScript::Update() {
  // An arrived token belongs to the effect that floats it away.
  if (piece_.state != TokenState::FinalState) body_->Glide();
}

void TokenScript::CanTakeTurnOnline(bool ischoose) {
  Log::Debug("can take turn online");
  OfferMove(ischoose);
}

void TokenScript::OfferMove(bool tappable) {
  canTakeTurnStatus_ = true;
  chooser_is_here_ = tappable;
  ShowOffer();
  if (tappable) Match().arrows.ShowArrowMarkers(*this);
}

void TokenScript::DisableTakeTurn() {
  canTakeTurnStatus_ = false;
  ShowOffer();
}

void TokenScript::CanPowerTake(PowerAction action) {
  poweract_ = action;
  ShowOffer();
}

void TokenScript::ShowOffer() const {
  const bool marked = poweract_ != PowerAction::kNone;
  view_.turnstateObj->SetActive(canTakeTurnStatus_ || marked);
  // Being on offer is not enough for a tap, since online the choice may belong to someone else. A
  // power-up mark makes the token tappable in either case.
  view_.collider->SetEnabled(tappable_for_move() || marked);
}

void TokenScript::PlayerAllowtoTakeTurn() {
  if (!canTakeTurnStatus_) return;
  ControlManager& match = Match();
  TakeTurn(match.dice.DiceNumber);
  match.chooser.DisableAllTokenTurn(Team());
  match.tutorial.TokenChosen(*this);
}

void TokenScript::TakeTurn(int count) {
  // A token in the base has no count to add to: a six brings it to the start square, and any other
  // number does nothing.
  if (piece_.in_base()) {
    if (count == kSix) LeaveBase();
    return;
  }
  if (!CanMove(piece_.count, count)) {
    Log::Debug("No Place to Go");
    // Nothing will arrive to pass the turn on, so it must be done here or the match would stand
    // still.
    if (Match().runs_itself()) Match().turns.DecideTurn();
    return;
  }
  // From count 5 a roll of 3 gives 8. TakeStep raises the count one by one until it gets there.
  lastCount_ = piece_.count + count;
  InSafeZone = IsSafeSquare(RingSquare(Team(), lastCount_)) || lastCount_ >= kSafeInColumn;
  PlayFootStep();
  // Must come before the first step, while the piece still names the square it leaves.
  NotifyDeparture(*this);
  walk_.Cancel();
  // The interval equals one glide, so each step starts as the last glide ends. A roll of 3 steps
  // at 0, 0.3 and 0.6 seconds and arrives at 0.9.
  walk_ = After(0, [this] { TakeStep(); }).ThenEvery(kStepTime);
}

// Leaving takes one glide and no walk. The count stays 0, and only the state tells a token on its
// start square from one in the base.
void TokenScript::LeaveBase() {
  ControlManager& match = Match();
  AudioManager::Instance()->PlaySound(AudioManager::Swipe);
  piece_.state = TokenState::NormalState;
  InSafeZone = true;
  body_->SetTarget(PositionOfCount(Team(), 0));
  view_.myAnim->CrossFade("Run", 0.1f);
  After(kStepTime, [this] { StopRun(); });
  if (match.runs_itself()) match.turns.GiveTurn(Team());
  if (match.in_tutorial()) match.tutorial.OnTutorialMyTokenChoose();
  // The flag is cleared as it is read, so one use of the power is reported once.
  if (std::exchange(isRespawn, false)) {
    After(0.5f, [this] { RespawnAnimation(); });
    GameManager::Instance()->ReportDailyTask(DailyTaskType::UseRespawnPowerUp);
  }
}

void TokenScript::TakeStep() {
  // The tick after the last step ends up here, which gives that step's glide time to finish.
  if (piece_.count >= lastCount_) return Arrive();
  view_.myAnim->CrossFade("Run", 0);
  if (++piece_.count >= kFirstColumnCount) piece_.state = TokenState::SafeState;
  body_->SetTarget(PositionOfCount(Team(), piece_.count));
  PlayFootStep();
  // Asked at every step and not just the last, so a tile can also be triggered in passing.
  if (const auto tile = PowerTileLeft(Team(), piece_.count)) OnPowerUpTileEnter(Team(), *tile);
}

// Ends both a walk and the way out of the base, so kills announced online are shown after either.
// The list is emptied as it is handed over, so that the next stop does not show them again.
// Grouping waits until now, and squares merely passed are left as they are.
void TokenScript::StopRun() {
  ControlManager& match = Match();
  view_.myAnim->CrossFade("Idle2", 0.1f);
  if (match.setup.online() && !announced_victims_.empty())
    match.kills.StartCameraAnim(*this, std::exchange(announced_victims_, {}));
  CheckGrouping(*this);
  match.tutorial.TokenStopped(*this);
}

void TokenScript::Arrive() {
  ControlManager& match = Match();
  // The walk repeats until cancelled and would otherwise arrive again at the next tick.
  walk_.Cancel();
  StopRun();
  if (piece_.count == kHomeCount) return ArriveHome();
  InSafeZone = IsSafeSquare(piece_.square());
  // Online, StopRun has already shown the announced kills, and turns come from the server.
  if (match.setup.online()) return;

  std::vector<Ref<TokenScript>> victims;
  // Victims are given as indexes into Pieces(), so that list and AllTokens() must keep the same
  // order.
  for (const int index : Victims(match.Pieces(), piece_)) victims.push_back(match.AllTokens()[index]);
  if (!victims.empty()) match.kills.StartCameraAnim(*this, victims);
  if (!match.runs_itself()) return;

  // One extra turn at most: a kill made with a six takes this branch and skips the next. The wait
  // leaves time for the kill to be shown.
  if (!victims.empty()) {
    After(kExtraTurnAfterKill, [this] { Match().turns.GiveTurn(Team()); });
  } else if (match.dice.DiceNumber == kSix) {
    match.turns.GiveTurn(Team());
  } else {
    match.turns.DecideTurn();
  }
}

void TokenScript::ArriveHome() {
  ControlManager& match = Match();
  piece_.state = TokenState::FinalState;
  SetShielded(false);
  // Has to come before the check below, because the colour's last token ends the match here and no
  // further turn is due. An earlier one earns its colour another turn.
  match.turns.UpdateFinalState(Team());
  OnTokenFinalPos(*this);
  if (match.runs_itself() && !match.turns.finalGameoverState) match.turns.GiveTurn(Team());
}

void TokenScript::PlayFootStep() const { AudioManager::Instance()->PlayInSeriesSound(kFootsteps[Team()]); }

void TokenScript::RespawnAnimation() const {
  const Vec3 place = node().WorldPosition();
  Match().respawnHealth().SetActive(false).SetWorldPosition({place.x, 1, place.z}).SetActive(true);
  if (!Match().in_tutorial()) ReportPowerUpUse(Team(), "Respawn");
}

void TokenScript::StartCameraAnimOnline(TokenScript& victim) {
  // A victim announced twice is noted once. Nothing is shown until StopRun.
  if (std::ranges::find(announced_victims_, Ref<TokenScript>(victim)) == announced_victims_.end())
    announced_victims_.emplace_back(victim);
}

// The rules have the token back in its base at once, but its node stays on the square for the
// animation: half a second until the fall, then 2.5 more until it returns. Anything that asks
// where the token is must therefore ask the piece.
void TokenScript::Die() {
  piece_.state = TokenState::InitState;
  piece_.count = lastCount_ = 0;
  InSafeZone = false;
  SetShielded(false);
  DisablePowerTake();
  body_->StandAlone(0.2f);
  After(0.5f, [this] { DieDelay(); });
}

void TokenScript::DieDelay() {
  view_.myAnim->CrossFade("Die", 0.2f);
  AudioManager::Instance()->PlayDeathSound(TeamNumber(Team()));
  After(2.5f, [this] {
    if (piece_.in_base()) ReturnToBase();  // Unless it has been let out again in the meantime.
  });
}

void TokenScript::ReturnToBase() {
  body_->JumpTo(initPos_);
  body_->FaceBoard();
  view_.myAnim->CrossFade("Idle1", 0.2f);
}

void TokenScript::ForcePositionChange(int position) {
  // Checked before anything changes, so a bad position leaves the token and its walk untouched.
  if (position != wire::match::kInBase && (position < 0 || position > kHomeCount))
    throw std::out_of_range("there is no such place");
  walk_.Cancel();
  ForgetAnnouncedKills();
  // Needs the old count, so it stands before Place; the new square is arranged afterwards.
  NotifyDeparture(*this);
  if (position == wire::match::kInBase) {
    Place(TokenState::InitState, 0);
  } else {
    InSafeZone = IsSafeSquare(RingSquare(Team(), position)) || position >= kSafeInColumn;
    const TokenState state = position == kHomeCount         ? TokenState::FinalState
                             : position < kFirstColumnCount ? TokenState::NormalState
                                                            : TokenState::SafeState;
    Place(state, position);
  }
  CheckGrouping(*this);
}

void TokenScript::Place(TokenState state, int count) {
  piece_.state = state;
  // Both counts are set together, so no part of an earlier move is left to walk.
  piece_.count = lastCount_ = count;
  // Clears the group offset first, or JumpTo would put the token beside its square.
  body_->StandAlone(0);
  if (piece_.in_base()) {
    InSafeZone = false;
    SetShielded(false);
    ReturnToBase();
  } else {
    body_->JumpTo(PositionOfCount(Team(), count));
    // Looks towards the next square. At home, 38, the next would be 39 and is held at 38, which is
    // the token's own place, so Face leaves its direction alone.
    body_->Face(PositionOfCount(Team(), std::min(count + 1, kHomeCount)));
    view_.myAnim->CrossFade("Idle2", 0);
  }
  const Vec3 target = body_->target();
  Log::Debug("{} is placed at ({}, {}, {})", node().name(), target.x, target.y, target.z);
  if (count == kHomeCount) {
    SetShielded(false);
    SetActive(false);
  }
}

void TokenScript::SetCountTT(int count, Vec3 target) {
  piece_.count = lastCount_ = count;
  body_->SetTarget(target);
}

Tokens TokenScript::Snapshot() const {
  Tokens saved{.Team = TeamNumber(Team()),
               .TeamPos = teamPos_,
               .MyFirstCount = TokenFirstStep(Team()),
               .currCount = piece_.count,
               .LastCount = lastCount_,
               .tokenstate = piece_.state,
               .poweract = poweract_ != PowerAction::kNone,
               .poweractcount = static_cast<int>(poweract_),
               .immune = piece_.shielded,
               .immunetimer = piece_.shielded ? 1.f : 0.f,
               .shieldrounds = shieldrounds_,
               .InSafeZone = InSafeZone,
               .isFrozen = piece_.frozen};
  saved.target.FromVector3(body_->target());
  saved.InitPos.FromVector3(initPos_);
  return saved;
}

void TokenScript::ForcePositionChangeOnRejoinGame(const Tokens& saved) {
  InSafeZone = saved.InSafeZone;
  shieldrounds_ = saved.shieldrounds;
  // Goes before Place, which takes the shield off again if the token is in its base or at home.
  SetShielded(saved.immune);
  Place(saved.tokenstate, saved.currCount);
  if (saved.isFrozen && piece_.on_board()) FreezeMe();
}

void TokenScript::ActivatePower() {
  if (poweract_ == PowerAction::kShield) ImmuneMe();
  if (poweract_ == PowerAction::kFreeze) FreezeMe();
  if (poweract_ == PowerAction::kThaw) UnfreezeMe();
}

void TokenScript::ImmuneMe() {
  SetShielded(true);
  // A second shield on a shielded token starts the count afresh.
  shieldrounds_ = 0;
  Match().arrows.HideArrowMarkers();
  if (Team() == Match().setup.myTeam) GameManager::Instance()->ReportDailyTask(DailyTaskType::UseShiledPowerUp);
  ReportPowerUpUse(Team(), "Shield");
}

// With a limit of 3, a shield survives the first two counted rounds and comes off at the third.
// Hand-outs that do not count leave it unchanged.
void TokenScript::AgeShield(bool round_counts) {
  if (piece_.shielded && round_counts) ++shieldrounds_;
  Log::Debug("Tamrik {} ::: {} / {}", piece_.shielded, shieldrounds_, maxShieldCounter);
  if (shieldrounds_ >= maxShieldCounter) SetShielded(false);
}

void TokenScript::SyncShieldRounds(int rounds, float most) {
  shieldrounds_ = rounds;
  // Goes by the limit sent with the rounds, not by maxShieldCounter.
  if (piece_.shielded && most <= static_cast<float>(rounds)) SetShielded(false);
}

// Sets the rule and its display together. Changing the piece alone would leave the shield on show.
void TokenScript::SetShielded(bool shielded) {
  piece_.shielded = shielded;
  view_.shield->SetActive(shielded);
}

void TokenScript::FreezeMe() {
  piece_.frozen = true;
  // Freezing a token whose effect is still there keeps that effect instead of adding a second.
  if (!activeFreezeEffect_) activeFreezeEffect_ = MatchPowerUps::Current()->FreezeEffectPrefab()(node());
  // Two fades at once would both write the ice factor, so the one under way is ended first.
  ice_fade_.Cancel();
  ice_fade_ = Run(FreezeEffect(true));
  Match().arrows.HideArrowMarkers();
  Log::Debug("[FreezeToken] {} (Team {}) is now frozen.", node().name(), TeamNumber(Team()));
}

void TokenScript::UnfreezeMe() {
  piece_.frozen = false;
  ice_fade_.Cancel();
  ice_fade_ = Run(FreezeEffect(false));
  Log::Debug("[FreezeToken] {} (Team {}) has been unfrozen.", node().name(), TeamNumber(Team()));
}

Routine TokenScript::FreezeEffect(bool show) {
  view_.myAnim->SetSpeed(show ? 0 : 1);
  // Takes one second. Halfway through, the factor is 0.4 in both directions: 0.8 × 0.5 on the way
  // up and 0.8 × (1 − 0.5) on the way down.
  co_await Over(1, [&](float t) { view_.figure->material().SetFloat("_IceFactor", kIced * (show ? t : 1 - t)); });
  // Removed only when a thaw has run to its end, so freezing again within that second keeps it.
  if (!show && activeFreezeEffect_) activeFreezeEffect_->Destroy();
}

int TokenScript::ReturnMyPriority() const {
  return MoveEvaluation(Match().Pieces(), piece_, Match().dice.DiceNumber).ReturnMyPriority();
}

bool TokenScript::returnIfSomeoneCanKillMe() const {
  return MoveEvaluation(Match().Pieces(), piece_, 0).returnIfSomeoneCanKillMe();
}

}  // namespace kestrune
