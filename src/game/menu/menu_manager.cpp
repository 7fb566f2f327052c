/*
 * Joins the menu's parts to the events they answer and drives them frame by frame. Start connects
 * the sign-in, wallet, fee and video signals to the parts, then lets the terms and the offer to
 * resume act; Update polls the coin counter, the Back key and, on the store channel, the idle
 * advertisement. The settings panel and the tutorial's start are handled here directly. The panel
 * stack is shared: its count decides over the banner and, with other flags, whether the home
 * screen is clear.
 */
#include "game/menu/menu_manager.h"

#include <utility>

#include "engine/input.h"
#include "engine/preferences.h"
#include "engine/scene_manager.h"
#include "game/audio/audio_manager.h"
#include "game/marketing/game_analytics_manager.h"
#include "game/marketing/social_analytics.h"
#include "game/menu/entry_fee_answers.h"
#include "game/menu/menu_shop.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/room_membership.h"
#include "game/records/game_manager.h"
#include "game/scene_names.h"
#include "game/server_custom_data.h"

namespace kestrune {
MenuManager::MenuManager(View view) : view_(std::move(view)) {
  Listen(view_.settings.open->OnClick, [this] { SettingButton(); });
  Listen(view_.settings.close->OnClick, [this] { SettingCLoseButton(); });
}

void MenuManager::Awake() {
  BecomeInstance();
  RoomScreen::PlugIn(*this);
  // The GameManager runs the routine, which is static and so needs nothing of this object while it
  // waits.
  Listen(GameManager::OnTutorialMatchAsked, [] { GameManager::Instance()->Run(TutorialCoroutine()); });
}

void MenuManager::Start() {
  // The steps depend on their order, and a throw ends the sequence with a log entry, leaving the
  // later steps undone.
  try {
    view_.versionText->SetText("v " + ServerCustomData::ReturnVersionName());
    // No private lobby is under way when the menu opens; OnlineLobby::Prepare sets the mark again
    // for one.
    MultiplayerManager::Instance()->room().MarkFriendMatch(false);
    GameManager& game = *GameManager::Instance();
    game.GetDailytaskData();  // So that the records that the cloud save carries are all there.
    // The setting works as a switch: anything above zero plays at full volume.
    AudioManager::Instance()->audioSource->SetVolume(game.settingsdata.Sound > 0 ? 1 : 0);
    settings.MarkStored();
    if (!coins.isanimatedCoinsLoaded()) coins.PrepareCoins();
    Run(ShowOnlineEntryFee());

    // The listeners go in before Authenticate and Offer below, so that an answer which either
    // might bring at once is heard.
    Listen(MultiplayerManager::onLogInSuccess, &MenuManager::OnLoginSuccess);
    Listen(MultiplayerManager::OnWalletUpdate, [this](std::int64_t amount) { coins.LoadCoinsFromWallet(amount); });
    EntryFeeAnswers::Watch();
    Listen(EntryFeeAnswers::OnAnswer,
           [this](bool taken, const std::string& message) { offlineStart.OnFeeAnswer(taken, message); });
    Listen(AdsManager::updateOnRewardSuccess, [this](bool status, AdsManager::AdType type) {
      // Both matches hear of every video, and the type keeps them apart: offlineStart begins only
      // for PlayQuickMatch, the search only for PlayOnlineMatch.
      offlineStart.OnRewardedAdSuccess(status, type);
      // The video stood in for the online fee: the search goes ahead without the coin check.
      if (status && type == AdsManager::AdType::PlayOnlineMatch) search.CreateRandomMatch();
    });
    Listen(stack.OnPanelStackChanged, &MenuManager::OnMenuPanelStackChanged);

    terms.Authenticate();
    resume.Offer();
    store_channel_ = ServerCustomData::Instance()->activeChannel == GameSettings::Channel::PlayStore;
    if (store_channel_) {
      idle.Begin();
      update.CheckIfUpdateAvailble();
    }
  } catch (const std::exception& error) {
    Log::Error("Excep in menumanager {}", error.what());
  }
}

void MenuManager::Update() {
  coins.Watch();
  // While a match is being paid for and loaded, nothing on the menu may change.
  if (Input().KeyWentDown(Key::kBack) && !offlineStart.locked()) stack.HandleBackButton();
  if (store_channel_) idle.Watch();
}

void MenuManager::OnLoginSuccess() {
  terms.OnLoginSuccess();
  settings.LoadSettings();
}

void MenuManager::OnMenuPanelStackChanged(int count) {
  // The banner belongs to the bare home screen. With two panels open, closing one leaves a count
  // of 1 and the banner stays hidden; closing the other brings it back.
  if (count > 0) {
    AdsManager::Instance()->HideBannerAd();
  } else {
    AdsManager::Instance()->ShowBannerAd();
  }
}

Routine MenuManager::ShowOnlineEntryFee() {
  // The fee arrives with the server's values, so the label's parent is switched on only once the
  // text holds the real number.
  co_await Until([] { return MultiplayerManager::Instance()->isServerValuesLoaded; });
  view_.entryfeetxtOnline->SetText(std::to_string(MultiplayerManager::Instance()->entryfee));
  view_.entryfeetxtOnline->node().parent().SetActive(true);
}

void MenuManager::SettingButton() {
  PlayClick();
  view_.settings.SettingPanel->SetActive(true);
  stack.Push(*view_.settings.SettingPanel);
  if (setUp.open()) setUp.CloseAI_Local_Panel();
  GameAnalyticsManager::Instance()->SendEvents("Menu_Click", "Settings_Click");
  SocialAnalytics::LogAppEvent("Menu_Click", {{"click_type", "Settings_Click"}});
}

void MenuManager::SettingCLoseButton() {
  PlayClick();
  view_.settings.SettingPanel->SetActive(false);
  stack.Pop(*view_.settings.SettingPanel);
}

void MenuManager::OfferVideoForFee(AdsManager::AdType type) {
  const Ref<MenuShop> shop = MenuShop::Current();
  // With no shop plugged in there is nowhere to make the offer, and the tap ends here.
  if (!shop) return;
  shop->OpenInsufficientCoinsPanel();
  shop->SetAdBtn_InsufficientCoinsPanel(type);
}

void MenuManager::OfferRoomKey() {
  if (const Ref<MenuShop> shop = MenuShop::Current()) shop->OfferPrivateRoomKey();
}

void MenuManager::StartManualTutorial() {
  // The exchange returns the old value: the first call gets false and goes on, a second gets true
  // and returns. The flag is not lowered again, since the scene change ends this visit of the
  // menu.
  if (std::exchange(tutorial_starting_, true)) return;
  Run(TutorialCoroutine());
}

bool MenuManager::HomeScreenClear() const {
  for (const Ref<Node>& over : {view_.terms.privacyPolicyPage, view_.terms.loginPage, view_.update.updatePanel,
                                view_.quit.quitPanel, view_.loading.loadingpanel}) {
    // These overlays are asked one by one, beside the stack's count; one that the view leaves
    // unset covers nothing.
    if (over && over->active()) return false;
  }
  return stack.count() == 0 && !setUp.open() && !offlineStart.locked() && !tutorial_starting_ && !isSpinnerActive;
}

Routine MenuManager::TutorialCoroutine() {
  co_await EndOfFrame();
  GameManager& game = *GameManager::Instance();
  game.GameMode = MatchMode::kComputer;
  game.isTutorialActive = true;
  game.isOptedToRejoin = false;
  game.numplayer = 2;
  // Both tables are emptied first, as they may still hold the seats of an earlier match. UserTeam
  // then has Red alone, and whosePlay has Red and the computer's seat.
  game.UserTeam = game.whosePlay = {};
  game.UserTeam[Colour::kRed] = game.whosePlay[Colour::kRed] = true;
  for (const Colour seat : ComputerSeats(Colour::kRed, 2)) game.whosePlay[seat] = true;
  Prefs().SetInt("IsFirstTime", 0);
  Prefs().Flush();
  Scenes().Load(kMatchScene.build_index);
}

}  // namespace kestrune
