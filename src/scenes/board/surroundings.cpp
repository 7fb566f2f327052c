/*
 * Builds the sea, the sky and the drifting scenery round the board, and hangs each on a child node
 * of its own. The mesh functions run once, and later calls of AddSurroundings share their results.
 * Moving meshes are split into joints, and a pose function gives each joint its place for a phase
 * from 0 to 1, so the joint numbers in a mesh, its pose and its Motion must agree. Each pose ends
 * where it began, or the loop would jump.
 */
#include "scenes/board/surroundings.h"

#include <array>

#include "scenes/board/board.h"
#include "scenes/board/island.h"
#include "scenes/board/motion.h"
#include "scenes/board/nature.h"
#include "scenes/board/shapes.h"

namespace kestrune::board {
namespace {

constexpr Rgba kDeepSea = Hex(0x1668CC), kSea = Hex(0x1E9BE6), kBrightSea = Hex(0x3CC3EE), kZenith = Hex(0x4AA3F5);
constexpr float kSeaLevel = -6, kWorldRadius = 220;
constexpr int kIslets = 4, kGulls = 3;

// Alpha says how strongly the waves show; they fade before the distance would make them flicker.
std::shared_ptr<const Mesh> SeaMesh() {
  struct Band {
    float radius;
    Rgba colour;
  };
  const std::array<Band, 6> bands{{{0, kDeepSea},
                                   {5, kDeepSea},
                                   {11, kSea},
                                   {24, kBrightSea},
                                   {80, WithAlpha(kBrightSea, 0)},
                                   {kWorldRadius, WithAlpha(kHorizon, 0)}}};
  const MeshBuilder sea;
  for (std::size_t i = 1; i < bands.size(); ++i) {
    // A cone pressed flat, since shading follows a shape's height.
    sea.Paint(bands[i - 1].colour)
        .ShadedFrom(bands[i].colour)
        .At(0, kSeaLevel, 0)
        .Scaled(1, 0.001f, 1)
        .Lathe({{bands[i].radius, -1.f * i}, {bands[i - 1].radius, 1.f - i}}, 20);
  }
  return sea.Build();
}

std::shared_ptr<const Mesh> SkyMesh() {
  const MeshBuilder sky;
  // This profile runs downwards, against the other lathes here, which turns the wall's faces
  // inwards to a camera inside it.
  sky.Paint(kZenith).ShadedFrom(kHorizon).Lathe({{kWorldRadius, 45}, {kWorldRadius, kSeaLevel}}, 20);
  return sky.Build();
}

// Flat puffs, which the shader makes look round, from the lowest up.
void Cloud(const MeshBuilder& pen) {
  struct Puff {
    float x, z, radius;
  };
  // The puffs share one height, so their order alone says which lies over which. The big middle
  // one comes last, on top.
  constexpr std::array<Puff, 8> kPuffs{{{1.75f, 0.05f, 0.45f},
                                        {-1.6f, -0.1f, 0.48f},
                                        {0.45f, 0.6f, 0.62f},
                                        {-0.5f, -0.55f, 0.6f},
                                        {0.55f, -0.5f, 0.55f},
                                        {-0.9f, 0.15f, 0.72f},
                                        {1.05f, 0, 0.68f},
                                        {0, 0, 0.88f}}};
  for (const Puff& puff : kPuffs) pen.At(puff.x, 0, puff.z).Disc(puff.radius, 8);
}

std::shared_ptr<const Mesh> CloudsMesh() {
  const MeshBuilder clouds;
  int piece = 0;
  for (const MeshBuilder& bearing : clouds.Around(9)) {
    // Trait 1 sets both depth and size, so the lower a cloud lies, the larger it is: from 0.95 at
    // -3.4 up to almost 1.4 at -4.4.
    Cloud(bearing.At(9 + 5 * Scatter(piece), -3.4f - Scatter(piece, 1), 0)
              .Turned(0, 60 + 70 * Scatter(piece, 2), 0)
              .Scaled(0.95f + 0.45f * Scatter(piece, 1)));
    ++piece;
  }
  return clouds.Build();
}

std::shared_ptr<const Mesh> WaterfallsMesh() {
  const MeshBuilder falls;
  Waterfalls(falls);
  return falls.Build();
}

std::shared_ptr<const Mesh> IsletsMesh() {
  // There must be one landmark for each islet. If kIslets grew alone, the missing entries would be
  // null pointers and the loop would call them.
  constexpr std::array<void (*)(const MeshBuilder&), kIslets> kLandmarks{Pine, Palm, Pine, Crystals};
  const MeshBuilder islets;
  for (int i = 0; i < kIslets; ++i) {
    const MeshBuilder quarter = islets.Joint(i).Turned(0, 90.f * i, 0);
    const MeshBuilder islet = quarter.At(7.9f, -0.3f, -3.7f).Scaled(0.8f);
    Islet(islet);
    kLandmarks[i](islet.At(-0.15f, 0, 0.1f).Scaled(1.7f));
    Bush(islet.At(0.5f, 0, -0.25f).Scaled(1.2f));
    Boulder(islet.At(0.25f, 0, 0.55f));
  }
  return islets.Build();
}

// Every gull is modelled at the origin, flying along z, with one joint for each half.
std::shared_ptr<const Mesh> GullsMesh() {
  const MeshBuilder gulls;
  for (int half = 0; half < 2 * kGulls; ++half) {
    // Joints 2n and 2n + 1 are the two mirrored halves of gull n, which GullPose relies on. Both
    // hold a body, so that it stays whole while the halves roll apart.
    const MeshBuilder pen = gulls.Joint(half).BothSides()[half % 2];
    Inlay(pen, {{0, 0.08f}, {0, -0.05f}, {0.17f, 0}, {0.38f, -0.08f}, {0.19f, 0.12f}});
    pen.Ellipsoid({0.045f, 0.04f, 0.16f}, 5);
  }
  return gulls.Build();
}

JointPose GullPose(float phase, int half) {
  // The flaps in a lap must be a whole number, or the wings would jump when the phase returns to
  // 0. With a period of 50 seconds, 70 of them make a beat of about 0.7 seconds.
  constexpr float kCircle = 8.2f, kFlapsPerLap = 70;
  const int gull = half / 2;
  // Each gull trails the one before by 4.5 degrees, about 0.65 units along the circle, and odd
  // gulls fly 0.5 further out.
  const float degrees = 360 * phase - 4.5f * gull;
  const Vec2 place = Bearing(degrees) * (kCircle + 0.5f * (gull % 2));
  // The wing swings between -18 and 38 degrees. Scatter takes the gull and not the half, so its
  // two wings beat together while the gulls stay out of step.
  const float flap = 10 + 28 * Wave(phase * kFlapsPerLap + Scatter(gull));
  // Turning by -degrees keeps the gull's z along its path: at 0 degrees it is out on x and heads
  // along z. The halves roll in opposite directions since they mirror each other.
  return {.offset = {place.x, kBoardTop + 0.1f, place.y}, .turn = {0, -degrees, half % 2 ? -flap : flap}};
}

JointPose CloudsPose(float phase, int) { return {.turn = {0, 360 * phase, 0}}; }
// Bobs 0.12 up and down, with Scatter starting each islet at a different point of the wave.
JointPose IsletPose(float phase, int islet) { return {.offset = kUp * 0.12f * Wave(phase + Scatter(islet))}; }

}  // namespace

void AddSurroundings(Node& root) {
  // Statics are built on the first call and kept until the program ends, while nodes and materials
  // are new for each root.
  static const auto sea = SeaMesh(), sky = SkyMesh(), falls = WaterfallsMesh();
  static const auto clouds = CloudsMesh(), islets = IsletsMesh(), gulls = GullsMesh();
  for (MeshRenderer* renderer : {
           &root.AddChild("Sea").Add<MeshRenderer>(sea, std::make_shared<Material>("sea")),
           &root.AddChild("Sky").Add<MeshRenderer>(sky, std::make_shared<Material>("sky")),
           &root.AddChild("Waterfalls")
                .Add<MeshRenderer>(falls, std::make_shared<Material>("waterfall", Blend::kAlpha)),
           &AddMoving(root.AddChild("Clouds"), clouds, Material("cloud", Blend::kAlpha),
                      {.period = 600, .pose = CloudsPose}),
           &AddMoving(root.AddChild("Islets"), islets, Material("unshadowed"),
                      {.period = 7, .joints = kIslets, .pose = IsletPose}),
           &AddMoving(root.AddChild("Gulls"), gulls, Material("unshadowed"),
                      {.period = 50, .joints = 2 * kGulls, .pose = GullPose}),
       }) {
    renderer->SetCastsShadow(false);
  }
}

}  // namespace kestrune::board
