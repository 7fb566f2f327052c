#include <gtest/gtest.h>

#include "scenes/figures/animations.h"
#include "scenes/figures/footing.h"

namespace kestrune::figures {
namespace {

// Seen close, in the close-up of a kill, a figure that reaches a few hundredths below its feet sinks into the tile.
constexpr float kSunk = -0.002f;
constexpr int kSamples = 200;

TEST(Footing, NoFigureSinksIntoTheGroundInAnythingItDoes) {
  for (const Colour colour : kColours) {
    const Character& character = CharacterOf(colour);
    const AnimationStates states = Animations(character, 0);
    for (const AnimationState& state : *states) {
      float lowest = 0;
      for (int sample = 0; sample <= kSamples; ++sample) {
        std::vector<JointPose> joints(kJointCount);
        state.pose(state.duration * static_cast<float>(sample) / kSamples, joints);
        lowest = std::min(lowest, Footing::Lowest(*character.mesh, joints));
      }
      EXPECT_GE(lowest, kSunk) << kColourNames[colour] << ' ' << state.name;
    }
  }
}

// Nor does it float: standing, and lying on its back at the end of its fall, it touches the ground.
TEST(Footing, AFigureStandsAndLiesOnTheGround) {
  constexpr float kTouching = 0.01f;
  for (const Colour colour : kColours) {
    const Character& character = CharacterOf(colour);
    const AnimationStates states = Animations(character, 0);
    for (const auto& [name, time] : {std::pair("Idle1", 0.f), std::pair("Idle2", 0.f), std::pair("Die", 2.6f)}) {
      const auto state = std::ranges::find(*states, name, &AnimationState::name);
      ASSERT_NE(state, states->end());
      std::vector<JointPose> joints(kJointCount);
      state->pose(time, joints);
      EXPECT_LT(Footing::Lowest(*character.mesh, joints), kTouching) << kColourNames[colour] << ' ' << name;
    }
  }
}

}  // namespace
}  // namespace kestrune::figures
