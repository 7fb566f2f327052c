// What the start of a match means beyond the board: the statistics, the daily tasks, and the news to the game server
// and to the outside services.
#pragma once

#include "game/records/match_mode.h"

namespace kestrune {

int StartingExperience(MatchMode mode);
void ReportMatchStart(MatchMode mode);

}  // namespace kestrune
