// Tells the outside services how a match ended for this player. `time` is the clock's last reading.
#pragma once

#include <string>

#include "game/records/match_mode.h"

namespace kestrune {

void ReportResult(MatchMode mode, bool won, const std::string& time);
// The player left before the end.
void ReportDrop(MatchMode mode, const std::string& time);

}  // namespace kestrune
