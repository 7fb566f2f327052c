// Shares a picture of the results, and reports where it went.
#pragma once

#include <string_view>

#include "engine/routine.h"

namespace kestrune {

Routine TakeScreenshotAndShare();

// The name by which the reports know the app with that package name.
std::string_view ShareTargetName(std::string_view package);

}  // namespace kestrune
