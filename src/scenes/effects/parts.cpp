/*
 * Builds effects out of particle systems and moving meshes, each hung on a child node of its own.
 * AddMesh and AddParticles make those nodes, and the named parts mostly fill in settings for them.
 * The meshes are modelled at about unit size, built on first use and then shared, so size, growth
 * and spin come from the `motion` lambda, which turns progress into a JointPose. Those lambdas
 * outlive the call that made them, so they hold its parameters by value.
 */
#include "scenes/effects/parts.h"

#include <cmath>

#include "game/effects/switch_off.h"

namespace kestrune::effects {
namespace {

// Clear of the tiles and of what is painted on them.
constexpr float kHover = 0.04f;
// Counts both the joints in the mesh and the pieces that AddFlyingRocks moves, which have to
// agree.
constexpr int kRocks = 16;
constexpr Rgba kRock = Hex(0xC79A78), kRockShade = Hex(0x6B4238);

std::shared_ptr<const Mesh> Disc(float tilt) {
  const MeshBuilder model;
  model.Turned(tilt, 0, 0).Disc(1);
  return model.Build();
}

// Of unit height and open at both ends, opaque at the foot and clear at the top; tint and scale
// are left to AddShaft.
std::shared_ptr<const Mesh> Shaft() {
  const MeshBuilder model;
  model.Paint(WithAlpha(kWhite, 0)).ShadedFrom(kWhite).Lathe({{1, 0}, {1.1f, 1}}, 20);
  return model.Build();
}

std::shared_ptr<const Mesh> Rocks() {
  const MeshBuilder model;
  for (int i = 0; i < kRocks; ++i) {
    // With a joint of its own, a rock can be moved by its number. The shape takes trait 4 because
    // the motion already uses 0 to 3.
    const MeshBuilder rock = model.Joint(i).Faceted().Paint(kRock).ShadedFrom(kRockShade);
    rock.Ellipsoid({1, 0.7f + 0.3f * Chance(i, 4), 0.8f}, 5);
  }
  return model.Build();
}

}  // namespace

Node& AddHidden(Node& parent, std::string name) { return parent.AddChild(std::move(name)).SetActive(false); }

Node& AddBrief(Node& parent, std::string name, Seconds duration) {
  Node& effect = AddHidden(parent, std::move(name));
  effect.Add<DeactivateEffect>(duration);
  return effect;
}

Node& Above(Node& parent, float height) { return parent.AddChild("Level").SetPosition(kUp * height); }

// The number is the child count before the new node is added, so below a parent with two children
// the name is "Particles 2". Names stay distinct as long as no child is removed between calls.
ParticleSystem& AddParticles(Node& parent, ParticleSystem::Settings settings) {
  // Particles are seeded by their node's name, so no two on one parent may share it.
  Node& node = parent.AddChild("Particles " + std::to_string(parent.child_count()));
  return node.Add<ParticleSystem>(std::move(settings));
}

void AddMesh(Node& parent, MovingMesh::Settings settings) {
  parent.AddChild("Mesh").Add<MovingMesh>(std::move(settings));
}

void AddShockwave(Node& parent, Rgba colour, float radius, Seconds delay) {
  AddMesh(parent, {.mesh = LyingDisc(),
                   .shader = "shockwave",
                   .blend = Blend::kAlpha,
                   .tint = colour,
                   .delay = delay,
                   .duration = 0.65f,
                   .fade_out = 0.3f,
                   .motion = [radius](float t, int) {
                     return JointPose{.offset = kUp * kHover, .scale = Vec3(radius * EaseOutCubic(t))};
                   }});
}

void AddFlash(Node& parent, Rgba colour, float radius) {
  AddMesh(parent, {.mesh = StandingDisc(),
                   .shader = "flash",
                   .blend = Blend::kAlpha,
                   .tint = colour,
                   .faces_camera = true,
                   .duration = 0.34f,
                   .motion = [radius](float t, int) {
                     // Moved towards -z, the side the disc faces, so that the flash stands in
                     // front of what it hits.
                     return JointPose{.offset = kForward * (-0.8f * radius),
                                      .turn = {0, 0, 20 * t},
                                      .scale = Vec3(radius * Lerp(0.35f, 1.f, EaseOutCubic(t)))};
                   }});
}

void AddShaft(Node& parent, Rgba colour, float radius, float height, Seconds duration) {
  static const auto kShaft = Shaft();
  AddMesh(parent, {.mesh = kShaft,
                   .shader = "shaft",
                   .blend = Blend::kAlpha,
                   .tint = colour,
                   .duration = duration,
                   .fade_out = 0.25f,
                   .motion = [=](float t, int) {
                     // Springs to full width in the first 15% of the time, holds it until 70%,
                     // then narrows to 0.4 of it. At t = 0.85 ShrinkAway gives 0.75, and so a
                     // width of 0.85. The height is complete after a quarter of the time.
                     const float width = radius * PopIn(t, 0.15f) * Lerp(0.4f, 1.f, ShrinkAway(t, 0.7f));
                     return JointPose{.scale = {width, height * EaseOutCubic(Clamp01(4 * t)), width}};
                   }});
}

void AddRuneCircle(Node& parent, Rgba colour, float radius, Seconds duration) {
  AddMesh(parent, {.mesh = LyingDisc(),
                   .shader = "rune_circle",
                   .blend = Blend::kAlpha,
                   .tint = colour,
                   .duration = duration,
                   .fade_out = 0.25f,
                   .motion = [=](float t, int) {
                     // `t * duration` is the time in seconds, so the circle turns 80 degrees a
                     // second however long it lasts.
                     return JointPose{kUp * kHover, {0, 80 * t * duration, 0}, Vec3(radius * PopIn(t, 0.18f))};
                   }});
}

void AddStarFountain(Node& parent, std::vector<Rgba> colours, int count, float height) {
  // Speed, gravity and size all grow with `height`, so a taller fountain has the same shape and
  // timing. Without drag the fastest star could climb 5.5² / (2 * 6), about 2.5 heights; drag
  // keeps it well below that.
  AddParticles(parent, {.sprite = Sprite("effects/star"),
                        .burst = count,
                        .life = {0.7f, 1.1f},
                        .spread = 42,
                        .speed = {3 * height, 5.5f * height},
                        .gravity = kUp * (-6 * height),
                        .drag = 1.8f,
                        .size = {0.14f * height, 0.28f * height},
                        .end_scale = 0.5f,
                        .spin = {-300, 300},
                        .colours = std::move(colours),
                        .fade_in = 0.03f,
                        .fade_out = 0.2f});
}

void AddFlyingRocks(Node& parent, float reach) {
  static const auto kMesh = Rocks();
  AddMesh(parent, {.mesh = kMesh, .pieces = kRocks, .duration = 1.3f, .motion = [reach](float t, int rock) {
                     // One high arc, then a small bounce.
                     const float arcs = t / Lerp(0.5f, 0.7f, Chance(rock, 1));
                     // How far through the present arc. The bounce takes a third as long as the
                     // first arc: a rock that lands at t = 0.6 is at the top of its bounce at 0.7
                     // and lies still from 0.8.
                     const float hop = arcs < 1 ? arcs : Clamp01((arcs - 1) * 3);
                     // The same trait as the flight time, so rocks that go higher also stay up
                     // longer.
                     const float top = Lerp(0.45f, 1.2f, Chance(rock, 1)) * (arcs < 1 ? 1 : 0.12f);
                     const float size = Lerp(0.05f, 0.13f, Chance(rock, 3));
                     const float way = EaseOutCubic(t);
                     const Vec3 out = Heading(360 * Chance(rock, 0)) * Lerp(0.45f, 1.f, Chance(rock, 2)) * way;
                     // 4 * hop * (1 - hop) is a parabola that is 0 at both ends and 1 in the
                     // middle. Half the size is added to keep the middle of a stone above the
                     // ground.
                     return JointPose{(out + kUp * (4 * hop * (1 - hop) * top + size / 2)) * reach,
                                      Vec3(700, 300, 500) * (way + Chance(rock, 2)),
                                      Vec3(size * reach * ShrinkAway(t, 0.75f))};
                   }});
}

std::shared_ptr<const Mesh> LyingDisc() {
  static const auto kDisc = Disc(0);
  return kDisc;
}

std::shared_ptr<const Mesh> StandingDisc() {
  static const auto kDisc = Disc(-90);
  return kDisc;
}

// Widest at 65% of its height and open at the foot, which therefore needs to be sunk into
// something.
void Shard(const MeshBuilder& pen, float radius, float height) {
  pen.Faceted().Lathe({{0.7f * radius, 0}, {radius, 0.65f * height}, {0, height}}, 6);
}

// Multiples of an irrational number, less their whole part, spread without clumping: trait 0 gives
// 0.618, 0.236, 0.854. Counting from piece + 1 keeps piece 0 from being 0 in all the series. A
// `trait` outside 0 to 4 makes at() throw.
float Chance(int piece, int trait) {
  constexpr std::array kIrrationals{0.618034f, 0.414214f, 0.732051f, 0.236068f, 0.645751f};
  return glm::fract(static_cast<float>(piece + 1) * kIrrationals.at(trait));
}

Vec3 Heading(float degrees) { return Euler(0, degrees, 0) * kForward; }

}  // namespace kestrune::effects
