#include "engine/widgets/paint_ahead.h"

#include <set>

#include "engine/widgets/image.h"
#include "support/interface_test.h"

namespace kestrune {
namespace {

using PaintingAhead = InterfaceTest;

// The art and the scale, to a hundredth, of every picture in `flats`.
std::set<std::pair<std::string, int>> Pictures(const std::vector<FlatDraw>& flats) {
  std::set<std::pair<std::string, int>> pictures;
  for (const FlatDraw& flat : flats) {
    const auto& art = std::get<std::string>(std::get<ImageDraw>(flat.content).sprite.source());
    pictures.emplace(art, static_cast<int>(std::lround(100 * glm::length(Vec3(flat.matrix[1])))));
  }
  return pictures;
}

// A seat that grows at its turn, with a die that is hidden until then and shows one of its faces.
TEST_F(PaintingAhead, ListsWhatIsHiddenAtEachScaleAndFaceWithTheFirstFrameAlone) {
  Node& seat = canvas.AddChild("Seat").SetSize(Vec2(100));
  seat.Add<PaintAhead>(PaintAhead::Looks{.scales = {1, 2}});
  Node& die = seat.AddChild("Die").SetSize(Vec2(50)).SetActive(false);
  die.Add<Image>(Sprite("die"));
  die.Add<PaintAhead>(PaintAhead::Looks{.sprites = {Sprite("one"), Sprite("two")}});

  const Frame first = device.Draw();
  EXPECT_TRUE(first.interface.empty()) << "nothing of it is drawn";
  const std::set<std::pair<std::string, int>> expected{{"die", 100}, {"one", 100}, {"two", 100},
                                                       {"die", 200}, {"one", 200}, {"two", 200}};
  EXPECT_EQ(Pictures(first.ahead), expected);
  EXPECT_TRUE(device.Draw().ahead.empty());

  // Once shown, the die lists its faces once more, which is quick for what is painted already.
  die.SetActive(true);
  EXPECT_EQ(Pictures(device.Draw().ahead),
            (std::set<std::pair<std::string, int>>{{"die", 100}, {"one", 100}, {"two", 100}}));
  EXPECT_TRUE(device.Draw().ahead.empty());
}

TEST_F(PaintingAhead, ListsThePicturesOfParticlesToComeWithoutParticles) {
  Scenes().root().AddChild("Effects").Add<PaintAhead>(
      PaintAhead::Looks{.particles = {Sprite("effects/star"), Sprite("effects/puff")}});
  const Frame first = device.Draw();
  ASSERT_EQ(first.world.particles.size(), 2U);
  for (const ParticlesDraw& particles : first.world.particles) EXPECT_TRUE(particles.particles.empty());
  EXPECT_EQ(first.world.particles[1].sprite, Sprite("effects/puff"));
  EXPECT_TRUE(device.Draw().world.particles.empty());
}

}  // namespace
}  // namespace kestrune
