// The menu scene's front. Each concern of the menu is a small class of its own: the stack of open panels with the
// Back key, the toast, the terms and the sign-in prompt, the quit panel, the update prompt, the idle advertisement, the
// coin counter, the settings, the match set-up with its offline start, the offer to resume, and the way into an online
// room with its lobby. This holds them, starts
// them in order when the menu opens, and is the MenuShell through which the menu's other pages reach them. There is
// one for each visit of the menu.
#pragma once

#include <cstdint>

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/menu/alert_toast.h"
#include "game/menu/coin_counter.h"
#include "game/menu/idle_advert.h"
#include "game/menu/match_set_up.h"
#include "game/menu/menu_shell.h"
#include "game/menu/offline_start.h"
#include "game/menu/online_lobby.h"
#include "game/menu/panel_stack.h"
#include "game/menu/quit_panel.h"
#include "game/menu/resume_offer.h"
#include "game/menu/room_requests.h"
#include "game/menu/room_search.h"
#include "game/menu/settings_panel.h"
#include "game/menu/terms_gate.h"
#include "game/menu/update_prompt.h"
#include "game/online/room_screen.h"

namespace kestrune {

class MenuManager final : public Single<MenuManager>, public MenuShell, public RoomScreen {
 public:
  struct Settings {
    Ref<Node> SettingPanel;
    Ref<Button> open, close;
    SettingsPanel::View choices;
  };
  struct View {
    Ref<Label> versionText;
    Ref<Label> entryfeetxtOnline;
    AlertToast::View toast;
    TermsGate::View terms;
    QuitPanel::View quit;
    UpdatePrompt::View update;
    CoinCounter::View coins;
    Settings settings;
    MatchSetUp::View setUp;
    OfflineStart::View loading;
    ResumeOffer::View resume;
    RoomSearch::View search;
    OnlineLobby::View lobby;
  };

  explicit MenuManager(View view);

  // MenuShell.
  void PushPanelToStack(Node& panel) override { stack.Push(panel); }
  void PopPanelFromStack(Node& panel) override { stack.Pop(panel); }
  void AlertMessage(std::string msg, Seconds timtoclose) override { toast.AlertMessage(std::move(msg), timtoclose); }
  void ShowLoginPage(bool pop_in) override { terms.ShowLoginPage(pop_in); }
  void CloseAI_Local_Panel() override { setUp.CloseAI_Local_Panel(); }
  bool AI_Local_PanelOpen() const override { return setUp.open(); }
  void CoinAnimationToCounter(const Node& from) override {
    if (view_.coins.coinTarget) coins.CoinAnimation(from, *view_.coins.coinTarget);
  }
  void HoldBackKey(bool held) override { stack.held = held; }

  // For the reward pages: coins fly from `from` to `to`, and `coinTarget` is the counter.
  void CoinAnimation(const Node& from, const Node& to) { coins.CoinAnimation(from, to); }
  const Node& coinTarget() const { return *view_.coins.coinTarget; }
  void UpdateCoinUICoins(std::int64_t amount) { coins.UpdateCoinUICoins(amount); }

  void SettingButton();
  void SettingCLoseButton();

  // The two online modes.
  void CreateRandomMatch() { search.CreateRandomMatch(); }
  void ShowPrivateRoomPanel() { search.ShowPrivateRoomPanel(); }
  // For the online manager, when the lobby's players leave it.
  void CloseMatchMakingPanel() override { lobby.CloseMatchMakingPanel(); }
  void ResetMMPlayerDetails() override { lobby.ResetMMPlayerDetails(); }

  // The tutorial match: seats Red against the computer's Yellow and loads the match, with no fee and no count.
  static Routine TutorialCoroutine();
  // Once: a second tap while the match loads is ignored.
  void StartManualTutorial() override;

  // Nothing is open over the home screen: no panel, gate, prompt or loading overlay, and no match being started.
  bool HomeScreenClear() const;

  // Whether the prize wheel is open; its page sets it.
  bool isSpinnerActive = false;

 private:
  View view_;  // First: the concerns below take their parts of it.
  OnlineManagerRequests requests_;

 public:
  PanelStack stack{*this, view_.quit.quitPanel};
  AlertToast toast{*this, view_.toast};
  TermsGate terms{*this, *this, view_.terms};
  QuitPanel quit{*this, view_.quit, stack};
  UpdatePrompt update{*this, view_.update};
  CoinCounter coins{*this, view_.coins};
  // Neither the wheel nor a lobby is left for an advertisement.
  IdleAdvert idle{*this, toast, [this] { return isSpinnerActive || lobby.open(); }};
  SettingsPanel settings{*this, view_.settings.choices};
  OfflineStart offlineStart{*this, view_.loading, *this, coins};
  MatchSetUp setUp{*this, view_.setUp, *this, offlineStart,
                   MatchSetUp::OnlineEntry{[this] { CreateRandomMatch(); }, [this] { ShowPrivateRoomPanel(); },
                                           [](AdsManager::AdType type) { OfferVideoForFee(type); }}};
  ResumeOffer resume{*this, *this, view_.resume, stack};
  RoomSearch search{*this, view_.search, *this, requests_,
                    RoomSearch::Hooks{[this](MatchMode mode) { lobby.Prepare(mode); }, [] { OfferRoomKey(); }}};
  OnlineLobby lobby{*this,  view_.lobby,
                    *this,  requests_,
                    search, OnlineLobby::Hooks{[this](const Node& to) { FlyCoinsTo(to); }, [this] { idle.Stop(); }}};

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnLoginSuccess();
  void OnMenuPanelStackChanged(int count);
  Routine ShowOnlineEntryFee();
  void FlyCoinsTo(const Node& to) {
    if (view_.coins.coinTarget) coins.CoinAnimation(*view_.coins.coinTarget, to);
  }
  static void OfferVideoForFee(AdsManager::AdType type);
  static void OfferRoomKey();

  bool store_channel_ = true;
  bool tutorial_starting_ = false;
};

}  // namespace kestrune
