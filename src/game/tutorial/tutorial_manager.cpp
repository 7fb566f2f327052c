#include "game/tutorial/tutorial_manager.h"

#include "game/records/game_manager.h"

namespace kestrune {

TutorialManager::TutorialManager(View view, std::vector<TutorialStep> steps)
    : tutorialSteps(std::move(steps)),
      view_(std::move(view)),
      spotlight_(*this, view_.spotlight),
      guide_(*this, view_.guide) {}

void TutorialManager::Awake() { BecomeInstance(); }

void TutorialManager::Start() {
  if (GameManager::Instance()->isTutorialActive) return;
  if (view_.overlay) view_.overlay->SetActive(false);
  if (view_.skipbtn) view_.skipbtn->node().SetActive(false);
}

}  // namespace kestrune
