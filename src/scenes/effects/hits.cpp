// The blow of each character. They are seen in the kill close-up, so they keep within a unit of the victim.

#include <cmath>

#include "game/match/board_layout.h"
#include "scenes/effects/effects.h"
#include "scenes/effects/parts.h"
#include "scenes/palette.h"

namespace kestrune::effects {
namespace {

// Seen from the hit's node, which is put at height 1.1 under the attacker and faces the victim:
// down to the board, and half a tile ahead. The blows are all built from this point.
constexpr Vec3 kVictimsFeet{0, kBoardTop - 1.1f, kTile / 2};
constexpr float kChest = 0.48f;
// Each leaf moves on a joint of its own, so this is as many as one mesh can hold.
constexpr int kLeaves = Mesh::kMaxJoints;
constexpr Rgba kDust = Hex(0xF2D9B8);

// The colours are taken by value and moved into the settings, so callers can pass a plain list.
void AddSparks(Node& parent, std::vector<Rgba> colours) {
  AddParticles(parent, {.sprite = Sprite("effects/star"),
                        .burst = 20,
                        .life = {0.7f, 1.3f},
                        .speed = {2.2f, 4.2f},
                        .gravity = {0, -1.2f, 0},
                        .drag = 4.5f,
                        .size = {0.08f, 0.19f},
                        .end_scale = 0.3f,
                        .spin = {-260, 260},
                        .colours = std::move(colours),
                        .fade_in = 0,
                        .fade_out = 0.2f});
}

void AddRockSmash(Node& feet) {
  AddFlash(Above(feet, kChest), kTeamPaint[Colour::kRed].main, 0.6f);
  AddShockwave(feet, kAmber, 1);
  AddSparks(feet, {kAmber, kGold});
  AddFlyingRocks(feet, 0.95f);
  // The wide spread sends the dust out low along the ground, where it grows as it slows.
  AddParticles(Above(feet, 0.12f), {.sprite = Sprite("effects/puff"),
                                    .burst = 12,
                                    .life = {0.5f, 0.9f},
                                    .area = {0.3f, 0, 0.3f},
                                    .spread = 90,
                                    .speed = {1.2f, 2},
                                    .gravity = {0, -0.5f, 0},
                                    .drag = 4,
                                    .size = {0.14f, 0.22f},
                                    .end_scale = 1.6f,
                                    .spin = {-60, 60},
                                    .colours = {kDust}});
}

// One mesh for the whole swarm. Each leaf is modelled about the origin, roughly two units long,
// and AddLeafWhirl shrinks and places it through its joint.
std::shared_ptr<const Mesh> Leaves() {
  const TeamPaint& green = kTeamPaint[Colour::kGreen];
  const MeshBuilder model;
  for (int i = 0; i < kLeaves; ++i) {
    const MeshBuilder leaf = model.Joint(i);
    // Every sixth leaf is gold. Squeezing z to 0.15 flattens the lathed body into a blade; the
    // stem below is built from the unscaled leaf and stays round.
    leaf.Paint(i % 6 == 0 ? kGold : green.light, 0.4f, 0.5f)
        .ShadedFrom(green.main)
        .Scaled(1, 1, 0.15f)
        .Lathe({{0, -0.8f}, {0.4f, -0.5f}, {0.52f, -0.1f}, {0.36f, 0.45f}, {0, 1}}, 6);
    leaf.Paint(green.dark).At(0, -1.15f, 0).Cone(0.08f, 0.06f, 1.6f, 3);
  }
  return model.Build();
}

// A gust that goes once round the victim.
void AddGust(Node& feet, float height, float radius, Seconds delay) {
  // The motion runs long after this function has returned, so it captures height and radius by
  // value.
  AddMesh(Above(feet, height), {.mesh = LyingDisc(),
                                .shader = "swish",
                                .blend = Blend::kAlpha,
                                .tint = kTeamPaint[Colour::kGreen].main,
                                .delay = delay,
                                .duration = 0.95f,
                                .motion = [=](float t, int) {
                                  // Each gust starts at a turn that depends on its height: 72, 225
                                  // and 378 degrees for the three in AddLeafWhirl, so that they
                                  // don't line up.
                                  return JointPose{kUp * (0.15f * t), {0, 900 * height - 620 * t, 0}, Vec3(radius)};
                                }});
}

void AddLeafWhirl(Node& feet) {
  // Built at the first whirl and shared by all later ones.
  static const auto kMesh = Leaves();
  AddFlash(Above(feet, kChest), kTeamPaint[Colour::kGreen].main, 0.5f);
  AddShockwave(feet, kTeamPaint[Colour::kGreen].main, 0.9f);
  // Each gust is higher, wider and later than the one before, which makes a funnel. The last ends
  // at 0.24 + 0.95 = 1.19 s.
  AddGust(feet, 0.08f, 0.55f, 0);
  AddGust(feet, 0.25f, 0.66f, 0.12f);
  AddGust(feet, 0.42f, 0.76f, 0.24f);
  AddMesh(feet, {.mesh = kMesh, .pieces = kLeaves, .duration = 1.5f, .motion = [](float t, int leaf) {
                   // The motion is worked out afresh for every frame, so a leaf's chances must
                   // depend on its number alone. The second argument keeps its angle, height, size
                   // and tumbling apart. A leaf starts at 0.1 and ends between 0.45 and 1.2.
                   const float height = Chance(leaf, 1) * 0.75f * EaseOutCubic(t) + 0.1f + 0.35f * t;
                   const float angle = 360 * Chance(leaf, 0) - 800 * EaseOutQuad(t);
                   const float size = Lerp(0.085f, 0.125f, Chance(leaf, 2)) * PopIn(t, 0.1f) * ShrinkAway(t, 0.7f);
                   // The circle widens with height, from about 0.4 at the start to 0.78 for the
                   // highest leaf, which still keeps within a unit of the victim.
                   return JointPose{Heading(angle) * (0.36f + 0.35f * height) + kUp * height,
                                    {40 * std::sin(14 * t + angle / 90), angle, 60 + 300 * t * Chance(leaf, 3)},
                                    Vec3(size)};
                 }});
}

// One slash, drawn on a disc that faces the camera.
void AddSwordArc(Node& chest, float tilt, Seconds delay) {
  AddMesh(chest, {.mesh = StandingDisc(),
                  .shader = "swish",
                  .blend = Blend::kAlpha,
                  .tint = kAmber,
                  .faces_camera = true,
                  .delay = delay,
                  .duration = 0.7f,
                  .motion = [tilt](float t, int) {
                    // Set off to one side, so that the blade's edge, not its middle, passes through the victim.
                    const Vec3 aside = Euler(0, 0, tilt) * Vec3(0, -0.17f, -0.72f);
                    // The offset is in the axes of the disc already turned to the camera, so -0.72
                    // brings it nearer to the viewer, in front of the victim. Turning the offset
                    // by the tilt keeps the blade's edge on the victim at either slant.
                    return JointPose{aside, {0, 0, tilt}, Vec3(0.52f, 0.32f, 1) * (1 + 0.15f * t)};
                  }});
}

void AddSwordCuts(Node& feet) {
  Node& chest = Above(feet, kChest);
  AddFlash(chest, kAmber, 0.55f);
  // Opposite tilts make the two cuts cross, the second 0.12 s after the first.
  AddSwordArc(chest, -35, 0);
  AddSwordArc(chest, 35, 0.12f);
  AddShockwave(feet, kGold, 0.9f);
  AddSparks(chest, {kGold, kPaleGold, kAmber});
}

void AddMagicBurst(Node& feet) {
  const Rgba blue = kTeamPaint[Colour::kBlue].main;
  Node& chest = Above(feet, kChest);
  AddRuneCircle(feet, kViolet, 0.68f, 1.4f);
  AddShaft(feet, blue, 0.32f, 1.4f, 0.9f);
  AddFlash(chest, kViolet, 0.55f);
  AddSparks(chest, {kIce, kPink, kViolet, kFrost});
  // Orbs rise for 0.8 s and live up to 0.8 s more, so they last until 1.6 s, close to the end of
  // the hit.
  AddParticles(feet, {.sprite = Sprite("effects/orb"),
                      .rate = 36,
                      .duration = 0.8f,
                      .life = {0.5f, 0.8f},
                      .area = {0.55f, 0, 0.55f},
                      .spread = 6,
                      .speed = {0.8f, 1.7f},
                      .size = {0.07f, 0.15f},
                      .end_scale = 0.3f,
                      .colours = {kIce, kPink, blue}});
}

// In the order of Colour. Each blow is handed the node at the victim's feet and adds its parts
// below it.
constexpr PerColour<void (*)(Node&)> kBlows{{AddRockSmash, AddLeafWhirl, AddSwordCuts, AddMagicBurst}};

}  // namespace

// The 1.8 s are shared by all four blows, so a new or longer one must be over by then. The
// victim's offset goes on a child, which leaves the hit's own position to the game.
Node& AddHit(Node& root, Colour attacker) {
  Node& hit = AddBrief(root, std::string(kColourNames[attacker]) + " hit", 1.8f);
  kBlows[attacker](hit.AddChild("Victim").SetPosition(kVictimsFeet));
  return hit;
}

}  // namespace kestrune::effects
