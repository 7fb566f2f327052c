// Copies an offline match into the stored record at every hand-out, and back again when the player resumes it.
#pragma once

#include "game/match/match_setup.h"
#include "game/records/rejoin_game_data.h"

namespace kestrune {

class ControlManager;

RejoinGameData TakeSnapshot(const ControlManager& match);
void SaveRejoinGameData(const ControlManager& match);

// For a record that is valid and `saved`.
MatchSetup SavedSetup(const RejoinGameData& saved);
// Into a match that has just been seated by SavedSetup. It ends by handing out the saved turn.
void LoadRejoinGameData(ControlManager& match, const RejoinGameData& saved);

}  // namespace kestrune
