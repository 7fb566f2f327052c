/*
 * The tests read the main camera's view and the sun after waits in simulated time, and so pin down
 * framing, zoom limits and the time that each movement takes. The older rig is driven on a node of
 * its own, apart from the camera of the match.
 */
#include "engine/world/camera.h"
#include "game/hud/camera_script.h"
#include "game/match/board_layout.h"
#include "game/match/freeze_base.h"
#include "game/match/sun.h"
#include "support/match_test.h"

namespace kestrune {
namespace {

class BoardCamera : public MatchTest {
 protected:
  static constexpr Vec2 kMiddle = Screen::kLayout / 2.f;
  static CameraView View() { return Camera::Main()->View(); }
};

TEST_F(BoardCamera, ShowsTheWholeBoardFromEverySeatAlsoAfterADragAndGlidesBack) {
  for (const Colour seat : kColours) {
    SCOPED_TRACE(kColourNames[seat]);
    Begin(sim::Position(MatchMode::kComputer, {{seat, kInBase}, {ColourAfter(seat), kInBase}}));
    const Vec3 rest = View().position;
    EXPECT_LT(Camera::Main()->WorldToViewport(HomePosition(seat)).y, 0.25f) << "the own home is in front";
    for (const Colour colour : kColours) {
      // A point 1.8 above the home counts too, so that what stands on the board is not cut off.
      for (const Vec3 point : {HomePosition(colour), HomePosition(colour) + kUp * 1.8f, PositionOfCount(colour, 34)}) {
        EXPECT_TRUE((Rect{Vec2(0), Vec2(1)}.Contains(Camera::Main()->WorldToViewport(point))));
      }
    }

    phone.Drag(kMiddle, kMiddle + Vec2(600, 0));
    Wait(2.9f);
    EXPECT_THAT(glm::distance(View().position, rest), testing::AllOf(testing::Gt(0.4f), testing::Lt(5)));
    Wait(4);
    EXPECT_LT(glm::distance(View().position, rest), 0.01f);
  }
}

TEST_F(BoardCamera, ZoomsWithTheWheelWithinItsLimitsButIgnoresTheInterface) {
  Begin(Duel(kInBase));
  const Vec3 rest = View().position;
  // The drag starts over the interface, so the view must stay at rest although it ends in the
  // middle.
  phone.Drag({150, 80}, kMiddle);
  simulator.Step();
  phone.Send(input::WheelTurned{40});
  Wait(2.5f);
  EXPECT_FLOAT_EQ(View().field_of_view, 10);
  EXPECT_LT(glm::distance(View().position, rest), 1e-3);
  // Left alone, the zoom returns from its limit of 10 to the usual 15.
  Wait(6);
  EXPECT_FLOAT_EQ(View().field_of_view, 15);
}

TEST_F(BoardCamera, DipsTheLightForThreeSecondsWhenAHomeIsFrozen) {
  Begin(Duel(kInBase));
  Match().House(kYellow).FreezeTheBase();
  Wait(2.4f);
  EXPECT_EQ(Sun().intensity, 0);
  EXPECT_FLOAT_EQ(View().field_of_view, 20);
  Wait(0.7f);
  EXPECT_EQ(Sun().intensity, 1);
  EXPECT_FLOAT_EQ(View().field_of_view, 15);
}

TEST_F(BoardCamera, TheOlderRigOrbitsStopsAndTurnsOnThreePresses) {
  Begin(sim::Position(MatchMode::kComputer, {{kGreen, kInBase}, {kBlue, kInBase}}));
  Node& node = Scenes().root().AddChild("Rig").SetPosition(kForward);
  CameraScript& rig = node.Add<CameraScript>(node.Add<VirtualCamera>(15.f));
  std::vector<long> degrees;
  for (int press = 0; press < 3; ++press) {
    simulator.Step();
    rig.ContinueRotate();
    Wait(2);
    degrees.push_back(std::lround(glm::degrees(std::atan2(node.position().x, node.position().z))));
  }
  // The second press holds the rig at 100 degrees. The third takes it to 190, which atan2 gives as
  // -170.
  EXPECT_THAT(degrees, testing::ElementsAre(100, 100, -170));
  rig.ResetCamera();
  EXPECT_EQ(node.position(), Vec3(0, 33, -29));
}

}  // namespace
}  // namespace kestrune
