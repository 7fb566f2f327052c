// The steps after the ninth, until they are written: each only lets the tutorial go on.
#include "game/tutorial/tutorial_manager.h"

namespace kestrune {

Routine TutorialManager::PerformStep10() {
  isStepCompleted = true;
  // With no co_await in the body, this co_return alone makes the function a coroutine; without it,
  // a plain function would end without returning its Routine.
  co_return;
}

Routine TutorialManager::PerformStep11() {
  isStepCompleted = true;
  co_return;
}

Routine TutorialManager::PerformStep12() {
  isStepCompleted = true;
  co_return;
}

Routine TutorialManager::PerformStep13() {
  isStepCompleted = true;
  co_return;
}

Routine TutorialManager::PerformStep14() {
  isStepCompleted = true;
  co_return;
}

Routine TutorialManager::PerformStep15() {
  isStepCompleted = true;
  co_return;
}

Routine TutorialManager::PerformStep16() {
  isStepCompleted = true;
  co_return;
}

Routine TutorialManager::PerformStep17() {
  isStepCompleted = true;
  co_return;
}

Routine TutorialManager::PerformStep18() {
  isStepCompleted = true;
  co_return;
}

Routine TutorialManager::PerformStep19() {
  // Nothing is awaited before the flag is set, so the step needs no roll, tap or token choice and
  // leaves the turn and dice flags untouched.
  isStepCompleted = true;
  co_return;
}

}  // namespace kestrune
