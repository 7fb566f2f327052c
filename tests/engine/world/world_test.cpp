/*
 * Checks generated meshes, animation, ray casts, cameras and particles by numbers instead of
 * pictures. Scene tests build nodes, advance simulated time and then read the results from a query
 * or from the frame that device.Draw returns. Several let time pass before the first draw, since
 * the simulation must not depend on being drawn.
 */
#include "engine/world/animator.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/mesh_builder.h"
#include "engine/world/mesh_renderer.h"
#include "engine/world/particle_system.h"
#include "support/device_test.h"

namespace kestrune {
namespace {

using World = DeviceTest;

// Right only if the surface is closed and every triangle faces outward.
float Volume(const Mesh& mesh) {
  float volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position; };
    // The signed volume of the tetrahedron between the origin and this triangle. Triangles facing
    // away from the origin add and the others subtract, so on a closed surface the sum is the
    // volume wherever the shape stands.
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(Shapes, AreClosedAndFaceOutwardAlsoInAMirror) {
  using Pen = const MeshBuilder&;
  const std::pair<void (*)(Pen), float> cases[] = {
      {[](Pen pen) {
         pen.Box({1, 2, 3});
       },
       6},
      {[](Pen pen) { pen.Box(Vec3(2), 0.1f); }, 7.885f},
      {[](Pen pen) {
         pen.Faceted().Ellipsoid({1, 2, 1}, 60);
       },
       8 * kPi / 3},
      {[](Pen pen) { pen.Cone(1, 0, 3, 60); }, kPi},
      {[](Pen pen) { pen.Torus(2, 1, 60); }, 4 * kPi * 2.598f},
      {[](Pen pen) {
         pen.Tube({{Vec3(0), 0}, {kUp, 1}, {kUp * 3.f, 0}}, 60);
       },
       kPi},
      {[](Pen pen) {
         pen.Extrude({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 2);
       },
       6},
  };
  for (const auto& [shape, volume] : cases) {
    const MeshBuilder model;
    // Both sides go into one mesh. If the mirrored side kept its winding it would face inward and
    // cancel the other, giving about 0 where twice the volume is expected.
    for (Pen side : model.BothSides()) shape(side.At(3, 1, 2).Turned(10, 20, 30));
    EXPECT_NEAR(Volume(*model.Build()), 2 * volume, volume * 0.02f);
  }
}

TEST_F(World, AnAnimatorBlendsHoldsAndGivesItsCuesWithoutBeingDrawn) {
  int cues = 0;
  const auto states = std::make_shared<const std::vector<AnimationState>>(std::vector<AnimationState>{
      {.name = "Rest"},
      {"Rise", 1, true, [](Seconds t, auto pose) { pose[0].offset.y = 10 * t; }, {{0, [&] { ++cues; }}}},
  });
  Node& figure = NewNode();
  Node& joint = figure.AddChild("Joint").SetPosition(kUp);
  Animator& animator =
      figure.Add<Animator>(states, std::vector<Ref<Node>>{joint}, Animator::Options{.only_when_drawn = true});
  figure.Add<MeshRenderer>(MeshBuilder().Build()).SetJoints({joint});
  // Draws a frame and reads the joint's vertical shift from the last column of its matrix.
  const auto lift = [&] { return device.Draw().world.meshes.at(0).joints.at(0)[3].y; };

  animator.CrossFade("Rise", 0.4f);
  RunFor(0.2f);
  // At 0.2 s the pose is 2 high and half blended in, which gives 1.
  EXPECT_NEAR(lift(), 1, 1e-3);
  animator.CrossFade("Rise", 0);
  RunFor(2.3f);
  animator.SetSpeed(0);
  RunFor(1.2f);
  // Fading to the state already playing does not restart it: 0.2 + 2.3 = 2.5 s is 0.5 s into the
  // third round, so 5 high. The cue at 0 has come at 0, 1 and 2 s, and speed 0 holds the pose.
  EXPECT_NEAR(lift(), 5, 1e-3);
  EXPECT_EQ(cues, 3);
  EXPECT_THROW(animator.Play("Fly"), std::out_of_range);
}

TEST_F(World, ARayFindsTheNearestColliderThatIsOnNow) {
  Node& far = NewNode().SetPosition({0, 0, 9});
  // Only the turn brings this box into the ray's path: upright it would begin at x = 0.2, but at
  // 45 degrees its corner reaches 1.41 from the centre, past the 1.2 to the ray.
  Node& near = NewNode().SetPosition({1.2f, 0, 5}).SetRotation(Euler(0, 0, 45));
  far.Add<BoxCollider>(Vec3(1), Vec3(0), "Token");
  BoxCollider& blocker = near.Add<BoxCollider>(Vec3(2));
  NewNode().SetPosition({0, 0, -3}).Add<BoxCollider>(Vec3(1));
  EXPECT_EQ(Raycast({}), Ref(near));
  EXPECT_EQ(Raycast({}, "Token"), Ref(far));
  blocker.SetEnabled(false);
  EXPECT_EQ(Raycast({}), Ref(far));
  far.SetActive(false);
  EXPECT_FALSE(Raycast({}));
}

TEST_F(World, TheCameraFollowsTheHighestPriorityAndBlendsIfAsked) {
  Camera& camera = NewNode().Add<Camera>();
  Node& close_up = NewNode().SetPosition({10, 0, 0}).SetActive(false);
  close_up.Add<VirtualCamera>(40.f, 20);
  NewNode().Add<VirtualCamera>(15.f, 10);
  close_up.SetActive(true);
  EXPECT_EQ(camera.View().position.x, 10);

  camera.SetBlendTime(1);
  RunFrames();
  close_up.SetActive(false);
  RunFrames(31);
  // The first of the 31 frames starts the blend and the other 30 are half its second, so the view
  // is halfway from 10 to 0.
  EXPECT_NEAR(camera.View().position.x, 5, 0.01f);
  RunFor(1);
  EXPECT_FLOAT_EQ(camera.View().field_of_view, 15);
}

TEST_F(World, ANarrowScreenLosesNothingAtTheSidesAndRaysStillMeetWhatIsSeen) {
  Camera& camera = NewNode().SetPosition({20, 30, -20}).LookAt(Vec3(0)).Add<Camera>();
  const Vec3 point{9, 1, 4};
  const float across = camera.WorldToViewport(point).x;
  device.Resize({1024, 768});
  EXPECT_NEAR(camera.WorldToViewport(point).x, across, 1e-4);
  const Ray ray = camera.ScreenPointToRay(camera.WorldToScreen(point));
  // The cross product is zero when the point lies on the ray's line, whatever its distance.
  EXPECT_LT(glm::length(glm::cross(ray.direction, point - ray.origin)), 1e-3);
}

TEST_F(World, ParticlesFlyAndDieInARunThatWasNeverDrawnBefore) {
  Node& node = NewNode().SetPosition({5, 0, 0});
  auto& system = node.Add<ParticleSystem>(ParticleSystem::Settings{
      .burst = 3, .rate = 10, .life = {1}, .spread = 0, .speed = {4}, .gravity = {0, -8, 0}, .leaves_trail = true});
  RunFor(0.25f);
  node.SetPosition({50, 0, 0});
  RunFor(0.2f);
  const auto particles = device.Draw().world.particles.at(0).particles;
  // The burst of 3, and one each at 0, 0.1, 0.2, 0.3 and 0.4 s.
  ASSERT_EQ(particles.size(), 8);
  // The oldest is 0.45 s old: 4 * 0.45 - 4 * 0.45 * 0.45 = 0.99 up. It stays at x = 5 where it was
  // born, while the newest starts at the node's new place.
  EXPECT_LT(glm::distance(particles.front().position, {5, 0.99f, 0}), 1e-3);
  EXPECT_NEAR(particles.back().position.x, 50, 1e-3);
  system.Stop();
  RunFor(1);
  EXPECT_TRUE(device.Draw().world.particles.empty());
}

}  // namespace
}  // namespace kestrune
