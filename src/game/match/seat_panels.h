// The four panels round the board. The local colour sits in the first and the others follow in their order; from then
// on a panel is asked for by its colour. They show whose turn it is and what the dice say.
#pragma once

#include <array>
#include <string>

#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/world/animator.h"
#include "rules/moves.h"

namespace kestrune {

class ControlManager;

inline constexpr int kLives = 3;

struct SeatPanel {
  Ref<CanvasGroup> root;
  Ref<Image> teamUI;
  Ref<Image> playerProfile;
  Ref<Label> userName;
  Ref<Label> userLevel;
  std::array<Ref<Image>, kLives> lives;
  Ref<Image> teamDice;  // The tray in which the die lies.
  Ref<Image> turnIndicator;
  Ref<Image> turnEdge;  // On the indicator, untinted, so that it stands out on a tray of its own colour.
  Ref<Button> diceButton;
  Ref<Image> diceImage;
  Ref<Animator> diceAnimator;  // With "dice_bounce" and "diceroll".
  Ref<Node> turnArrow;
  Ref<Button> skipButton;
  // For online matches: the speech bubble and its text; the button that sends the seat a gift, and on it, in place
  // of its icon, the last gift that the seat was sent.
  Ref<Node> chatBg;
  Ref<Label> chatText;
  Ref<Button> emojiBtn;
  Ref<Node> emojiIcon;
  Ref<Label> receivedGift;
};

class SeatPanels : public Owner {
 public:
  struct View {
    std::array<SeatPanel, kColourCount> panels;
    PerColour<Sprite> ActualTeamUI, actualPlayerProfiles, ActualTeamDice;
    std::array<Sprite, kSix> diceSprrites;
    Sprite dice_Go, local_Ai_LevelSprite, defaultImg;
  };

  // Of the panel whose turn it is.
  static constexpr float kScaleOnTurn = 1.2f;

  SeatPanels(ControlManager& match, const View& view);

  const SeatPanel& Of(Colour colour) const;

  // Seats the colours, and hides those that take no part.
  void SetUI();
  // Offline seats have an emblem in place of a level.
  void ShowOfflineLevels() const;
  void SetPlayerLevel(Colour colour, int level) const { Of(colour).userLevel->SetText(std::to_string(level)); }
  void SetDefaultProfileImg() const;

  void ShowTurn(Colour colour) const;
  void InviteRoll(Colour colour) const;
  // The arrow and the skip button, which are for before the roll.
  void HidePrompts(Colour colour) const;
  void ShowTumble(Colour colour) const;
  // The turn indicator's fill, from 1 to 0, and the time that it stands for.
  void ShowTimeLeft(Colour colour, float fill, Seconds remaining) const;
  void ShowFace(Colour colour, int face) const;
  // Does nothing for any colour but the local one.
  void ToggleMyDiceButton(Colour colour, bool tappable) const;

 private:
  void ResizePlayerZones(Colour on_turn) const;

  ControlManager& match_;
  const View& view_;
};

}  // namespace kestrune
