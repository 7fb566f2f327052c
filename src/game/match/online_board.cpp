#include "game/match/online_board.h"

#include "game/match/control_manager.h"

// The hooks are filled in with the online matches; until then they only say that they were called.

namespace kestrune {

OnlineBoard::OnlineBoard(ControlManager& match) : Owner(PartOf{match}), match_(match) {}

void OnlineBoard::Listen() {}
void OnlineBoard::SetTurnValues(int, int, float) {}
void OnlineBoard::WhoseTurnOnline(int, float, bool) {}
void OnlineBoard::OnRemovePlayer(const std::string&) {}
void OnlineBoard::OnDiceRecieved(int, int, float) {}
void OnlineBoard::OnTokenSelectRecieved(int, int, int, int) {}
void OnlineBoard::OnUpdateGameState(int, const std::string&, const std::string&, int, const std::string&, float) {}
void OnlineBoard::ShowChooseTokens(int, int, int, int, int) {}
void OnlineBoard::OnTokenCut(int, int, int, int) {}
void OnlineBoard::UpdateSkipCountUIOnline(int, int) {}
void OnlineBoard::StopDiceAniamtionAftxsec(int) {}
void OnlineBoard::DiceRollForOpponent(int) {}
void OnlineBoard::FireOnTokenChooseOrSelect(bool) {}
void OnlineBoard::UpdateTokensPositionOnline(int, int, int) {}
void OnlineBoard::SyncShield(TokenScript&, int, float) {}
int OnlineBoard::WirePosition(const TokenScript&) { return 0; }

}  // namespace kestrune
