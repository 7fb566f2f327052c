/*
 * Computes a token's place each frame as a point on the way to its target plus an offset for its
 * place in a group. Because the two are kept apart, a token can be moved aside or back without
 * disturbing its glide.
 */
#include "game/match/token_body.h"

#include <cmath>

#include "game/match/board_layout.h"

namespace kestrune {
namespace {

constexpr float kGroupRadius = 0.2f, kGroupHeight = 1.374f, kGroupScale = 0.8f;
constexpr Seconds kShrinkTime = 0.2f;
constexpr float kLeastSquaredDistance = 0.001f;

}  // namespace

void TokenBody::SetTarget(Vec3 target) {
  Face(target);
  // Glide adds the offset again, so it is taken out here. A new target in mid-glide starts from
  // where the token is now.
  currPos_ = node_.position() - groupOffset_;
  timestarted_ = Time::Now();
  target_ = target;
  settled_ = false;
}

void TokenBody::JumpTo(Vec3 target) {
  // With both ends equal, a glide still under way cannot pull the token back.
  target_ = currPos_ = target;
  node_.SetPosition(target + groupOffset_);
}

void TokenBody::Face(Vec3 point) {
  // Height is dropped so that the token never tilts. A point almost at its own place gives no
  // direction, and the token keeps facing as before.
  const Vec3 way = (point - node_.position()) * Vec3(1, 0, 1);
  if (glm::dot(way, way) > kLeastSquaredDistance) node_.SetRotation(LookRotation(way));
}

void TokenBody::Glide() {
  if (settled_) return;
  const float share = Clamp01(static_cast<float>(Time::Now() - timestarted_) / kGlideTime);
  node_.SetPosition(Lerp(currPos_, target_, share) + groupOffset_);
  settled_ = share == 1;
}

void TokenBody::StandInGroup(int place, int count) {
  // The second of four has place 1 and a quarter turn, which puts it 0.2 along z and 0 along x.
  const float angle = 2 * kPi * static_cast<float>(place) / static_cast<float>(count);
  groupOffset_ = {kGroupRadius * std::cos(angle), kGroupHeight - kBoardTop, kGroupRadius * std::sin(angle)};
  // Lets Glide run once more, or a token already at rest would not take up the new offset.
  settled_ = false;
}

void TokenBody::Shrink() {
  node_.CancelTweens();
  node_.ScaleTo(kGroupScale, kShrinkTime).Eased(EaseOutQuad);
}

void TokenBody::StandAlone(Seconds growing_time) {
  groupOffset_ = Vec3(0);
  settled_ = false;
  node_.CancelTweens();
  node_.ScaleTo(kTokenScale, growing_time).Eased(EaseOutBack);
}

}  // namespace kestrune
