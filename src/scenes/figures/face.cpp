/*
 * Models a face on the ball of the head out of thin flat shapes, strokes and a nose. Places are
 * pairs of degrees seen from the middle of the head, sideways and up from straight ahead, which
 * OnHead and Outwards turn into positions. The different eyes and mouths are all modelled, each on
 * a joint of its own, and a Pose names the ones to use.
 */
#include "scenes/figures/face.h"

namespace kestrune::figures {
namespace {

constexpr Vec2 kEye{25, -1};
constexpr float kMouthHeight = -31;
constexpr float kBelowMoustache = 5;
constexpr float kMouthTilt = 14;   // An open mouth is turned up a little, to where the cameras are.
constexpr float kLayer = 0.0015f;  // Between flat shapes that lie on one another.
constexpr Rgba kBlush = Hex(0xFF6B70);
constexpr Rgba kThroat = Hex(0x5A1428);

// Must turn the same way as OnHead, or strokes would miss the shapes they belong to. The height is
// negated because a positive turn about x tips forwards and down.
Vec3 Outwards(Vec2 place) { return Euler(-place.y, place.x, 0) * kForward; }

// `side` is 1 for the right eye and -1 for the left, whose highlight is not a mirror image.
void AddOpenEye(const MeshBuilder& half, const Face& face, float side) {
  const MeshBuilder eye = OnHead(half.Joint(kOpenEyes), kEye);
  Oval(eye.At(0, 0.005f, 0).Paint(kInk, 0, 1), {0.041f, 0.049f}, 14);
  Oval(eye.At(0, -0.001f, kLayer).Paint(kWhite, 0, 0.8f), {0.038f, 0.045f}, 14);
  Oval(eye.At(-0.005f, 0.002f, 2 * kLayer).Paint(face.iris, 0, 0.7f), {0.032f, 0.042f}, 14);
  Oval(eye.At(-0.006f, 0.008f, 3 * kLayer).Paint(kInk, 0, 1), {0.025f, 0.032f}, 12);
  // The left half is mirrored, so `side` flips the offset back and both eyes catch the light from
  // the same direction.
  Oval(eye.At(-0.006f + 0.01f * side, 0.02f, 4 * kLayer).Paint(kWhite, 0, 1), Vec2(0.012f), 8);
  Oval(eye.At(-0.006f - 0.012f * side, -0.012f, 4 * kLayer).Paint(kWhite, 0, 1), Vec2(0.006f), 5);
  if (face.lashes) eye.Paint(kInk, 0, 1).Extrude({{0.02f, 0.046f}, {0.038f, 0.02f}, {0.062f, 0.05f}}, 0);
}

void AddClosedEyes(const MeshBuilder& half) {
  const MeshBuilder ink = half.Paint(kInk, 0, 1);
  Stroke(ink.Joint(kShutEyes), {kEye + Vec2(-14, -6), kEye + Vec2(0, 5), kEye + Vec2(14, -6)}, 0.012f);
  // Two slanted ovals make the cross. They can share a layer because they are the same ink.
  for (const float slant : {-45.f, 45.f})
    Oval(OnHead(ink.Joint(kCrossedEyes), kEye, kLayer).Turned(0, 0, slant), {0.052f, 0.013f}, 6);
}

void AddMouths(const MeshBuilder& head, const Face& face) {
  // In degrees. `beard` is also the lift that brings the mouth out to the surface of the beard.
  const float height = kMouthHeight - (face.beard > 0 ? kBelowMoustache : 0);
  Stroke(head.Joint(kSmile).Paint(face.lips, 0, 0.6f),
         {Vec2(-17, height + 6), Vec2(0, height - 2), Vec2(17, height + 6)}, 0.008f, face.beard);
  const MeshBuilder mouth =
      OnHead(head.Joint(kShout), {0, height - 1}, face.beard + kLayer).Turned(-kMouthTilt, 0, 0).At(0, 0, 0.006f);
  mouth.Paint(kThroat, 0, 1)
      .Extrude({{-0.044f, 0.022f},
                {-0.036f, -0.01f},
                {-0.015f, -0.029f},
                {0.015f, -0.029f},
                {0.036f, -0.01f},
                {0.044f, 0.022f},
                {0, 0.017f}},
               0);
  Oval(mouth.At(0, -0.014f, kLayer).Paint(kBlush, 0, 0.8f), {0.022f, 0.012f}, 8);
  mouth.At(0, 0, kLayer)
      .Paint(kWhite, 0, 0.8f)
      .Extrude({{-0.034f, 0.018f}, {-0.026f, 0.006f}, {0.026f, 0.006f}, {0.034f, 0.018f}, {0, 0.014f}}, 0);
}

}  // namespace

MeshBuilder OnHead(const MeshBuilder& head, Vec2 place, float lift) {
  // The turn comes before the step outwards, so z points away from the head and flat shapes lie
  // against it.
  return head.Turned(-place.y, place.x, 0).At(0, 0, kHeadRadius + lift);
}

void Stroke(const MeshBuilder& head, const std::array<Vec2, 3>& places, float width, float lift, int sides) {
  const auto [from, middle, to] = places;
  // The control point that makes the curve pass through `middle` at its halfway point. For heights
  // 6, -2 and 6 it is -10, and 6/4 - 10/2 + 6/4 is -2 again.
  const Vec2 pull = 2.f * middle - (from + to) / 2.f;
  std::vector<MeshBuilder::TubePoint> path;
  // Positions along the curve with their share of the width, tapering to a point at both ends.
  for (const auto& [t, share] : {std::pair{0.f, 0.f}, {0.2f, 0.8f}, {0.5f, 1.f}, {0.8f, 0.8f}, {1.f, 0.f}})
    path.push_back({Outwards(Lerp(Lerp(from, pull, t), Lerp(pull, to, t), t)) * (kHeadRadius + lift), width * share});
  head.Tube(path, sides);
}

void AddFace(const Anatomy& body, const Face& face) {
  const Rgba flushed = Lerp(face.skin, kBlush, 0.4f);
  Dome(body.head.Paint(face.skin, 0.1f, 0.3f), kHeadRadius, -75, 51, 6);  // The crown is always covered.
  OnHead(body.head, {0, -15})
      .Paint(Lerp(face.skin, flushed, 0.6f), 0.3f, 0.2f)
      .Ellipsoid(face.nose * Vec3(1.15f, 0.9f, 1), 6);
  float side = 1;
  for (const MeshBuilder& half : body.head.BothSides()) {
    // Gives 1 for the first half and -1 for the second, which relies on BothSides starting with
    // the right.
    AddOpenEye(half, face, std::exchange(side, -1));
    AddClosedEyes(half);
    // A frown lowers the inner end and raises the outer one by half as much: 8 takes them from 23
    // and 20 to 15 and 24.
    Stroke(half.Paint(face.brows), {Vec2(9, 23 - face.frown), Vec2(25, 25), Vec2(42, 20 + face.frown / 2)},
           face.brow_width, kLayer);
    Oval(OnHead(half, {42, -21}).Paint(flushed, 0.1f, 0.3f), {0.026f, 0.017f}, 8);
  }
  AddMouths(body.head, face);
  // Tips the ring forwards, so the stars circle in front of the face, which is above it when the
  // figure lies on its back.
  for (const MeshBuilder& orbit : body.head.Joint(kStars).Turned(90, 0, 0).Around(3))
    Star(orbit.At(0, 0.27f, 0.15f).Turned(0, 0, 90).Paint(kGold, 0, 1), 0.05f);
}

}  // namespace kestrune::figures
