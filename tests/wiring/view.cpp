// The match's ControlManager::View, made as a scene's builder makes it. Built with KESTRUNE_LEAVE_OUT_A_WIRE, it
// leaves out the label of the quality button, and then it must not build: tests/CMakeLists.txt builds it both ways,
// with the options of the scenes' library.
#include "game/match/control_manager.h"

namespace kestrune {

ControlManager::View Wire(const ControlManager::View& parts) {
  return {
      .AllTokens = parts.AllTokens,
      .actualHouses = parts.actualHouses,
      .seats = parts.seats,
      .arrowMarkers = parts.arrowMarkers,
      .kill = parts.kill,
      .respawnHealth = parts.respawnHealth,
      .graphicButton = parts.graphicButton,
#ifndef KESTRUNE_LEAVE_OUT_A_WIRE
      .graphicText = parts.graphicText,
#endif
  };
}

}  // namespace kestrune
