/*
 * Flies the missile in fixed steps from launch to hit. LaunchMissile sets the state and raises go,
 * FixedUpdate moves the node along the arc while go is set, and Hit kills, switches the effects
 * over and lowers go. Where the match runs itself, Hit also has the next turn decided after a
 * short delay.
 */
#include "game/powerups/homing_missile.h"

#include "game/audio/audio_manager.h"
#include "game/match/control_manager.h"
#include "game/powerups/power_up_script.h"
#include "game/records/game_manager.h"

namespace kestrune {
namespace {

constexpr Seconds kDuration = 3, kNextTurnDelay = 0.3f;
constexpr float kHeight = 5, kHitDistance = 0.2f;

}  // namespace

void HomingMissile::LaunchMissile(Vec3 initPos, TokenScript& missile_target, Rgba col) {
  Log::Debug("Init pos ({}, {}, {})", initPos.x, initPos.y, initPos.z);
  node().SetWorldPosition(initPos + kUp * 2.f);
  view_.body->SetEnabled(true);
  view_.trail->SetColour(col);
  view_.trail->Play();
  start_ = initPos;
  target_ = missile_target;
  elapsed_ = 0;
  go = true;
  PowerUpScript::Instance()->older.missilelaunching = false;
  if (GameManager::Instance()->settingsdata.Sound > 0) view_.audio->Play();
  missile_target.DisableTakeTurn();
}

void HomingMissile::FixedUpdate() {
  if (!go) return;
  const Vec3 goal = target_->node().WorldPosition();
  const float share = EaseInQuad(Clamp01(elapsed_ / kDuration));
  // The lift is a parabola on top of the straight line, 0 at both ends and kHeight at share 0.5 (4
  // * 5 * 0.5 * 0.5 = 5). After 1.5 s the eased share is 0.25 and the lift 3.75.
  const Vec3 place = Lerp(start_, goal, share) + kUp * (4 * kHeight * share * (1 - share));
  // There is no direction to a point where the node already stands, so a step of almost no length
  // is skipped.
  if (glm::distance(place, node().WorldPosition()) > 1e-5f) node().LookAt(place).SetWorldPosition(place);
  elapsed_ += Time::kFixedStep;
  // The clamp brings share to exactly 1 after three seconds, so the hit comes even if the distance
  // test has not passed.
  if (share == 1 || glm::distance(place, goal) <= kHitDistance) Hit();
}

void HomingMissile::Hit() {
  ControlManager& match = Match();
  const Piece struck = target_->piece();  // A copy, since dying sends it back to count 0.
  for (const Ref<TokenScript>& token : match.AllTokens()) {
    const Piece& piece = token->piece();
    if (!piece.on_board() || piece.colour != struck.colour || piece.count != struck.count) continue;
    token->Die();
    if (piece.frozen) token->UnfreezeMe();
  }
  view_.deathParticle->SetActive(false).SetWorldPosition(target_->node().WorldPosition()).SetActive(true);
  view_.body->SetEnabled(false);
  view_.trail->Stop();
  view_.audio->Stop();
  AudioManager::Instance()->PlaySound(AudioManager::NukeSounds, AudioManager::NukeHit);
  go = false;

  // Empty if a turn skip cleared it during the flight, hence the 0.
  const auto launcher = PowerUpScript::Instance()->older.messileTeam;
  Log::Debug("Orsolt desabling nuke {}", launcher ? TeamNumber(*launcher) : 0);
  if (match.runs_itself()) After(kNextTurnDelay, [] { Match().turns.DecideTurn(); });
  if (match.in_tutorial()) onhit = true;
}

}  // namespace kestrune
