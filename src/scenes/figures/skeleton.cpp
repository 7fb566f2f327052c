/*
 * Turns a Pose, a handful of angles and amounts, into a transform for each joint. Between mixes
 * two poses into a third, and Strike spreads a pose over the joints.
 */
#include "scenes/figures/skeleton.h"

#include <cmath>

namespace kestrune::figures {

Pose Between(const Pose& from, const Pose& to, float t) {
  // Starting from `to` means that what isn't blended below, the eyes and mouth, switches at once,
  // even at t = 0.
  Pose pose = to;
  const auto blend = [&](auto... parts) { ((pose.*parts = Lerp(from.*parts, to.*parts, t)), ...); };
  blend(&Pose::shift, &Pose::tumble, &Pose::stretch, &Pose::torso, &Pose::head, &Pose::right_arm, &Pose::weapon,
        &Pose::left_arm, &Pose::legs, &Pose::cape, &Pose::tassel, &Pose::stars);
  return pose;
}

// Expects default joints: a feature hidden by an earlier call isn't shown again here.
void Strike(const Pose& pose, std::span<JointPose> joints) {
  constexpr Vec3 kHidden{0.01f};
  constexpr Vec3 kArm = kHand - kShoulder;

  // Stretching keeps the volume, and the feet on the ground. Whole somersaults are dropped, or a blend would undo them.
  const float height = 1 + pose.stretch, girth = 1 / std::sqrt(height);
  // A stretch of 0.08 gives a height of 1.08 and a girth of about 0.96. A tumble of 400 degrees
  // becomes 40.
  joints[kRoot] = {.offset = pose.shift + kBones[kRoot].pivot * pose.stretch,
                   .turn = pose.tumble - 360.f * glm::round(pose.tumble / 360.f),
                   .scale = {girth, height, girth}};
  joints[kRightLeg].turn.x = pose.legs.x;
  joints[kLeftLeg].turn.x = pose.legs.y;
  joints[kTorso].turn = pose.torso;
  joints[kCape].turn.x = pose.cape;
  joints[kRightArm].turn = pose.right_arm;
  joints[kLeftArm].turn = pose.left_arm;
  // The weapon is moved by as much as the arm's turn moves the hand, but keeps a turn of its own.
  joints[kWeapon] = {.offset = Euler(pose.right_arm) * kArm - kArm, .turn = pose.weapon};
  joints[kHead].turn = pose.head;
  joints[kTassel].turn = pose.tassel;
  for (const Joint feature : {kOpenEyes, kShutEyes, kCrossedEyes, kSmile, kShout}) {
    if (feature != pose.eyes && feature != pose.mouth) joints[feature].scale = kHidden;
  }
  joints[kStars] = {.turn = {0, 0, pose.stars}, .scale = pose.stars > 0 ? Vec3(1) : kHidden};
}

}  // namespace kestrune::figures
