// The pages that explain the game: the four heroes, the nine power-ups and how to play, from which the tutorial
// starts. Each opens over the home screen and closes with its own button or Back.
#pragma once

#include "engine/widgets/button.h"
#include "game/menu/menu_shell.h"

namespace kestrune {

class InfoPages final : public Behaviour {
 public:
  struct Page {
    Ref<Node> panel;
    Ref<Button> close;
  };
  struct View {
    Page HeroPanel, PowerupsPanel, tutorialPage;
    Ref<Button> playTutorial;  // On the tutorial page.
  };

  InfoPages(MenuShell& shell, View view) : shell_(shell), view_(std::move(view)) {}

  void HerosOpenButton();
  void HerosCloseButton();
  void PowerupsOpenButton();
  void PowerupsCloseButton();
  void OpenTutorialPage();
  void CloseTutorialPage();
  void PlayTutorial();

  // Places kept for buttons that the home screen does not have; none of them does anything, so none is shown.
  static void GiftButton() {}
  static void ProfileButton() {}
  static void LeaderboardButton() {}
  static void AchievementButton() {}
  static void TournamentButton() {}
  static void FacebookButton() {}
  static void InstagramButton() {}

 private:
  void Awake() override;
  void Open(const Page& page);
  void Close(const Page& page);

  MenuShell& shell_;
  View view_;
};

}  // namespace kestrune
