/*
 * Assembles the match's scenery under the given root and hands back the renderers that change
 * during play. Each mesh is built on first use and kept in a function's static, so later boards
 * share it, while the materials of homes and land are made anew for every board. BuildBoard is the
 * way in: it adds the sun, the land, the surroundings, the crystal and then the homes.
 */
#include "scenes/board/board.h"

#include <fmt/core.h>

#include "engine/world/light.h"
#include "engine/world/particle_system.h"
#include "scenes/board/homes.h"
#include "scenes/board/island.h"
#include "scenes/board/motion.h"
#include "scenes/board/shapes.h"
#include "scenes/board/surroundings.h"
#include "scenes/board/track.h"
#include "scenes/board/yards.h"

namespace kestrune {
namespace board {
namespace {

// Key and sky add up to about white on level ground, so the tiles show their paint as it is.
constexpr Lighting kDaylight{.key = {0.46f, 0.39f, 0.25f, 1},
                             .sky = {0.58f, 0.63f, 0.77f, 1},
                             .ground = {0.8f, 0.7f, 0.66f, 1},
                             .shadow_strength = 0.85f,
                             .shadow_centre = {0, kBoardTop, 0},
                             .shadow_radius = 6.9f};
// High, so that no seat looks into the light, and behind the kill close-up.
constexpr Vec3 kToSun{0.16f, 0.78f, -0.6f};

// Modelled from the top down, so that what is covered is never shaded.
std::shared_ptr<const Mesh> GroundMesh() {
  const MeshBuilder ground;
  Track(ground);
  for (const Colour colour : kColours) YardFloor(ground, colour);
  IslandTurf(ground);
  return ground.Build();
}

std::shared_ptr<const Mesh> CliffsMesh() {
  const MeshBuilder cliffs;
  IslandCliffs(cliffs);
  return cliffs.Build();
}

std::shared_ptr<const Mesh> PropsMesh() {
  const MeshBuilder props;
  IslandPlants(props);
  for (const Colour colour : kColours) YardProps(props, colour);
  return props.Build();
}

PerColour<std::shared_ptr<const Mesh>> HomeMeshes() {
  // Indexed by colour, so the order must follow the enum: red gets the longhouse, green the
  // temple, yellow the castle and blue the tower.
  constexpr PerColour<void (*)(const MeshBuilder&)> kModels{{Longhouse, Temple, Castle, WizardTower}};
  PerColour<std::shared_ptr<const Mesh>> meshes;
  for (const Colour colour : kColours) {
    // A builder for each colour keeps the models in separate meshes. The sign of the home's
    // position steers the shift below away from the middle: a home at negative x moves by -0.06.
    const MeshBuilder home;
    // Set back a little from the pads.
    kModels[colour](home.At(glm::sign(HomePosition(colour)) * Vec3(0.06f, kYardTop - kBoardTop, 0.06f)));
    meshes[colour] = home.Build();
  }
  return meshes;
}

std::shared_ptr<const Mesh> CrystalMesh() {
  const MeshBuilder crystal;
  const MeshBuilder gem = crystal.Paint(Hex(0x7CF4FF)).ShadedFrom(Hex(0x1E7CFF)).Faceted();
  // Pairs of radius and height. A radius of 0 at both ends closes the gem to points.
  gem.Lathe({{0, -0.68f}, {0.33f, -0.12f}, {0.36f, 0.2f}, {0, 0.7f}}, 6);
  // The shards stand clear of the gem: their inner edge is 0.48 - 0.06 = 0.42 from the axis, and
  // the gem is 0.36 at its widest.
  for (const MeshBuilder& side : gem.Around(3))
    side.At(0.48f, -0.25f, 0).Lathe({{0, -0.13f}, {0.06f, 0}, {0, 0.13f}}, 4);
  return crystal.Build();
}

MeshRenderer& AddHome(Node& root, Colour colour) {
  static const auto meshes = HomeMeshes();
  // Made for this home alone. The mesh may be shared, but with a shared material freezing one home
  // would freeze them all.
  const auto material = std::make_shared<Material>("home");
  // The value at rest; 0 would show the home frozen over.
  material->SetFloat("_IceFactor", 1);
  material->SetFloat("_Floor", kYardTop);
  return root.AddChild(fmt::format("{}Home", kColourNames[colour]))
      .SetPosition(HomePosition(colour))
      .Add<MeshRenderer>(meshes[colour], material);
}

void AddSparkles(Node& crystal) {
  crystal.AddChild("Sparkles")
      .Add<ParticleSystem>(ParticleSystem::Settings{.sprite = Sprite("effects/sparkle"),
                                                    .rate = 4,
                                                    .life = {1, 1.8f},
                                                    .area = {0.5f, 0.6f, 0.5f},
                                                    .spread = 20,
                                                    .speed = {0.1f, 0.3f},
                                                    .size = {0.16f, 0.3f},
                                                    .end_scale = 0.3f,
                                                    .fade_in = 0.3f});
}

MeshRenderer& AddCrystal(Node& root) {
  static const auto mesh = CrystalMesh();
  const auto hover = [](float phase, int) {
    // A whole turn for each run of the phase brings the crystal back to the angle it began at, so
    // the spin has no jump where the cycle restarts.
    return JointPose{.offset = kUp * 0.05f * Wave(3 * phase), .turn = {0, 360 * phase, 0}};
  };
  // The gem reaches from 0.68 below this height to 0.7 above it, so from 1.77 to 3.15.
  Node& node = root.AddChild("Crystal").SetPosition({0, 2.45f, 0});
  MeshRenderer& crystal = AddMoving(node, mesh, Material("crystal"), {.period = 12, .pose = hover});
  crystal.SetCastsShadow(false);
  AddSparkles(node);
  return crystal;
}

void AddLand(Node& root) {
  static const auto ground = GroundMesh(), cliffs = CliffsMesh(), props = PropsMesh();
  const auto unshadowed = std::make_shared<Material>("unshadowed");
  root.AddChild("Ground").Add<MeshRenderer>(ground, std::make_shared<Material>("matt")).SetCastsShadow(false);
  root.AddChild("Cliffs").Add<MeshRenderer>(cliffs, unshadowed).SetCastsShadow(false);
  // Shares the cliffs' material but keeps the renderer's own setting for casting shadows, so the
  // two cannot be merged into one mesh.
  root.AddChild("Props").Add<MeshRenderer>(props, unshadowed);
}

}  // namespace
}  // namespace board

Board BuildBoard(Node& root) {
  // kToSun points towards the sun and the light looks the other way, hence the minus. The light
  // hangs on the root and not on "Board", so moving that node leaves the sun alone.
  root.AddChild("Directional Light").SetRotation(LookRotation(-board::kToSun)).Add<Light>(board::kDaylight);
  Node& world = root.AddChild("Board");
  board::AddLand(world);
  board::AddSurroundings(world);
  const Ref<MeshRenderer> crystal = board::AddCrystal(world);
  PerColour<Ref<MeshRenderer>> homes;
  // Covers every colour, so no reference in the returned board is left unset.
  for (const Colour colour : kColours) homes[colour] = board::AddHome(world, colour);
  return {.homes = homes, .crystal = crystal};
}

}  // namespace kestrune
