// One authored step of the tutorial: what it says, what it points at, and which of the nineteen step routines runs it.
#pragma once

#include <string>

#include "engine/node.h"

namespace kestrune {

struct TutorialStep {
  enum class OBJECTTYPE { isMesh, isUI };  // Seen by the board camera, or part of the screen.

  bool isExpanded = true;  // For whoever edits the list.
  std::string title;
  std::string Description;  // Typed into the dialog; may carry markup.
  Ref<Node> TargetElement;  // May be empty.
  OBJECTTYPE ObjectType = OBJECTTYPE::isUI;
  int StepNo = 0;  // 1..19.
};

}  // namespace kestrune
