#include "game/tutorial/tutorial_offer.h"

#include "engine/preferences.h"
#include "game/audio/audio_manager.h"
#include "game/economy/daily_task_manager.h"
#include "game/menu/menu_manager.h"
#include "game/menu/reachability.h"
#include "game/records/game_manager.h"

namespace kestrune {

TutorialOffer::TutorialOffer(MenuManager& menu, DailyTaskManager& daily, View view)
    : menu_(menu), daily_(daily), view_(std::move(view)) {}

bool TutorialOffer::Wanted() {
  return Prefs().GetInt(kFirstTimeKey, 1) != 0 && GameManager::Instance()->playerdata.IsTutorialCompleted.get() == 0;
}

void TutorialOffer::Awake() {
  view_.panel->SetActive(false);
  Listen(view_.play->OnClick, &TutorialOffer::Play);
  Listen(view_.later->OnClick, &TutorialOffer::NotNow);
}

void TutorialOffer::Start() {
  if (Wanted()) Run(OfferWhenClear());
}

bool TutorialOffer::Clear() const {
  return menu_ && daily_ && (daily_->reward.checked() || !NetworkReachable()) && menu_->HomeScreenClear();
}

Routine TutorialOffer::OfferWhenClear() {
  do {
    co_await Until([this] { return Clear(); });
    co_await Wait(kSettle);
  } while (!Clear());
  // The cloud save may have brought a tutorial finished elsewhere in the meantime.
  if (!Wanted()) co_return;
  Log::Debug("The tutorial is offered to a new player");
  view_.panel->SetActive(true);
  menu_->PushPanelToStack(*view_.panel);
  // Back hides the dialog without a button; that declines as well.
  co_await Until([this] { return !view_.panel->active(); });
  if (playing_) co_return;
  Log::Debug("The new player declined the tutorial");
  Prefs().SetInt(kFirstTimeKey, 0);
  Prefs().Flush();
}

void TutorialOffer::Play() {
  PlayClick();
  playing_ = true;
  view_.panel->SetActive(false);
  if (!menu_) return;
  menu_->PopPanelFromStack(*view_.panel);
  menu_->StartManualTutorial();
}

void TutorialOffer::NotNow() {
  PlayClick();
  view_.panel->SetActive(false);
  if (menu_) menu_->PopPanelFromStack(*view_.panel);
}

}  // namespace kestrune
