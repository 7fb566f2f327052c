// Blue's Magician: a pointed hat, a white beard, a robe and a staff.
#include "scenes/figures/character.h"
#include "scenes/figures/face.h"
#include "scenes/palette.h"

namespace kestrune::figures {
namespace {

constexpr TeamPaint kPaint = kTeamPaint[Colour::kBlue];
constexpr Rgba kSkin = Hex(0xFFCFB4);
constexpr Rgba kSilver = Hex(0xC5CBEA);
constexpr Rgba kSlippers = Hex(0x5B34B0);
constexpr Rgba kMagic = Hex(0xB8FBFF);

void AddHat(const MeshBuilder& head) {
  const MeshBuilder hat = head.Turned(-19, 0, 0).At(0, 0.076f, 0);
  // The brim is three rings in two colours: underside, edge and top. Neighbours share their end
  // points, (0.218, -0.012) and (0.2, 0.011), so move both copies together or a slit opens.
  hat.Paint(kPaint.dark, 0.1f, 0.2f).Lathe({{0.12f, 0}, {0.218f, -0.012f}}, kHeadSegments);
  hat.Paint(kIvory, 0.1f, 0.6f).Lathe({{0.218f, -0.012f}, {0.218f, 0.004f}, {0.2f, 0.011f}}, kHeadSegments);
  hat.Paint(kPaint.dark, 0.1f, 0.2f).Lathe({{0.2f, 0.011f}, {0.13f, 0.028f}}, kHeadSegments);
  // The band covers two joins: the brim's inner edge at radius 0.13 and the foot of the cone,
  // which starts at 0.139 where the band is still about 0.14 wide.
  hat.Paint(kGold, 0.6f, 0.2f).Lathe({{0.156f, 0.016f}, {0.136f, 0.058f}}, 12);
  const MeshBuilder felt = hat.Paint(kPaint.main, 0.4f, 0.3f);
  felt.Lathe({{0.139f, 0.05f}, {0.1f, 0.115f}, {0.07f, 0.17f}, {0, 0.19f}}, 12);
  // The tip bends on the tassel's joint while the cone below stays with the head. It starts at
  // height 0.12 with a radius of 0.09, inside a cone about 0.097 wide there, so its lower end is
  // out of sight at rest.
  felt.Joint(kTassel).Tube({{{0, 0.12f, 0}, 0.09f},
                            {{0, 0.2f, 0}, 0.06f},
                            {{0.02f, 0.255f, -0.005f}, 0.04f},
                            {{0.07f, 0.275f, -0.015f}, 0.022f},
                            {{0.125f, 0.245f, -0.02f}, 0}},
                           8);
  // The ball needs the same joint as the tip, or it would stay behind when the tip swings.
  hat.Joint(kTassel).At(0.125f, 0.243f, -0.02f).Paint(kGold, 1, 0.4f).Sphere(0.025f, 6);
  // At height 0.112 the cone is about 0.102 wide, so a star 0.106 out lies just clear of it. The
  // 28 degrees follow the cone's slope, which narrows by 0.03 over a rise of 0.055.
  for (const MeshBuilder& side : hat.Around(3))
    Star(side.At(0, 0.112f, 0.106f).Turned(-28, 0, 0).Paint(kGold, 0, 0.7f), 0.042f);
}

void AddBeard(const MeshBuilder& head) {
  const MeshBuilder hair = head.Paint(kWhite, 0, 0.3f).ShadedFrom(kSilver);
  hair.At(0, -0.03f, -0.045f).Lathe({{0.11f, -0.125f}, {0.172f, -0.075f}, {0.13f, 0.07f}}, 12);
  // Tilted by -18 degrees, the beard juts forward as it falls: its point, 0.19 down the pen, ends
  // about 0.29 below the head's origin and 0.14 in front of it.
  hair.At(0, -0.11f, 0.084f)
      .Turned(-18, 0, 0)
      .Scaled(1, 1, 0.65f)
      .Lathe({{0, -0.19f}, {0.05f, -0.11f}, {0.098f, -0.03f}, {0.09f, 0.018f}}, 8);
  for (const MeshBuilder& side : head.Paint(kWhite, 0, 0.4f).BothSides()) {
    Stroke(side, {Vec2(70, 34), Vec2(76, -5), Vec2(66, -52)}, 0.034f, 0.004f, 4);
    // The moustache starts at -1 degree, so its halves overlap in the middle.
    Stroke(side, {Vec2(-1, -19), Vec2(20, -25), Vec2(44, -22)}, 0.017f, 0.026f, 4);
  }
}

void AddRobe(const MeshBuilder& torso) {
  torso.Paint(kPaint.main)
      .ShadedFrom(kPaint.dark)
      .Lathe({{0.152f, 0.07f}, {0.115f, 0.2f}, {0.1f, 0.28f}, {0.06f, 0.34f}}, 12);
  // The hem starts on the axis, which closes the robe from below, and its upper edge at 0.151 hugs
  // the robe's skirt.
  torso.Paint(kGold, 0.6f, 0.2f).Lathe({{0, 0.05f}, {0.165f, 0.04f}, {0.151f, 0.075f}}, 12);
}

void AddStaff(const MeshBuilder& grip) {
  grip.Paint(kWood).Tube(
      {{{0, -0.18f, 0}, 0}, {{0, -0.16f, 0}, 0.013f}, {{0, 0.15f, 0.01f}, 0.016f}, {{0.025f, 0.3f, 0.03f}, 0.016f}}, 5);
  // The shaft leans as it rises, so the top is moved by the same 0.025 and 0.03. It starts at
  // 0.29, a little below the shaft's end at 0.3, to leave no gap.
  const MeshBuilder top = grip.At(0.025f, 0.29f, 0.03f);
  top.Paint(kGold, 1).Lathe({{0.012f, -0.01f}, {0.044f, 0.035f}, {0, 0.035f}}, 6);
  top.Faceted()
      .Paint(kMagic, 1, 0.65f)
      .ShadedFrom(kPaint.main)
      .Lathe({{0.02f, 0.03f}, {0.058f, 0.09f}, {0, 0.185f}}, 5);
}

}  // namespace

Character Magician() {
  const Anatomy body;
  // `beard` tells the face how far out the mouth must lie. If the front of AddBeard grows thicker,
  // raise this too, or the mouth sinks into it.
  AddFace(body, {.skin = kSkin,
                 .iris = Hex(0x7A52E0),
                 .brows = kWhite,
                 .brow_width = 0.016f,
                 .frown = 0,
                 .nose = 0.026f,
                 .beard = 0.034f});
  AddHat(body.head);
  AddBeard(body.head);
  AddRobe(body.torso);
  AddCape(body, kPaint.dark, kGold);
  AddLimbs(body, {.sleeves = kPaint.main, .hands = kSkin, .legs = kPaint.dark, .boots = kSlippers});
  AddStaff(body.weapon);
  // Eyes and mouth aren't blended: Between takes them from the pose it moves to, so on the way
  // into the wind-up the eyes are shut from the start.
  return {
      .mesh = body.model.Build(),
      .wind_up = {.shift = {0, 0.12f, 0},
                  .stretch = 0.08f,
                  .torso = {-12, 15, 0},
                  .head = {-10, -10, 0},
                  .right_arm = {-20, 0, 80},
                  .weapon = {-30, 0, -10},
                  .left_arm = {-20, 0, -80},
                  .legs = {20, 30},
                  .cape = 30,
                  .eyes = kShutEyes},
      .blow = {.shift = {0, 0.05f, -0.16f},
               .torso = {14, -30, 0},
               .head = {-12, 25, 0},
               .right_arm = {-80, 0, 10},
               .weapon = {42, 15, 12},
               .left_arm = {-80, 20, -10},
               .legs = {25, 45},
               .cape = 55,
               .tassel = {-25, 0, 0}},
      .proud = {.torso = {0, 0, -3},
                .head = {0, 0, 5},
                .right_arm = {-25, 0, 40},
                .weapon = {0, 0, -6},
                .left_arm = {-30, 0, -65},
                .cape = 14,
                .mouth = kShout},
  };
}

}  // namespace kestrune::figures
