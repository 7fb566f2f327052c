/*
 * Puts together the moving backdrop and the logo from sprites. AddSky lays the picture, the stars,
 * the far clouds, the islands and the near clouds into one stretched node, in that order, and
 * everything that sways goes through Drift.
 */
#include "scenes/title_art.h"

#include "engine/world/particle_system.h"
#include "ui/kit.h"

namespace kestrune {
namespace {

// The path starts from where the node stands at the call, so the node must be placed before. It
// then goes to and fro without end.
void Drift(Node& node, Vec2 by, Seconds time) {
  node.MoveTo(node.position() + Vec3(by, 0), time).Eased(EaseInOutSine).PingPong().InAmbientTime();
}

void AddIslands(Node& sky) {
  const struct {
    const char* art;
    Vec2 anchor;
    float side;
    Seconds bob;
  } islands[] = {{"title/island_temple", {0.12f, 0.79f}, 330, 3.4f},
                 {"title/island_castle", {0.88f, 0.79f}, 330, 2.9f},
                 {"title/island_longhouse", {0.125f, 0.39f}, 440, 3.9f},
                 {"title/island_tower", {0.885f, 0.39f}, 440, 3.2f}};
  // The bob grows with the picture: 330 gives a rise of about 15, 440 one of about 20. The
  // differing times keep the islands out of step.
  for (const auto& [art, anchor, side, bob] : islands) {
    Node& island = sky.AddChild("Island").Place(anchor, Vec2(0), Vec2(side));
    island.Add<Image>(Sprite(art));
    Drift(island, {0, side * 0.045f}, bob);
  }
}

void AddCloudBank(Node& sky, float y, Rgba tint, float drift, Seconds time) {
  constexpr Vec2 kSize{1500, 300};
  // Starting half the drift to one side makes the sway even about the centre: a drift of -560 runs
  // from 280 to -280.
  Node& bank = sky.AddChild("Clouds").Place(anchor::kBottom, {-drift / 2, y}, Vec2(0));
  // Three pictures side by side, each overlapping its neighbour by 4 to hide the seam, reach 2246
  // to either side of the bank's middle.
  for (const float place : {-1.f, 0.f, 1.f}) {
    Image& cloud = kit::Picture(bank, "Cloud", Sprite("title/clouds"), kSize);
    cloud.SetColour(tint);
    cloud.SetWholePixels(true);  // Then a bank that drifts by less than a pixel is not drawn again.
    cloud.node().SetPosition(place * (kSize.x - 4), 0);
  }
  Drift(bank, {drift, 0}, time);
}

}  // namespace

void AddSky(Node& parent) {
  Node& sky = parent.AddChild("Sky").Stretch();
  sky.Add<Image>(Sprite("title/sky")).SetBlocksPointer(true);
  sky.AddChild("Stars")
      .Place({0.5f, 0.68f}, Vec2(0), Vec2(0))
      .Add<ParticleSystem>(ParticleSystem::Settings{
          .sprite = Sprite("effects/sparkle"),
          .timeline = Timeline::kAmbient,
          .rate = 12,
          .life = {1.5f, 3},
          .area = {1200, 480, 0},
          .speed = {4, 12},
          .size = {16, 44},
          .colours = {kWhite, Hex(0xFFE98A)},
          .fade_in = 0.4f,
      });
  AddCloudBank(sky, 200, Hex(0xE3C4F5), -560, 70);
  AddIslands(sky);
  AddCloudBank(sky, 110, kWhite, 260, 26);
}

Node& AddLogo(Node& parent, float width) {
  constexpr Vec2 kShape{1, 0.6f};
  Node& holder = parent.AddChild("Logo");
  Drift(kit::Picture(holder, "Picture", Sprite("title/logo"), kShape * width).node(), {0, 12}, 2.2f);
  return holder;
}

}  // namespace kestrune
