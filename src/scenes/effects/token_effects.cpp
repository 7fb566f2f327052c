// What a token wears, and the arrow that points at one.

#include <cmath>

#include "scenes/effects/effects.h"
#include "scenes/effects/parts.h"
#include "scenes/palette.h"

namespace kestrune::effects {
namespace {

constexpr float kMarkerRadius = 0.6f;
constexpr float kBubbleRadius = 0.52f, kBubbleHeight = 0.4f;
constexpr int kIceSides = 6;
// As radius and height. Block and trim are both built from these points, which keeps the bright
// edges on the block's corners.
constexpr Vec2 kIceFoot{0.31f, 0}, kIceShoulder{0.39f, 0.82f}, kIcePeak{0, 1.05f};
constexpr Rgba kBubbleBlue = Hex(0x2E9BFF), kArrowOutline = Hex(0x5A2400);
// The tip stops this short of the arrow's node, which comes down as low as a figure's head.
constexpr float kArrowClearance = 0.34f;

std::shared_ptr<const Mesh> Bubble() {
  const MeshBuilder model;
  model.Sphere(kBubbleRadius, 22);
  return model.Build();
}

std::shared_ptr<const Mesh> IceBlock() {
  const MeshBuilder model;
  model.Faceted().Lathe({kIceFoot, kIceShoulder, kIcePeak}, kIceSides);
  return model.Build();
}

// The bright edges of the block, and the spikes round its foot.
std::shared_ptr<const Mesh> IceTrim() {
  const MeshBuilder model;
  const Vec3 foot(kIceFoot, 0), shoulder(kIceShoulder, 0), peak(kIcePeak, 0);
  // Half of a side's 60 degrees, which brings the tubes round to the corners of the lathed block.
  for (const MeshBuilder& edge : model.Paint(kFrost, 0, 1).Turned(0, 30, 0).Around(kIceSides)) {
    edge.Tube({{foot, 0.008f}, {shoulder, 0.013f}, {peak, 0.004f}}, 4);
    // From this shoulder to the next one, 60 degrees on; the six together close the ring.
    edge.Tube({{shoulder, 0.009f}, {Euler(0, 360.f / kIceSides, 0) * shoulder, 0.009f}}, 4);
  }
  int i = 0;
  for (const MeshBuilder& side : model.Paint(kFrost, 1, 0.5f).ShadedFrom(kBubbleBlue).Around(9)) {
    const float size = Lerp(0.65f, 1.15f, Chance(i++, 0));
    // Leans 30 degrees outwards, with its open foot sunk below the ground. The first spike has
    // Chance 0.618 and so a size of about 0.96.
    Shard(side.At(0, -0.02f, 0.28f).Turned(30, 0, 0), 0.085f * size, 0.34f * size);
  }
  return model.Build();
}

// A plump, flattened arrow inside a slightly larger one that is inside out, which draws its outline.
std::shared_ptr<const Mesh> Arrow() {
  const MeshBuilder model;
  // Lays the lathe's axis along x: the tip points to +x and the shaft trails off to -x. The scale
  // acts first, so it flattens the arrow in its own depth.
  const MeshBuilder pen = model.At(-kArrowClearance, 0, 0).Turned(0, 0, 90).Scaled(1, 1, 0.5f);
  pen.Paint(kPaleGold, 1, 0.7f).ShadedFrom(kGold).Lathe({{0.12f, 0.38f}, {0.13f, 0.64f}, {0.1f, 0.69f}, {0, 0.7f}}, 12);
  pen.Paint(kGold, 1, 0.7f)
      .ShadedFrom(kAmber)
      .Lathe({{0, 0.05f}, {0.04f, 0.07f}, {0.29f, 0.35f}, {0.28f, 0.4f}, {0, 0.42f}}, 12);
  // This profile runs from the top down while the two above run upwards. That order is what turns
  // the shape inside out, so it must not be reversed.
  pen.Paint(kArrowOutline, 0, 1)
      .Lathe({{0, 0.75f},
              {0.13f, 0.74f},
              {0.18f, 0.66f},
              {0.175f, 0.46f},
              {0.32f, 0.445f},
              {0.35f, 0.34f},
              {0.07f, 0.025f},
              {0, -0.01f}},
             12);
  return model.Build();
}

// A steady trickle: at 4 a second, living 0.5 to 0.9 seconds, two to four glints are there at a
// time.
void AddGlints(Node& parent, float radius) {
  AddParticles(parent, {.sprite = Sprite("effects/sparkle"),
                        .rate = 4,
                        .life = {0.5f, 0.9f},
                        .area = Vec3(radius),
                        .speed = {0.1f},
                        .size = {0.2f, 0.34f},
                        .fade_in = 0.4f});
}

}  // namespace

// Handed back hidden. Its mesh is given no duration, so the motion gets seconds instead of
// progress, and the marker stays until its node is hidden again.
Node& AddOfferMarker(Node& token, Colour colour) {
  Node& marker = AddHidden(token, "Offer marker");
  AddMesh(marker, {.mesh = LyingDisc(),
                   .shader = "offer_marker",
                   .blend = Blend::kAlpha,
                   .tint = kTeamPaint[colour].main,
                   .motion = [](float seconds, int) {
                     return JointPose{.offset = kUp * 0.04f, .scale = Vec3(kMarkerRadius * PopIn(seconds, 0.25f))};
                   }});
  return marker;
}

Node& AddShieldBubble(Node& token) {
  static const auto kBubble = Bubble();
  Node& shield = AddHidden(token, "Shield bubble");
  // The bubble and its glints sit around this raised node, while the shockwave stays on the ground
  // with `shield`. A radius of 0.52 about a height of 0.4 dips the bubble 0.12 below the ground.
  Node& middle = Above(shield, kBubbleHeight);
  AddMesh(middle, {.mesh = kBubble,
                   .shader = "bubble",
                   .blend = Blend::kAlpha,
                   .tint = kBubbleBlue,
                   .motion = [](float seconds, int) {
                     // Height shrinks as the width grows, by up to 2.5%, so the bubble seems to
                     // keep its volume. One wobble takes 2 * pi / 4, about 1.6 seconds.
                     const float wobble = 0.025f * std::sin(4 * seconds);
                     return JointPose{.scale = Vec3(1 + wobble, 1 - wobble, 1 + wobble) * PopIn(seconds, 0.4f)};
                   }});
  AddShockwave(shield, kBubbleBlue, 0.9f);
  AddGlints(middle, 0.6f);
  return shield;
}

// Unlike the other token effects here, the ice is not added hidden, so it needs no showing by the
// caller.
Node& AddTokenIce(Node& token) {
  static const auto kBlock = IceBlock(), kTrim = IceTrim();
  // Shared by the block and its trim, since they would come apart if they grew differently. Only y
  // is scaled, so the ice rises from the ground at full width.
  const auto grow = [](float seconds, int) { return JointPose{.scale = {1, PopIn(seconds, 0.35f), 1}}; };
  Node& ice = token.AddChild("Ice");
  AddMesh(ice, {.mesh = kBlock, .shader = "ice", .blend = Blend::kAlpha, .tint = kIce, .motion = grow});
  AddMesh(ice, {.mesh = kTrim, .motion = grow});
  AddShockwave(ice, kIce, 0.9f);
  AddGlints(Above(ice, 0.6f), 0.5f);
  return ice;
}

Node& AddArrowMarker(Node& root) {
  static const auto kArrow = Arrow();
  Node& arrow = AddHidden(root, "Arrow marker");
  AddMesh(arrow, {.mesh = kArrow, .faces_camera = true, .motion = [](float seconds, int) {
                    // The arrow lies along x, so this rocks it about its own length, 30 degrees to
                    // either side, and shows off its flattened shape.
                    return JointPose{.turn = {30 * std::sin(3 * seconds), 0, 0}, .scale = Vec3(PopIn(seconds, 0.25f))};
                  }});
  return arrow;
}

}  // namespace kestrune::effects
