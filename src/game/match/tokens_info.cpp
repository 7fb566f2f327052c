/*
 * Fills a panel with each seat's count of arrived tokens, read from the turn order whenever it is
 * asked for. The counts are not kept up to date while the panel is open.
 */
#include "game/match/tokens_info.h"

#include "engine/input.h"
#include "game/audio/audio_manager.h"
#include "game/match/control_manager.h"

namespace kestrune {

void TokensInfo::Awake() {
  // Takes any argument, since the two events pass different types.
  const auto close = [this](const auto&) { view_.tokeninfoPanel->SetActive(false); };
  Listen(ControlManager::OnAnyPlayerTurn, close);
  Listen(TokenScript::OnTokenKill, close);
  Listen(view_.button->OnClick, &TokensInfo::OnPointerClick);
}

void TokensInfo::Update() {
  // Refreshes the figures without opening the panel.
  if (Input().KeyWentDown(Key::kSpace)) ShowTokenCount();
}

void TokensInfo::OnPointerClick() {
  PlayClick();
  ShowTokenCount();
  view_.tokeninfoPanel->SetActive(true);
}

void TokensInfo::ShowTokenCount() const {
  const ControlManager& match = Match();
  for (const Colour colour : kColours) {
    // Seats are counted from this device's own colour, so the same colour sits at different seats
    // on different devices.
    const int seat = PlacesBetween(match.setup.myTeam, colour);
    view_.tokenObjects[seat]->SetActive(match.setup.whosePlaying[colour]);
    view_.tokenCountText[seat]->SetRichText(fmt::format("{}/<color=#FFD700>4</color>", match.turns.FinalState[colour]));
  }
}

}  // namespace kestrune
