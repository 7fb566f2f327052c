/*
 * Plays a kill as a fixed timetable. StartCameraAnim places the victims and the camera at once,
 * then schedules Strike, Slash and ResetCamera after 1, 1.7 and 4.3 seconds, and for the local
 * colour the experience after 5.3. The earnings are booked in Strike, and only offline.
 */
#include "game/match/kill_sequence.h"

#include "game/audio/audio_manager.h"
#include "game/match/board_layout.h"
#include "game/match/control_manager.h"

namespace kestrune {
namespace {

// From the moment the killer stops.
constexpr Seconds kStrikeTime = 1, kBlowTime = 1.7f, kCutBackTime = 4.3f, kExperienceTime = 5.3f;

constexpr Vec3 kCameraOffset{1.5f, 1, -1.5f};
constexpr Vec3 kChest{0, 0.4f, 0};
constexpr float kHitEffectHeight = 1.1f;

}  // namespace

// The view is kept by reference, so the caller's View must outlive this object.
KillSequence::KillSequence(ControlManager& match, const View& view)
    : Owner(PartOf{match}), match_(match), view_(view) {}

void KillSequence::StartCameraAnim(TokenScript& killer, std::vector<Ref<TokenScript>> victims) {
  // Taken before PrepareDie moves the victim, and at() throws when there is no victim.
  const Vec3 enemyPosition = victims.at(0)->node().WorldPosition();
  for (const Ref<TokenScript>& victim : victims) PrepareDie(*victim, killer);
  killer.body().Face(victims[0]->body().target());
  TokenScript::OnTokenKill(killer);
  // From here until ResetCamera, iskilling() is true.
  view_.cutSceneCam->node()
      .SetWorldPosition(enemyPosition + kCameraOffset)
      .LookAt(enemyPosition + kChest)
      .SetActive(true);

  // The steps run long after this call has returned, so they capture a Ref by value; capturing the
  // parameter itself would copy the token.
  const Ref<TokenScript> striker = killer;
  After(kStrikeTime, [=, this] { Strike(*striker, victims); });
  After(kBlowTime, [=, this] { Slash(*striker); });
  After(kCutBackTime, [=, this] { ResetCamera(*striker); });
  if (killer.Team() != match_.setup.myTeam) return;
  After(kExperienceTime,
        [=] { TokenScript::OnTokenKillXPAnim(striker->node().WorldPosition(), std::to_string(kKillExperience)); });
}

void KillSequence::PrepareDie(TokenScript& victim, const TokenScript& killer) {
  const int square = victim.piece().square();
  // Halfway to the next square. The remainder wraps the ring: from square kRingSquares - 1 the
  // next one is 0.
  victim.body().JumpTo(Lerp(ReturnposUsingCount(square), ReturnposUsingCount((square + 1) % kRingSquares), 0.5f));
  victim.body().Face(killer.node().position());
}

void KillSequence::Strike(TokenScript& killer, const std::vector<Ref<TokenScript>>& victims) {
  for (const Ref<TokenScript>& victim : victims) {
    victim->Die();
    if (victim->piece().frozen) victim->UnfreezeMe();
    // Online, a kill is counted when the server announces it.
    if (killer.Team() != match_.setup.myTeam || match_.setup.online()) continue;
    // Per victim: two victims of one strike earn 20 and count as two kills.
    match_.EarnExperience(kKillExperience);
    match_.CountKill();
  }
  killer.view().myAnim->CrossFade("Attack1", 0.05f);
  AudioManager::Instance()->PlayAttackSound(TeamNumber(killer.Team()));
}

void KillSequence::Slash(const TokenScript& killer) const {
  const Vec3 place = killer.node().WorldPosition();
  Node& effect = *view_.hitEffects[killer.Team()];
  // Off before it moves and on again after, so that an effect still active from an earlier kill is
  // activated anew.
  effect.SetActive(false).SetWorldPosition({place.x, kHitEffectHeight, place.z});
  effect.SetWorldRotation(killer.node().WorldRotation()).SetActive(true);
}

void KillSequence::ResetCamera(TokenScript& killer) {
  view_.cutSceneCam->SetActive(false);
  killer.view().myAnim->CrossFade("Idle2", 0.05f);
  match_.tutorial.OnAnyTokenKillDone();
}

}  // namespace kestrune
