// The prize wheel's screens: its button in the home screen's column of rewards, the wheel panel and the result.
#pragma once

#include "game/economy/spinner_script.h"

namespace kestrune::menu {

// `place` is the wheel's place on the home screen; the panels go on `canvas`, hidden.
SpinnerScript::View AddWheelScreens(Node& canvas, Node& place);

// The name of the picture of sector i on the face.
std::string WheelPrizeName(int sector);

}  // namespace kestrune::menu
