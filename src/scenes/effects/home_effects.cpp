// What happens to a home: it is frozen, it burns, or fireworks go up over it.

#include <cmath>

#include "scenes/effects/effects.h"
#include "scenes/effects/parts.h"
#include "scenes/palette.h"

namespace kestrune::effects {
namespace {

constexpr float kHomeRadius = 1.25f;
constexpr Seconds kBeamTime = 2;
constexpr Rgba kBeamBlue = Hex(0x9CF0FF);  // Paler than the sea behind it.
constexpr int kIcicles = 14;

constexpr Rgba kSoot = Hex(0x3A3048, 0.7f), kFlameTip = Hex(0xFF4A2A);
// The seats of the fire in the home's space: one high in the middle and three lower around it.
constexpr std::array<Vec3, 4> kBlazes{{{0, 1.45f, 0}, {0.7f, 0.7f, 0.4f}, {-0.7f, 0.8f, 0.4f}, {0, 0.6f, -0.8f}}};

// Makes up for the fireworks being put 6 below the home.
constexpr float kUpToTheHome = 6;
// Every shell comes round again after kVolleyTime, so its burst has to be over by then: the mesh
// takes 1.4 s and the sparkles at most 1.8 s. The climb time is both the life of the rocket's orbs
// and the wait before the burst.
constexpr Seconds kVolleyTime = 2.7f, kClimbTime = 0.55f;
constexpr int kStreaks = 56;

// The top is measured from the home and serves three times: as the direction of the climb, as its
// length and as the place of the burst.
struct Shell {
  Vec3 top;
  Rgba colour;
};
constexpr std::array<Shell, 6> kShells{{{{0, 2.9f, 0}, kGold},
                                        {{2.2f, 2.2f, 0.7f}, kPink},
                                        {{-1.6f, 2.4f, -1.6f}, kIce},
                                        {{0.4f, 2, 2.2f}, kTeamPaint[Colour::kGreen].light},
                                        {{1, 2.6f, -2}, kAmber},
                                        {{-2.2f, 2.3f, 0.2f}, kViolet}}};

// Starts its effect again and again by showing it afresh.
class Repeater final : public Behaviour {
 public:
  Repeater(Ref<Node> effect, Seconds first) : effect_(effect), first_(first) {}

 private:
  // Runs whenever the fireworks are shown, so each showing begins again with the first volley.
  void OnEnable() override { Run(Repeat()); }
  Routine Repeat() {
    // An effect may still be on from the last showing, and would otherwise be seen before its
    // turn.
    effect_->SetActive(false);
    co_await Wait(first_);
    while (true) {
      // Effects start when they are enabled, so one that is still on must be switched off first.
      // Only setting it active would not play it again.
      effect_->SetActive(false).SetActive(true);
      co_await Wait(kVolleyTime);
    }
  }

  Ref<Node> effect_;
  // The wait before the first showing only; after that kVolleyTime alone sets the pace.
  Seconds first_;
};

std::shared_ptr<const Mesh> Icicles() {
  const MeshBuilder model;
  // A joint for each, so that the motion in AddFreezeBeam can place and grow them one by one.
  for (int i = 0; i < kIcicles; ++i) Shard(model.Joint(i).Paint(kWhite, 1, 0.4f).ShadedFrom(kIce), 0.19f, 0.9f);
  return model.Build();
}

// Drops of light flying out from one point, head first.
std::shared_ptr<const Mesh> Starburst() {
  const MeshBuilder model;
  for (int i = 0; i < kStreaks; ++i) {
    // Even steps in the cosine spread the rays evenly over the sphere, where even steps in the
    // angle would crowd them at the poles. With 56 streaks the pitch runs from about 10.8 to 169.2
    // degrees.
    const float pitch = glm::degrees(std::acos(1 - (2 * static_cast<float>(i) + 1) / kStreaks));
    // The heading and the length are scattered, so that no pattern shows. The rays share one
    // joint, as the burst grows as a whole.
    const MeshBuilder ray = model.Turned(pitch, 360 * Chance(i, 0), 0).Scaled(Lerp(0.8f, 1.f, Chance(i, 1)));
    // Brighter than white, so that the head stays pale under any tint.
    ray.Paint(Rgba(1.5f, 1.5f, 1.5f, 1))
        .ShadedFrom(WithAlpha(kWhite, 0.7f))
        .Lathe({{0, 0.3f}, {0.055f, 0.92f}, {0, 1}}, 4);
  }
  return model.Build();
}

// A shell is two hidden nodes, the climb and the burst, each with a Repeater. The Repeaters sit on
// the ground node because they switch their effects off, and would not be started on a node that
// is itself hidden.
void AddShell(Node& ground, const Shell& shell, Seconds first) {
  static const auto kStarburst = Starburst();
  Node& climb = AddHidden(ground, "Rocket");
  // About seven orbs leave within 0.1 s and make a short streak. Their speed is the distance over
  // kClimbTime, so each reaches the top just as its life ends: 2.9 / 0.55, or about 5.3 a second,
  // for the first shell. A spread of 0 keeps them in line.
  AddParticles(climb, {.sprite = Sprite("effects/orb"),
                       .rate = 70,
                       .duration = 0.1f,
                       .life = {kClimbTime},
                       .direction = shell.top,
                       .spread = 0,
                       .speed = {glm::length(shell.top) / kClimbTime},
                       .size = {0.14f, 0.24f},
                       .colours = {kPaleGold},
                       .fade_out = 0.1f});
  ground.Add<Repeater>(climb, first);

  Node& burst = AddHidden(ground, "Burst").SetPosition(shell.top);
  AddMesh(burst, {.mesh = kStarburst,
                  .shader = "unlit",
                  .blend = Blend::kAlpha,
                  .tint = shell.colour,
                  .duration = 1.4f,
                  .fade_out = 0.35f,
                  .motion = [](float t, int) {
                    // Shoots out quickly to a radius of about 1.75, then sags by up to half a
                    // unit, faster and faster.
                    return JointPose{.offset = kUp * (-0.5f * t * t), .scale = Vec3(1.75f * EaseOutCirc(t))};
                  }});
  AddParticles(burst, {.sprite = Sprite("effects/sparkle"),
                       .burst = 36,
                       .life = {1, 1.8f},
                       .speed = {3, 6.5f},
                       .gravity = {0, -2.2f, 0},
                       .drag = 3.6f,
                       .size = {0.3f, 0.6f},
                       .end_scale = 0.4f,
                       .colours = {shell.colour, kWhite}});
  // Set off by the climb time. Both Repeaters wait equally long between showings, so the burst
  // keeps following its rocket.
  ground.Add<Repeater>(burst, first + kClimbTime);
}

}  // namespace

Node& AddFreezeBeam(Node& home) {
  static const auto kMesh = Icicles();
  Node& beam = AddHidden(home, "Freeze beam");
  AddRuneCircle(beam, kIce, 1.3f * kHomeRadius, kBeamTime);
  // A narrower and taller white shaft stands inside the blue one and gives the beam a bright core.
  AddShaft(beam, kBeamBlue, kHomeRadius, 8, kBeamTime);
  AddShaft(beam, kWhite, 0.45f * kHomeRadius, 11, kBeamTime);
  for (const Seconds delay : {0.f, 0.6f, 1.2f}) AddShockwave(beam, kIce, 2.1f * kHomeRadius, delay);
  AddMesh(beam, {.mesh = kMesh, .pieces = kIcicles, .duration = kBeamTime, .motion = [](float t, int icicle) {
                   // Spaced evenly round the home, about 25.7 degrees apart.
                   const float angle = 360.f * static_cast<float>(icicle) / kIcicles;
                   const float size = Lerp(0.6f, 1.2f, Chance(icicle, 0)) * ShrinkAway(t, 0.85f);
                   // Each icicle springs up at its own moment in the first quarter of the beam,
                   // that is within 0.5 s. They all start to shrink together at 85 percent.
                   return JointPose{Heading(angle) * kHomeRadius,
                                    {25, angle, 0},
                                    Vec3(size * PopIn(t - 0.25f * Chance(icicle, 1), 0.15f))};
                 }});
  // Flakes are born until 1.1 s and live at most 0.9 s, so the last one goes just as the beam ends
  // at 2 s.
  AddParticles(Above(beam, 3.6f), {.sprite = Sprite("effects/snowflake"),
                                   .burst = 10,
                                   .rate = 30,
                                   .duration = kBeamTime - 0.9f,
                                   .life = {0.7f, 0.9f},
                                   .area = {1.5f, 1, 1.5f},
                                   .direction = -kUp,
                                   .spread = 14,
                                   .speed = {2.5f, 3.8f},
                                   .size = {0.28f, 0.55f},
                                   .spin = {-160, 160}});
  return beam;
}

// No part is given a duration, and the node is not a brief one: it burns until the game hides it.
Node& AddFire(Node& home) {
  Node& fire = AddHidden(home, "Fire");
  // The sideways gravity acts as a light wind that makes the smoke lean as it rises.
  AddParticles(Above(fire, 1.9f), {.sprite = Sprite("effects/puff"),
                                   .rate = 7,
                                   .life = {1.8f, 2.6f},
                                   .area = {0.6f, 0.2f, 0.6f},
                                   .spread = 12,
                                   .speed = {0.8f, 1.2f},
                                   .gravity = {0.25f, 0, 0.2f},
                                   .size = {0.5f, 0.8f},
                                   .end_scale = 2,
                                   .spin = {-35, 35},
                                   .colours = {kSoot},
                                   .fade_in = 0.2f,
                                   .fade_out = 0.6f});
  // Each seat has its own emitter, moved there through its node. The flames shrink and redden as
  // they rise, which gives them pointed tips.
  for (const Vec3 place : kBlazes) {
    AddParticles(fire, {.sprite = Sprite("effects/flame"),
                        .rate = 13,
                        .life = {0.55f, 0.9f},
                        .area = {0.35f, 0.1f, 0.35f},
                        .spread = 10,
                        .speed = {0.5f, 1},
                        .gravity = {0, 2, 0},
                        .size = {0.8f, 1.25f},
                        .end_scale = 0.25f,
                        .end_colour = kFlameTip,
                        .fade_in = 0.15f,
                        .fade_out = 0.25f})
        .node()
        .SetPosition(place);
  }
  AddParticles(Above(fire, 1.2f), {.sprite = Sprite("effects/orb"),
                                   .rate = 16,
                                   .life = {1, 1.8f},
                                   .area = {0.9f, 0.3f, 0.9f},
                                   .spread = 28,
                                   .speed = {1, 2},
                                   .size = {0.08f, 0.16f},
                                   .colours = {kGold, kAmber}});
  return fire;
}

// Only sets up the nodes and their Repeaters; nothing flies until the returned node is shown.
Node& AddFireworks(Node& root) {
  Node& fireworks = AddHidden(root, "Fireworks");
  Node& ground = Above(fireworks, kUpToTheHome);
  Seconds first = 0;
  for (const Shell& shell : kShells) {
    AddShell(ground, shell, first);
    // Shares the volley out evenly: 2.7 / 6 is 0.45 s between shells. The last goes up at 2.25 s
    // and the first again at 2.7 s, so the rhythm has no break, and it stays even if shells are
    // added.
    first += kVolleyTime / kShells.size();
  }
  return fireworks;
}

}  // namespace kestrune::effects
