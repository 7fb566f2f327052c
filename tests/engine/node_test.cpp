/*
 * Builds small node trees and checks world transforms, rectangles, sibling order, and what hiding
 * or destroying does to routines and relatives.
 */
#include "engine/node.h"

#include "support/device_test.h"

namespace kestrune {
namespace {

using Nodes = DeviceTest;

MATCHER_P(IsAt, expected, "") { return glm::distance(arg, expected) < 1e-3f; }

TEST_F(Nodes, TurnLeftHandedAndKeepTheirPlaceWhenReparented) {
  Node& parent = NewNode().SetPosition({10, 0, 0}).SetRotation(Euler(0, 90, 0)).SetScale(2);
  // One step forward is doubled by the scale and turned from +z to +x, so the child stands at 10 +
  // 2 = 12.
  Node& child = parent.AddChild("Child").SetPosition(kForward);
  EXPECT_THAT(child.WorldPosition(), IsAt(Vec3(12, 0, 0)));

  // The target is 5 up and 5 ahead, hence the direction (0, 1, 1), and the new tilted parent must
  // change neither place nor direction.
  child.LookAt({12, 5, 5}).SetParent(NewNode().SetPosition({0, 3, 0}).SetRotation(Euler(30, 0, 0)));
  EXPECT_THAT(child.WorldPosition(), IsAt(Vec3(12, 0, 0)));
  EXPECT_THAT(child.WorldRotation() * kForward, IsAt(glm::normalize(Vec3(0, 1, 1))));
  EXPECT_THAT(child.RotateAround(Vec3(0), kUp, 90).WorldPosition(), IsAt(Vec3(0, 0, -12)));
}

TEST_F(Nodes, RectanglesFollowTheirAnchorsAndPivots) {
  Node& panel = NewNode().SetPivot(anchor::kBottomLeft).SetSize({1000, 500});
  Node& inner = panel.AddChild("Inner").Stretch({.left = 10, .bottom = 20, .right = 30, .top = 40});
  // The insets put the inner top right at (1000 - 30, 500 - 40) = (970, 460); this corner lies 5
  // inside it, at (965, 455), and its size reaches back to (865, 405).
  Node& corner = inner.AddChild("Corner").SetPivot(anchor::kTopRight).Place(anchor::kTopRight, {-5, -5}, {100, 50});
  EXPECT_EQ(inner.WorldRect(), (Rect{{10, 20}, {970, 460}}));
  EXPECT_EQ(corner.WorldRect(), (Rect{{865, 405}, {965, 455}}));
  panel.SetSize({2000, 500});
  EXPECT_EQ(corner.WorldRect(), (Rect{{1865, 405}, {1965, 455}}));
}

TEST_F(Nodes, SiblingsCanBeReorderedAndMisuseThrows) {
  Node& parent = NewNode();
  for (const char* name : {"a", "b", "c"}) parent.AddChild(name);
  // The front is the last index: a, b, c becomes b, c, a, and moving c to index 0 gives c, b, a.
  parent.child(0).BringToFront();
  parent.child(1).SetSiblingIndex(0);
  std::string order;
  for (const Node& child : parent.children()) order += child.name();
  EXPECT_EQ(order, "cba");

  EXPECT_THROW(parent.child(3), std::out_of_range);
  EXPECT_THROW(parent.child(-1), std::out_of_range);
  EXPECT_THROW(parent.child(0).SetSiblingIndex(3), std::out_of_range);
  // A node under its own child would close a loop in the tree.
  EXPECT_THROW(parent.SetParent(parent.child(0)), std::invalid_argument);
}

// The routines of the hidden node itself, of its behaviours and of their parts all stop.
TEST_F(Nodes, HidingStopsRoutinesButNotDelayedCallsOrTweens) {
  struct Whole : Behaviour {
    Owner part{PartOf{*this}};
  };
  Node& parent = NewNode();
  Node& child = parent.AddChild("Child");
  Whole& behaviour = child.Add<Whole>();
  const auto wait = []() -> Routine { co_await Wait(10); };
  const Job routines[] = {child.Run(wait()), behaviour.Run(wait()), behaviour.part.Run(wait())};
  const Job call = behaviour.After(10, [] {});
  const Job tween = child.TweenValue(0.f, 1.f, 10, [](float) {});
  // Showing the node again does not bring its routines back.
  parent.SetActive(false).SetActive(true);
  for (const Job& routine : routines) EXPECT_FALSE(routine.running()) << &routine - routines;
  EXPECT_TRUE(call.running());
  EXPECT_TRUE(tween.running());
}

TEST_F(Nodes, ACallbackMayDestroyTheParentOfTheNodeBeingDestroyed) {
  struct TakesParentAlong : Behaviour {
    // The parent takes along the child whose destruction is still running, and both references
    // must end up empty.
    void OnDestroy() override { node().parent().Destroy(); }
  };
  const Ref<Node> parent = NewNode();
  const Ref<Node> child = parent->AddChild("Child");
  child->Add<TakesParentAlong>();
  child->Destroy();
  RunFrames();
  EXPECT_FALSE(parent || child);
}

}  // namespace
}  // namespace kestrune
