// The joints that all four characters share, and the poses they can strike. A figure faces +z, with its weapon in its
// right hand, at +x.
#pragma once

#include <array>
#include <span>

#include "engine/world/animator.h"

namespace kestrune::figures {

// Parents come before their children. A face holds every expression; those not in use are shrunk into the head.
enum Joint {
  kRoot,
  kRightLeg,
  kLeftLeg,
  kTorso,
  kCape,
  kRightArm,
  kLeftArm,
  kWeapon,
  kHead,
  kTassel,  // Whatever swings from the top of the head: a plume, a braid, the tip of a hat.
  kOpenEyes,
  kShutEyes,
  kCrossedEyes,
  kSmile,
  kShout,
  kStars,
  kJointCount,
};

struct Bone {
  Joint parent;  // The root is its own.
  Vec3 pivot;    // In the figure's space.
};

inline constexpr Vec3 kHip{0.058f, 0.13f, 0};
inline constexpr Vec3 kShoulder{0.095f, 0.285f, 0};
inline constexpr Vec3 kHand{0.2f, 0.19f, 0.03f};
inline constexpr Vec3 kHeadCentre{0, 0.47f, 0};

inline constexpr std::array<Bone, kJointCount> kBones{{
    {kRoot, {0, 0.33f, 0}},
    {kRoot, kHip},
    {kRoot, {-kHip.x, kHip.y, 0}},
    {kRoot, {0, kHip.y, 0}},
    {kTorso, {0, 0.32f, -0.06f}},
    {kTorso, kShoulder},
    {kTorso, {-kShoulder.x, kShoulder.y, 0}},
    {kTorso, kHand},
    {kTorso, {0, 0.34f, 0}},
    {kHead, {0, 0.65f, -0.08f}},
    {kHead, kHeadCentre},
    {kHead, kHeadCentre},
    {kHead, kHeadCentre},
    {kHead, kHeadCentre},
    {kHead, kHeadCentre},
    {kHead, kHeadCentre},
}};

// Turns are as for Euler: +x tips what stands forwards and swings what hangs backwards, +y turns to the right, and +z
// swings what hangs to the right.
struct Pose {
  Vec3 shift{0};
  Vec3 tumble{0};
  float stretch = 0;  // Below 0 it is a squash.
  Vec3 torso{0};
  Vec3 head{0};
  Vec3 right_arm{0};
  Vec3 weapon{0};  // From upright, against the torso, however the arm is turned.
  Vec3 left_arm{0};
  Vec2 legs{0};  // The right and the left, about x.
  float cape = 0;
  Vec3 tassel{0};
  Joint eyes = kOpenEyes;
  Joint mouth = kSmile;
  float stars = 0;  // How far they have gone round a dazed head; there are none at 0.
};

// It wears the face of `to`.
Pose Between(const Pose& from, const Pose& to, float t);

void Strike(const Pose& pose, std::span<JointPose> joints);

}  // namespace kestrune::figures
