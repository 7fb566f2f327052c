// The tutorial's authored steps: what each says and points at, in the order they run.
#pragma once

#include <vector>

#include "game/tutorial/tutorial_step.h"
#include "rules/colour.h"

namespace kestrune {

// What the steps point at, from the parts of the match scene that show them.
struct TutorialTargets {
  Ref<Node> redDice;  // The tray, with the ring that goes round it on Red's turn.
  std::array<Ref<Node>, 4> redTokenMeshes, yellowTokenMeshes;
  Ref<Node> redSeat;
  Ref<Node> readOn;  // Under the guide's dialog box, where a tap reads on.
  Ref<Node> powerInfoToggle;
  Ref<Node> shieldButton;  // Red's older shield.
  Ref<Node> yellowFreeze;  // Yellow's home on the freeze panel.
};

std::vector<TutorialStep> TutorialSteps(const TutorialTargets& targets);

}  // namespace kestrune
