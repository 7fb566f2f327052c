#include "scenes/match/tutorial_steps.h"

#include "game/tutorial/tutorial_lines.h"
#include "game/tutorial/tutorial_manager.h"

namespace kestrune {
namespace {

using enum TutorialStep::OBJECTTYPE;

struct Authored {
  Ref<Node> target;
  TutorialStep::OBJECTTYPE type;
  int line;  // The clip whose line the step types; -1 when it types none of its own.
};

}  // namespace

std::vector<TutorialStep> TutorialSteps(const TutorialTargets& targets) {
  const Authored authored[TutorialManager::kStepCount] = {
      {targets.readOn, isUI, 0},                  // 1: the greeting, which asks for a tap anywhere
      {targets.redDice, isUI, 1},                 // 2: roll a six
      {targets.redDice, isUI, 2},                 // 3: what a six does
      {targets.redTokenMeshes[3], isMesh, 3},     // 4: bring token 3 out
      {targets.redDice, isUI, 4},                 // 5: roll again
      {targets.redDice, isUI, -1},                // 6: another six
      {targets.redTokenMeshes[1], isMesh, 5},     // 7: bring token 1 out
      {targets.redDice, isUI, 6},                 // 8: a four, either token
      {targets.yellowTokenMeshes[1], isMesh, 7},  // 9: the enemy that the kill lands on
      {targets.redDice, isUI, -1},                // 10: roll a three
      {targets.redTokenMeshes[3], isMesh, -1},    // 11: token 3 kills
      {targets.yellowTokenMeshes[1], isMesh, 8},  // 12: the kill explained, on the enemy back in its base
      {targets.powerInfoToggle, isUI, 9},         // 13: the power-up information
      {targets.redDice, isUI, 10},                // 14: sixes bring extra turns
      {targets.redTokenMeshes[3], isMesh, 11},    // 15: a six can also walk
      {targets.redTokenMeshes[3], isMesh, 12},    // 16: killed back, and in the base again
      {targets.shieldButton, isUI, 14},           // 17: the shield
      {targets.yellowFreeze, isUI, 16},           // 18: the freeze
      {targets.redSeat, isUI, 23},                // 19: home, and the win
  };
  std::vector<TutorialStep> steps;
  for (int number = 1; number <= TutorialManager::kStepCount; ++number) {
    const Authored& step = authored[number - 1];
    steps.push_back({.title = fmt::format("Step {}", number),
                     .Description = step.line < 0 ? "" : std::string(kTutorialLines.at(step.line)),
                     .TargetElement = step.target,
                     .ObjectType = step.type,
                     .StepNo = number});
  }
  return steps;
}

}  // namespace kestrune
