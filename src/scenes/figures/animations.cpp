/*
 * Turns poses into the animation states of a figure. Loops compute their pose from how far round
 * they are, while performances blend between timed keys; Loop and Performance wrap either kind in
 * a function that fills in the joints for a given time. That function first strikes the pose and
 * then lets the footing correct the joints, an order that matters because Keep works on what
 * Strike has just written. One Footing, made from the character's mesh, is shared by the states
 * and kept alive by them.
 */
#include "scenes/figures/animations.h"

#include <cmath>

#include "engine/ease.h"
#include "scenes/figures/footing.h"

namespace kestrune::figures {
namespace {

constexpr Seconds kRelaxedLoop = 7, kAlertLoop = 5, kFloatLoop = 2;
constexpr Seconds kRunLoop = 0.6f;  // Two squares, with a bound for each.
// When the blow lands in Attack and when the victim feels it in Death, each on its own clock. For
// the two to meet, the death has to start 0.5 seconds after the attack.
constexpr Seconds kBlowLands = 0.7f, kBlowArrives = 0.2f;

// Loops. Each takes how far round it is, from 0 to 1.

float Wave(float lap, float cycles, float lag = 0) { return std::sin(2 * kPi * (lap * cycles - lag)); }

// Rises from 0 to 1, stays a while, and is back at 0 by `to`.
float Spell(float lap, float from, float to) {
  constexpr float kRamp = 0.05f;
  // The nearer end decides. From 0.62 to 0.8, it is full between 0.67 and 0.75. A spell shorter
  // than two ramps would never reach 1.
  return SmoothStep(Clamp01(std::min(lap - from, to - lap) / kRamp));
}

Joint Blinking(float lap) { return std::fmod(lap, 0.5f) > 0.475f ? kShutEyes : kOpenEyes; }

// Breathes, sways, and now and then has a good stretch.
Pose Relaxed(float lap) {
  // The yawn drives the whole stretch. Eyes and mouth are switched, not blended, so they change as
  // it passes one half, at laps 0.645 and 0.775.
  const float breath = Wave(lap, 3), sway = Wave(lap, 2), yawn = Spell(lap, 0.62f, 0.8f);
  return {.stretch = 0.02f * breath + 0.06f * yawn,
          .torso = {-6 * yawn, 0, 3 * sway},
          .head = {-7 - 10 * yawn, 16 * Wave(lap, 1), 4 * Wave(lap, 2, 0.12f)},
          .right_arm = {0, 0, 3 * breath + 50 * yawn},
          .weapon = {4 * sway, 0, -6 - 14 * yawn},
          .left_arm = {0, 0, -3 * breath - 65 * yawn},
          .cape = 3 * Wave(lap, 3, 0.2f),
          .tassel = {0, 0, 6 * Wave(lap, 2, 0.25f)},
          .eyes = yawn > 0.5f ? kShutEyes : Blinking(lap),
          .mouth = yawn > 0.5f ? kShout : kSmile};
}

// Bobs on its toes with its guard up, and looks over each shoulder.
Pose Alert(float lap) {
  // The late bob trails the body by 0.18 of a cycle, so that head, arms and cape seem to be
  // dragged along. Attack and Death start from this pose at lap 0, so a change here also changes
  // them.
  const float bob = Wave(lap, 6), late_bob = Wave(lap, 6, 0.18f);
  const float glance = Spell(lap, 0.15f, 0.35f) - Spell(lap, 0.6f, 0.8f);
  return {.stretch = 0.035f * bob,
          .torso = {2, 10 * glance, 0},
          .head = {-10 + 2.5f * late_bob, 26 * glance, 0},
          .right_arm = {-25 + 6 * late_bob, 0, 12},
          .weapon = {6 + 4 * late_bob, 0, -6},
          .left_arm = {-22 + 6 * late_bob, 0, -8},
          .legs = {8, -10},
          .cape = 6 + 5 * late_bob,
          .tassel = {6 * Wave(lap, 6, 0.3f), 0, 0},
          .eyes = Blinking(lap)};
}

Pose Running(float lap) {
  // The absolute value peaks twice a lap, once for each leg in front, and gives the two bounds.
  // Between them, with the legs together, the body is squashed by 0.12; at the top it is stretched
  // by 0.08. `flap` runs at two cycles to match.
  const float stride = Wave(lap, 1), air = std::abs(stride), flap = Wave(lap, 2, 0.4f);
  return {.shift = {0, 0.13f * air, 0},
          .tumble = {9, 0, 4 * stride},
          .stretch = 0.2f * air - 0.12f,
          .torso = {4, 14 * stride, 0},
          .head = {-16 + 4 * flap, -10 * stride, 0},
          .right_arm = {-15 + 45 * stride, 0, 18},
          .weapon = {5 + 16 * stride, 0, -8},
          .left_arm = {-15 - 45 * stride, 0, -18},
          .legs = {-60 * stride, 60 * stride},
          .cape = 36 + 16 * flap,
          .tassel = {10 + 14 * flap, 0, 8 * stride}};
}

Pose Floating(float lap) {
  const float flutter = 14 * Wave(lap, 2), paddle = 18 * Wave(lap, 2, 0.25f);
  // One full turn a lap, so the end of the loop looks the same as its start.
  return {.shift = {0, 0.03f * Wave(lap, 1), 0},
          .tumble = {-8, 360 * lap, 0},
          .stretch = 0.05f,
          .head = {-20, 0, 7 * Wave(lap, 1)},
          .right_arm = {0, 0, 55 + flutter},
          .weapon = {0, 0, -30 + flutter / 2},
          .left_arm = {0, 0, -55 - flutter},
          .legs = {20 + paddle, 20 - paddle},
          .cape = 25 + flutter,
          .tassel = {paddle / 2, 0, 0},
          .eyes = kShutEyes,
          .mouth = kShout};
}

using SharedFooting = std::shared_ptr<const Footing>;

AnimationState Loop(std::string name, Seconds duration, Pose (*pose)(float), SharedFooting footing, float phase = 0) {
  return {.name = std::move(name),
          .duration = duration,
          .loops = true,
          .pose = [=](Seconds time, std::span<JointPose> joints) {
            // A phase of 0.25 starts the 7-second idle 1.75 seconds in. The phase must not be
            // negative, because fmod would then return a negative lap.
            Strike(pose(std::fmod(time / duration + phase, 1.f)), joints);
            footing->Keep(joints);
          }};
}

// Performances, which go from key to key and stay at the last.

struct Key {
  // From the start of the performance. Keys must be in rising order with no two times alike, as
  // Performance searches by time and divides by the gap between neighbours.
  Seconds time;
  Pose pose;
  // Shapes the way from the key before to this one, so that of the first key is never used.
  Easing arrival = SmoothStep;
};

Pose Shifted(Pose pose, float up, float forward) {
  pose.shift += Vec3(0, up, forward);
  return pose;
}

// Adds to the angle without wrapping it. After a full turn the later keys must keep that turn, or
// the figure would spin back.
Pose Spun(Pose pose, float turns) {
  pose.tumble.y += 360 * turns;
  return pose;
}

Pose Shouting(Pose pose) {
  pose.mouth = kShout;
  return pose;
}

// The victim stands almost nose to nose, so the attacker hops back to make room for the swing. It cheers
// with a pirouette, so that its face is seen wherever the camera is.
std::vector<Key> Attack(const Character& character) {
  // Both are behind the starting point: it retreats by 0.3, and even the lunge ends 0.08 short of
  // where it stood.
  constexpr float kBack = -0.3f, kLunge = -0.08f;
  const Pose rest = Alert(0), blow = Shouting(character.blow);
  const Pose crouch{
      .stretch = -0.16f, .torso = {10, 0, 0}, .right_arm = {15, 0, 0}, .weapon = {15, 0, -8}, .left_arm = {15, 0, 0}};
  const Pose cheer{.stretch = 0.1f,
                   .head = {-16, 0, 0},
                   .right_arm = {-20, 0, 80},
                   .weapon = {-5, 0, -14},
                   .left_arm = {-20, 0, -80},
                   .legs = {30, -25},
                   .cape = 35,
                   .tassel = {18, 0, 0},
                   .eyes = kShutEyes,
                   .mouth = kShout};
  const Pose landing = Between(crouch, cheer, 0.3f);
  // The 1.1 draws the weapon slightly past the wind-up while the body waits, so the strike itself
  // takes only 0.11 seconds. The 1.12 then carries it beyond the blow before it settles. In the
  // cheer, the first jump makes the whole turn, half of it by the top and the rest by the landing;
  // the second goes straight up. The last key is the first pose plus one full turn, so it ends in
  // the stance it began with.
  return {{0, rest},
          {0.1f, crouch},
          {0.24f, Shifted(Between(rest, character.wind_up, 0.5f), 0.1f, kBack * 0.6f), EaseOutQuad},
          {0.36f, Shifted(Between(rest, character.wind_up, 0.9f), 0, kBack), EaseInQuad},
          {kBlowLands - 0.11f, Shifted(Between(rest, character.wind_up, 1.1f), 0, kBack), EaseOutQuad},
          {kBlowLands, Shifted(blow, 0, kLunge), EaseInQuad},
          {kBlowLands + 0.1f, Shifted(Between(character.wind_up, blow, 1.12f), 0, kLunge + 0.03f), EaseOutQuad},
          {1.15f, Shifted(blow, 0, kLunge)},
          {1.45f, crouch},
          {1.67f, Spun(Shifted(cheer, 0.18f, 0), 0.5f), EaseOutQuad},
          {1.87f, Spun(landing, 1), EaseInQuad},
          {2.07f, Spun(Shifted(cheer, 0.12f, 0), 1), EaseOutQuad},
          {2.25f, Spun(landing, 1), EaseInQuad},
          {2.6f, Spun(rest, 1)}};
}

// A flinch, a backward somersault, a bounce, and stars.
std::vector<Key> Death(const Footing& footing) {
  // One whole turn backwards and 80 degrees more, which leaves it almost flat.
  constexpr float kOnItsBack = -440;
  constexpr float kThrown = -0.28f;  // Any further, and it would land outside the close-up.
  const Pose flinch{.shift = {0, 0, -0.04f},
                    .stretch = -0.1f,
                    .torso = {-12, 0, 0},
                    .right_arm = {-60, 0, 20},
                    .left_arm = {-70, 0, 0},
                    .mouth = kShout};
  // `kick` flings arms, legs, weapon and cape together; at 0 they lie still. `stars` is the angle
  // the stars have gone round.
  const auto sprawled = [](float tumble, float kick, float stars = 0) {
    return Pose{.tumble = {tumble, 0, 0},
                .head = {6, 0, 0},
                .right_arm = {-kick, 0, 45},
                .weapon = {kick / 2 - 15, 0, -45},
                .left_arm = {-kick, 0, -45},
                .legs = {-kick - 12, -kick},
                .cape = kick / 2 - 22,
                .tassel = {kick / 3, 0, 20},
                .eyes = kCrossedEyes,
                .mouth = kShout,
                .stars = stars};
  };
  // Lying on its back, each character rests on whatever of it reaches lowest: a hat, a cape, a braid.
  const float ground = -footing.Lowest(sprawled(kOnItsBack, 0));
  // Easing out towards the high points and in towards the landings makes it look thrown and
  // falling. It comes down at 0.78, bounces by 0.1, and is down for good at 1.06. The tumble
  // overshoots by 18 degrees in the bounce and then rolls back. Over the last 1.25 seconds the
  // stars go from 90 to 540 degrees, one round a second.
  return {{0, Alert(0)},
          {kBlowArrives, flinch},
          {kBlowArrives + 0.06f, Shifted(sprawled(-35, 70), 0.06f, -0.1f), EaseLinear},
          {0.52f, Shifted(sprawled(-240, 40), 0.26f, -0.18f), EaseOutQuad},
          {0.78f, Shifted(sprawled(kOnItsBack, 20), ground, kThrown + 0.06f), EaseInQuad},
          {0.92f, Shifted(sprawled(kOnItsBack - 18, 70), ground + 0.1f, kThrown + 0.03f), EaseOutQuad},
          {1.06f, Shifted(sprawled(kOnItsBack - 8, 80), ground, kThrown), EaseInQuad},
          {1.35f, Shifted(sprawled(kOnItsBack, 0, 90), ground, kThrown), EaseInQuad},
          {2.6f, Shifted(sprawled(kOnItsBack, 0, 540), ground, kThrown), EaseLinear}};
}

AnimationState Performance(std::string name, std::vector<Key> keys, SharedFooting footing) {
  // Read before `keys` is moved into the lambda below. There must be at least two keys.
  const Seconds duration = keys.back().time;
  return {.name = std::move(name),
          .duration = duration,
          .pose = [keys = std::move(keys), footing = std::move(footing)](Seconds time, std::span<JointPose> joints) {
            // Finds the key being approached. The first is left out so that there is one before
            // it, and the last so that a later time still ends up there. In the attack, 0.3 falls
            // between 0.24 and 0.36: halfway, which EaseInQuad makes 0.25. Past the end, Clamp01
            // holds the final pose.
            const auto to = std::ranges::lower_bound(keys.begin() + 1, keys.end() - 1, time, {}, &Key::time);
            const Key& from = *std::prev(to);
            Strike(Between(from.pose, to->pose, to->arrival(Clamp01((time - from.time) / (to->time - from.time)))),
                   joints);
            footing->Keep(joints);
          }};
}

}  // namespace

// Only the idles take the phase; the run and the float start at the beginning of their loops.
AnimationStates Animations(const Character& character, float phase) {
  const auto footing = std::make_shared<const Footing>(*character.mesh);
  return std::make_shared<const std::vector<AnimationState>>(std::vector{
      Loop("Idle1", kRelaxedLoop, Relaxed, footing, phase),
      Loop("Idle2", kAlertLoop, Alert, footing, phase),
      Loop("Run", kRunLoop, Running, footing),
      Loop("Float", kFloatLoop, Floating, footing),
      Performance("Attack1", Attack(character), footing),
      Performance("Die", Death(*footing), footing),
  });
}

}  // namespace kestrune::figures
