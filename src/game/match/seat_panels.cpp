/*
 * Shows the turn on the seats' panels and passes the taps on their buttons to the match. A
 * colour's panel is found through Of, which counts from the local colour, so setup.myTeam must be
 * settled before SetUI wires the buttons. ShowTurn then opens a turn, InviteRoll, ShowTumble and
 * ShowFace carry the die from waiting to its result, and ShowTimeLeft draws the clock. No turn
 * state is kept here: it is passed in or read from the match.
 */
#include "game/match/seat_panels.h"

#include <cmath>

#include "game/match/control_manager.h"
#include "game/match/match_power_ups.h"
#include "game/match/match_screen.h"

namespace kestrune {
namespace {

// Opaque, so that the board and the sea do not show through and dull them.
constexpr PerColour<Rgba> turnTimeColors{{Hex(0xEF2D22), Hex(0x3EE51D), Hex(0xFFE400), Hex(0x14D2FB)}};
constexpr float kAlphaWaiting = 0.8f;
// In its last seconds the indicator beats between its colour and white, twice a second: a missed turn costs a life.
constexpr Seconds kHurry = 5;
constexpr float kBeatsPerSecond = 2;
constexpr Rgba kBeat = kWhite;
constexpr Seconds kResizeTime = 0.2f;

}  // namespace

// The view is held by reference, so it must outlive this object.
SeatPanels::SeatPanels(ControlManager& match, const View& view) : Owner(PartOf{match}), match_(match), view_(view) {}

const SeatPanel& SeatPanels::Of(Colour colour) const {
  // The local colour is no places from itself and gets panel 0; the colour one place on gets panel
  // 1.
  return view_.panels[PlacesBetween(match_.setup.myTeam, colour)];
}

void SeatPanels::SetUI() {
  const MatchSetup& setup = match_.setup;
  for (const Colour colour : kColours) {
    const SeatPanel& panel = Of(colour);
    Listen(panel.diceButton->OnClick, [this, colour] { match_.dice.DiceRoll(colour); });
    Listen(panel.skipButton->OnClick, [this, colour] { match_.turns.SkipTurnKnowlingly(colour); });
    // Seats that are not played by a user on this device keep a die that cannot be tapped.
    panel.diceButton->SetInteractable(setup.UserTeam[colour]);
    panel.turnIndicator->SetColour(turnTimeColors[colour]);
    panel.teamUI->SetSprite(view_.ActualTeamUI[colour]);
    panel.playerProfile->SetSprite(view_.actualPlayerProfiles[colour]);
    panel.teamDice->SetSprite(view_.ActualTeamDice[colour]);
    panel.userName->SetText(std::string(kCharacterNames[colour]));
    panel.root->SetActive(setup.whosePlaying[colour]);
  }
  MatchPowerUps::Current()->RotateHolders(setup.myTeam);
  Log::Debug("Orsolt setui complete for {}", ColourIndex(setup.myTeam));
}

void SeatPanels::ShowOfflineLevels() const {
  for (const SeatPanel& panel : view_.panels) {
    panel.userLevel->SetSprites({view_.local_Ai_LevelSprite});
    panel.userLevel->SetRichText("<sprite=0>");
  }
}

void SeatPanels::SetDefaultProfileImg() const {
  for (const SeatPanel& panel : view_.panels) panel.playerProfile->SetSprite(view_.defaultImg);
}

void SeatPanels::ShowTurn(Colour colour) const {
  // Goes over all the seats, so whatever the last turn left showing is put away before the new
  // seat's prompts appear.
  for (const Colour seat : kColours) {
    HidePrompts(seat);
    Of(seat).diceButton->SetActive(seat == colour);
    Of(seat).turnIndicator->SetActive(seat == colour);
  }
  // In pass-and-play each colour in its turn gets the prompts; otherwise the local colour alone
  // does.
  if (match_.setup.pass_and_play() || colour == match_.setup.myTeam) {
    const int skips = MatchScreen::Current()->Skips(colour);
    Of(colour).turnArrow->SetActive(true);
    // It is gone once one more skip would mean the kick: on the device after the fourth, and on the server after
    // the third.
    const int most = match_.setup.online() ? kLives - 1 : kLives;
    Of(colour).skipButton->SetActive(skips <= most && !match_.in_tutorial());
    if (skips >= kLives && match_.setup.pass_and_play()) Log::Debug("Button hide {}", TeamNumber(colour));
  }
  ResizePlayerZones(colour);
}

void SeatPanels::InviteRoll(Colour colour) const {
  Of(colour).diceImage->SetOverrideSprite(view_.dice_Go);
  Of(colour).diceAnimator->Play("dice_bounce");
}

void SeatPanels::HidePrompts(Colour colour) const {
  Of(colour).turnArrow->SetActive(false);
  Of(colour).skipButton->SetActive(false);
}

void SeatPanels::ShowTimeLeft(Colour colour, float fill, Seconds remaining) const {
  Image& indicator = *Of(colour).turnIndicator;
  indicator.SetFill(fill);
  Of(colour).turnEdge->SetFill(fill);
  // The tutorial's turns have no end.
  const bool hurry = remaining > 0 && remaining <= kHurry && !match_.in_tutorial();
  // The beat starts from the seat's own colour, so there is no jump on entering the last seconds:
  // at 5 s left the cosine is 1 and the beat 0, at 4.75 s it is -1 and the beat 1, which is white,
  // and at 4.5 s it is back to 0.
  const float beat = hurry ? 0.5f - 0.5f * std::cos(2 * kPi * kBeatsPerSecond * (kHurry - remaining)) : 0;
  indicator.SetColour(Lerp(turnTimeColors[colour], kBeat, beat));
}

void SeatPanels::ShowTumble(Colour colour) const {
  // InviteRoll and ShowFace leave an override sprite on the die, which would hide the frames of
  // the tumble.
  Of(colour).diceImage->ClearOverrideSprite();
  Of(colour).diceAnimator->Play("diceroll");
}

void SeatPanels::ShowFace(Colour colour, int face) const {
  // Faces count from 1 and sprites from 0, so face 6 takes index 5. A face outside 1 to 6 makes
  // at() throw.
  Of(colour).diceImage->SetOverrideSprite(view_.diceSprrites.at(face - 1));
}

void SeatPanels::ToggleMyDiceButton(Colour colour, bool tappable) const {
  if (colour == match_.setup.myTeam) Of(colour).diceButton->SetInteractable(tappable);
}

void SeatPanels::ResizePlayerZones(Colour on_turn) const {
  for (const Colour colour : kColours) {
    CanvasGroup& panel = *Of(colour).root;
    // The fade runs on the group and the scaling on its node, so both are stopped; a tween left
    // from a quick change of turn would pull against the new one.
    panel.CancelTweens();
    panel.node().CancelTweens();
    panel.FadeTo(colour == on_turn ? 1 : kAlphaWaiting, kResizeTime).Eased(EaseOutQuad);
    // The scale restarts from 1, so a seat that gets another turn grows to 1.2 again, while a seat
    // whose turn is over drops back at once. The fade above has no such reset and goes on from the
    // current alpha.
    panel.node().SetScale(1).ScaleTo(colour == on_turn ? kScaleOnTurn : 1, kResizeTime);
  }
}

}  // namespace kestrune
