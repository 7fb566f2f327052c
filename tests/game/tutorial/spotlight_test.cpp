/*
 * Drives the tutorial's dark overlay and checks the hole it leaves round a target, by reading back
 * the values that Spotlight writes to its material. Sizes are compared through
 * CalculateObjectSize, which the tests also call directly to learn where an animation has to end.
 * Highlights and fades run over frames on the director node, so a test starts one, advances time,
 * then reads the material. Only one animation may own the hole at a time, and the later tests
 * interrupt one with another to prove it.
 */
#include "game/tutorial/spotlight.h"

#include "engine/world/camera.h"
#include "engine/world/mesh_builder.h"
#include "engine/world/mesh_renderer.h"
#include "support/interface_test.h"

namespace kestrune {
namespace {

using OBJECTTYPE = TutorialStep::OBJECTTYPE;
using OBJECTSHAPE = Spotlight::OBJECTSHAPE;

class SpotlightTest : public InterfaceTest {
 protected:
  // Half extents, despite the property names: the distance from the centre to an edge, as a
  // fraction of the screen's height on both axes.
  Vec2 Hole() const { return {material->GetFloat("_RectWidth"), material->GetFloat("_RectHeight")}; }
  // 0 draws an ellipse and 1 a rectangle with full corners.
  float Shape() const { return material->GetFloat("_ShapeLerp"); }
  Vec2 Centre() const { return Vec2(material->GetVector("_Center")); }

  Ref<Node> Element(Vec2 middle, Vec2 size) {
    return canvas.AddChild("Element").Place(anchor::kBottomLeft, middle, size);
  }

  // Shared with the spotlight, so the helpers above see what it writes. Members are built in the
  // order they are declared, so the material and director must stay above the spotlight that takes
  // them.
  std::shared_ptr<Material> material = std::make_shared<Material>("spotlight", Blend::kAlpha);
  Node& director = NewNode("Director");
  Spotlight spotlight{director, {canvas.AddChild("BlackBg").Stretch().Add<Image>(), material}};
};

TEST_F(SpotlightTest, HolesAreHalfExtentsRoundTheElementOrTheMesh) {
  // Half of 100 x 50 on a screen 1080 high, and 16 beyond each edge.
  spotlight.HighlightObject(Element({480, 270}, {100, 50}), OBJECTTYPE::isUI, OBJECTSHAPE::isRectangle);
  EXPECT_EQ(Centre(), Vec2(0.25f, 0.25f));
  // Child 0 is the fixture's BlackBg, so child 1 is the element just added.
  EXPECT_NEAR(spotlight.CalculateObjectSize(canvas.child(1), OBJECTTYPE::isUI).x, 66 / 1080.f, 1e-6);
  EXPECT_NEAR(spotlight.CalculateObjectSize(canvas.child(1), OBJECTTYPE::isUI).y, 41 / 1080.f, 1e-6);
  // An element without a size gets a fixed hole instead of one made of the margin alone.
  EXPECT_EQ(spotlight.CalculateObjectSize(*Element({0, 0}, {0, 0}), OBJECTTYPE::isUI), Vec2(0.1f));

  // A ring that shows round a die, beyond its tray, is lit with it; a badge that is hidden is not.
  const Ref<Node> tray = Element({960, 540}, {136, 136});
  tray->AddChild("Ring").SetSize(Vec2(160)).Add<Image>();
  tray->AddChild("Badge").SetPosition(200, 0).SetSize(Vec2(40)).Add<Image>().SetActive(false);
  // The ring decides the size: 160 / 2 + 16 = 96, where the tray alone would give 84. The badge
  // reaches 220 from the middle and would widen the hole if it counted.
  spotlight.HighlightObject(tray, OBJECTTYPE::isUI, OBJECTSHAPE::isRectangle);
  EXPECT_EQ(Centre(), Vec2(0.5f));
  EXPECT_NEAR(spotlight.CalculateObjectSize(*tray, OBJECTTYPE::isUI).x, 96 / 1080.f, 1e-6);
  EXPECT_NEAR(spotlight.CalculateObjectSize(*tray, OBJECTTYPE::isUI).y, 96 / 1080.f, 1e-6);

  // A ball of radius 1, its middle 0.5 above its node: seen from 10 and 20 away by a camera of 60 degrees.
  NewNode("Camera").Add<Camera>();
  const MeshBuilder ball;
  ball.At(0, 0.5f, 0).Ellipsoid(Vec3(1), 24);
  const auto mesh = ball.Build();
  // Half the diagonal of the bounding box, about 1.73 for this ball, not its radius of 1.
  const float radius = glm::length(mesh->bounds().size() / 2.f);
  Node& near = NewNode("Near").SetPosition({0, -0.5f, 10});
  near.AddChild("Body").Add<MeshRenderer>(mesh);
  Node& far = NewNode("Far").SetPosition({0, -0.5f, 20});
  far.Add<MeshRenderer>(mesh);
  const float seen = spotlight.CalculateObjectSize(near, OBJECTTYPE::isMesh).x;
  // At distance 10 the view is 2 * 10 * tan(30°), about 11.55 high, so the hole is about 1.73 /
  // 11.55 * 1.05 = 0.157.
  EXPECT_NEAR(seen, radius / (20 * std::tan(glm::radians(30.f))) * 1.05f, 1e-4);
  EXPECT_NEAR(spotlight.CalculateObjectSize(far, OBJECTTYPE::isMesh).x, seen / 2, 1e-3);
  spotlight.HighlightObject(near, OBJECTTYPE::isMesh, OBJECTSHAPE::isCircle);
  EXPECT_NEAR(Centre().x, 0.5f, 1e-4);
  EXPECT_NEAR(Centre().y, 0.5f, 1e-4);  // On the middle of the mesh, not on its node.
}

TEST_F(SpotlightTest, AHoleClosesInFromBeyondTheScreenAsAnEllipseAndThenTakesItsShape) {
  const struct {
    OBJECTSHAPE shape;
    float corners;
  } cases[] = {{OBJECTSHAPE::isRectangle, 1}, {OBJECTSHAPE::isCircle, 0}};
  for (const auto& c : cases) {
    spotlight.InitializeHighlightMaterial();
    const Ref<Node> target = Element({960, 540}, {540, 270});
    spotlight.HighlightObject(target, OBJECTTYPE::isUI, c.shape);
    // Set within the call, before a frame has run, although the screen was all dark.
    EXPECT_EQ(Hole(), Vec2(Spotlight::kNoOverlay));
    const Vec2 fitted = spotlight.CalculateObjectSize(*target, OBJECTTYPE::isUI);
    RunFor(0.5f);
    // Halfway through the one second of closing: fitted.x is (270 + 16) / 1080, about 0.265, so
    // the hole is near 2.63.
    EXPECT_NEAR(Hole().x, (5 + fitted.x) / 2, 0.05f);
    EXPECT_EQ(Shape(), 0);
    RunFor(0.5f);
    EXPECT_EQ(Hole(), fitted);
    RunFor(0.25f);
    EXPECT_NEAR(Shape(), c.corners / 2, 0.05f);  // A circle never shows a corner.
    RunFor(0.3f);
    EXPECT_EQ(Shape(), c.corners);
  }
}

TEST_F(SpotlightTest, ANewerAnimationEndsTheOneUnderWay) {
  const Ref<Node> target = Element({960, 540}, {540, 270});
  const Vec2 hole = spotlight.CalculateObjectSize(*target, OBJECTTYPE::isUI);

  // A fade under way gives way to a new highlight.
  spotlight.InitializeHighlightMaterial();
  director.Run(spotlight.FadeInOutBlackBackground(true));
  RunFor(0.3f);
  spotlight.HighlightObject(target, OBJECTTYPE::isUI, OBJECTSHAPE::isRectangle);
  // Longer than a whole highlight, which takes one second to close and about half a second more to
  // take its shape.
  RunFor(1.6f);
  EXPECT_EQ(Hole(), hole);
  EXPECT_EQ(Shape(), 1);

  // A highlight under way gives way to a fade, and to the whole screen going dark or clear at once.
  spotlight.HighlightObject(target, OBJECTTYPE::isUI, OBJECTSHAPE::isRectangle);
  RunFor(0.5f);
  const Job fade = director.Run(spotlight.FadeInOutBlackBackground(false));
  RunFor(0.7f);
  EXPECT_FALSE(fade.running());
  EXPECT_EQ(Hole(), Vec2(Spotlight::kAllDark));
  EXPECT_EQ(Shape(), 0);
  for (const bool dark : {true, false}) {
    spotlight.HighlightObject(target, OBJECTTYPE::isUI, OBJECTSHAPE::isRectangle);
    RunFor(0.5f);
    dark ? spotlight.InitializeHighlightMaterial() : spotlight.HideBlackBackground();
    // Long enough for the interrupted highlight to have finished, so one still running would have
    // overwritten the value.
    RunFor(1.5f);
    EXPECT_EQ(Hole(), Vec2(dark ? Spotlight::kAllDark : Spotlight::kNoOverlay));
  }

  // A fade that starts where it would go changes nothing but the shape.
  spotlight.InitializeHighlightMaterial();
  material->SetFloat("_ShapeLerp", 1);
  director.Run(spotlight.FadeInOutBlackBackground(false));
  EXPECT_EQ(Shape(), 0);
  for (int frame = 0; frame < 40; ++frame) {
    RunFrames();
    // Checked in every frame, since a brief flash of another size would be gone by the end.
    ASSERT_EQ(Hole(), Vec2(Spotlight::kAllDark));
  }
}

TEST_F(SpotlightTest, TheHoleStaysOnATargetThatMovesUntilAnotherAnimationBegins) {
  const Ref<Node> seat = Element({480, 270}, {100, 100});
  spotlight.HighlightObject(seat, OBJECTTYPE::isUI, OBJECTSHAPE::isRectangle);
  RunFor(0.1f);
  seat->SetPosition(960, 540);
  RunFrames();
  EXPECT_EQ(Centre(), Vec2(0.5f));
  RunFor(2);
  seat->SetPosition(480, 810);
  RunFrames();
  EXPECT_EQ(Centre(), Vec2(0.25f, 0.75f));
  // The fade takes over from the highlight, so the centre stays at the seat's last place while the
  // seat moves on.
  director.Run(spotlight.FadeInOutBlackBackground(true));
  seat->SetPosition(960, 540);
  RunFrames();
  EXPECT_EQ(Centre(), Vec2(0.25f, 0.75f));
}

TEST_F(SpotlightTest, AMissingTargetOrCameraIsAnErrorAndMovesNothing) {
  spotlight.InitializeHighlightMaterial();
  spotlight.HighlightObject({}, OBJECTTYPE::isUI, OBJECTSHAPE::isCircle);
  // This target exists, but no Camera has been added here to project it.
  spotlight.HighlightObject(NewNode("Token"), OBJECTTYPE::isMesh, OBJECTSHAPE::isCircle);
  RunFor(0.5f);
  EXPECT_EQ(Hole(), Vec2(Spotlight::kAllDark));
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Missing references for highlighting."),
                                                 testing::HasSubstr("Missing references for highlighting.")));
}

}  // namespace
}  // namespace kestrune
