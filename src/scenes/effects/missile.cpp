// The missile, and the explosion in which it ends.

#include "scenes/effects/effects.h"
#include "scenes/effects/parts.h"
#include "scenes/palette.h"

namespace kestrune::effects {
namespace {

constexpr Rgba kHull = Hex(0xFFF8EE), kSmoke = Hex(0x5B4F6E), kEmber = Hex(0xE8371C);
// Where the hull ends, behind the node's middle. The nose is 1.1 further on, at 0.6.
constexpr float kTail = -0.5f;

// Drawn standing on its tail, with y along the hull, and laid down by the turn of 90 degrees so
// that it points forward.
std::shared_ptr<const Mesh> Rocket() {
  const MeshBuilder model;
  const MeshBuilder tail = model.At(0, 0, kTail).Turned(90, 0, 0);
  const MeshBuilder red = tail.Paint(kTeamPaint[Colour::kRed].main, 1);
  tail.Paint(kHull, 1).Lathe({{0, 0}, {0.15f, 0}, {0.23f, 0.25f}, {0.25f, 0.5f}, {0.22f, 0.72f}});
  // Starts at the very point where the hull's outline stops, so the two meet without a gap; the
  // gold ring covers the seam.
  red.Lathe({{0.22f, 0.72f}, {0.15f, 0.92f}, {0, 1.1f}});
  tail.Paint(kGold, 1).At(0, 0.72f, 0).Torus(0.22f, 0.03f);
  tail.Paint(kInk, 1).At(0, -0.1f, 0).Cone(0.17f, 0.12f, 0.12f);
  // Longer than the hull is thick, 0.29 against 0.25, so it comes out on both sides and makes two
  // windows from one shape.
  tail.Paint(kIce, 1, 0.4f).At(0, 0.48f, 0).Ellipsoid({0.11f, 0.11f, 0.29f}, 8);
  // The fins begin inside the hull, so no gap shows at their roots. The turn of 45 degrees keeps
  // them clear of the windows.
  for (const MeshBuilder& fin : red.Turned(0, 45, 0).Around(4)) {
    fin.Extrude({{0.15f, 0.05f}, {0.43f, -0.14f}, {0.43f, 0.14f}, {0.2f, 0.42f}}, 0.06f);
  }
  // The flame is part of the mesh, so it appears and vanishes with the body.
  tail.Paint(kPaleGold, 0, 1)
      .ShadedFrom(kEmber)
      .Lathe({{0, -0.8f}, {0.13f, -0.45f}, {0.18f, -0.25f}, {0.1f, -0.1f}}, 8);
  return model.Build();
}

}  // namespace

Missile AddMissile(Node& root) {
  static const auto kRocket = Rocket();
  Node& missile = root.AddChild("Missile");
  MeshRenderer& body = missile.Add<MeshRenderer>(kRocket);
  // The node itself stays shown. The game enables the body and plays the trail through the
  // returned references, so the trail can go on fading after the rocket is gone.
  body.SetEnabled(false);
  ParticleSystem& trail = AddParticles(missile, {.sprite = Sprite("effects/puff"),
                                                 .plays_when_shown = false,
                                                 .rate = 60,
                                                 .life = {0.6f, 1},
                                                 .area = Vec3(0.08f),
                                                 .speed = {0.1f, 0.4f},
                                                 .leaves_trail = true,
                                                 .size = {0.26f, 0.4f},
                                                 .end_scale = 2,
                                                 .spin = {-90, 90},
                                                 .end_colour = kWhite,
                                                 .fade_out = 0.6f});
  // One unit behind the middle, which is inside the flame: that reaches back to 1.3. The smoke
  // thus seems to come out of it.
  trail.node().SetPosition(kForward * (2 * kTail));
  return {body, trail};
}

// Everything must be over within 2 s; the dark smoke comes closest, with lives of up to 1.9 s.
Node& AddExplosion(Node& root) {
  Node& explosion = AddBrief(root, "Explosion", 2);
  AddShockwave(explosion, kAmber, 2.6f);
  AddShockwave(explosion, kEmber, 1.8f, 0.12f);
  AddFlyingRocks(explosion, 1.9f);
  Node& heart = Above(explosion, 0.6f);
  AddFlash(heart, kEmber, 1.9f);
  // Slower and longer-lived than the fire below, and fading in, so that it is left hanging once
  // the fire has burnt out.
  AddParticles(heart, {.sprite = Sprite("effects/puff"),
                       .burst = 14,
                       .life = {1.2f, 1.9f},
                       .spread = 80,
                       .speed = {1.5f, 3.5f},
                       .gravity = {0, 3, 0},
                       .drag = 3,
                       .size = {0.6f, 0.9f},
                       .end_scale = 1.6f,
                       .spin = {-50, 50},
                       .colours = {kSmoke},
                       .fade_in = 0.2f,
                       .fade_out = 0.5f});
  // The fireball: quick, bright puffs that the strong drag stops early, and that are gone after
  // 0.9 s at most.
  AddParticles(heart, {.sprite = Sprite("effects/puff"),
                       .burst = 20,
                       .life = {0.5f, 0.9f},
                       .spread = 95,
                       .speed = {2, 6.5f},
                       .gravity = {0, 3, 0},
                       .drag = 5,
                       .size = {0.55f, 0.9f},
                       .end_scale = 1.4f,
                       .spin = {-120, 120},
                       .colours = {kPaleGold, kGold, kGold, kAmber},
                       .end_colour = kAmber,
                       .fade_out = 0.3f});
  return explosion;
}

}  // namespace kestrune::effects
