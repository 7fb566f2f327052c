/*
 * Takes the medal chest round its states: locked, ready to unlock, unlocked with its hour running,
 * available, and locked again. CheckChestStatus, called every frame, makes the steps that depend
 * on matches and time, while the player's taps start the hour and open the chest. UpdateChestUI
 * does more than draw, for it also ends the hour when the countdown runs out. The state is kept in
 * the daily-task record and the unpaid coins in a preference, and opening_ keeps the frame check
 * from paying while the opening plays.
 */
#include "game/economy/medal_chest.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/ease.h"
#include "game/audio/audio_manager.h"
#include "game/economy/daily_clock.h"
#include "game/marketing/ads_manager.h"
#include "game/marketing/game_analytics_manager.h"
#include "game/marketing/social_analytics.h"
#include "game/menu/menu_shell.h"
#include "game/menu/reachability.h"
#include "game/online/multiplayer_manager.h"
#include "game/records/game_manager.h"

namespace kestrune {
namespace {

using State = Chest::ChestState;

constexpr const char* kStateKey = "ChestState";
constexpr const char* kAvailable = "Available!";
constexpr const char* kHangTight = "Hang tight! The chest will be unlocked soon.";

void Report(const char* status) {
  GameAnalyticsManager::Instance()->SendEvents("Medal_Chest_Event", status);
  SocialAnalytics::LogAppEvent("Medal_Chest_Event", {{"status", status}});
}

// Without an ads manager nothing is shown and the caller goes on.
void OfferInterstitial(std::string_view key) {
  if (const Ref<AdsManager> ads = AdsManager::Instance()) ads->ShowInterstitialAd(key);
}

}  // namespace

MedalChest::MedalChest(Owner& whole, MenuShell& shell, View view)
    : Owner(PartOf{whole}), shell_(shell), view_(std::move(view)) {}

void MedalChest::Start() {
  Listen(view_.chestopenBtn->OnClick, [this] { OnChestButtonClicked(); });
  Listen(view_.closeChestPanel->OnClick, [this] {
    PlayClick();
    view_.dailychestPanel->SetActive(false);
    shell_.PopPanelFromStack(*view_.dailychestPanel);
  });
  Listen(view_.tapToContinue->OnClick, [this] { CloseChestAnimationPanel(); });
}

// Asked for at each use and not kept in a member, so it follows the record through loads and daily
// resets.
Chest& MedalChest::chest() const { return GameManager::Instance()->GetDailytaskData().chest; }

// The true result comes in one frame only: the state leaves Locked before the daily task is
// counted, so the next frame does not pass the test again.
bool MedalChest::CheckChestStatus() {
  Chest& medal = chest();
  bool counted = false;
  if (medal.GamesPlayed >= kGamesToUnlock && medal.State == State::Locked) {
    medal.State = State::ReadyToUnlock;
    UpdateChestUI();
    GameManager& game = *GameManager::Instance();
    if (game.IsDailytaskActive(DailyTaskType::GetMedalChest)) {
      game.UpdateDailyTask(DailyTaskType::GetMedalChest);
      counted = true;
    }
  }
  if (medal.State == State::Unlocked) {
    // A second limit beside the one hour in UpdateChestUI. For an unlock begun at 10000, that one
    // ends the wait at 13600; this one applies from 38800, for a player who comes back later than
    // eight hours.
    if (medal.UnlockTimestamp + kLongestUnlock - DailyNow() <= 0) {
      medal.State = State::Available;
      GameManager::Instance()->SaveChestData(GameManager::Instance()->GetDailytaskData());
    }
    // Runs each frame while the hour lasts, which keeps the countdown moving.
    UpdateChestUI();
  }
  // Held back during the opening, so the coins do not reach the wallet before they are seen. A
  // chest object made anew after the menu was left has opening_ false and pays the old debt as
  // soon as the player is signed in.
  if (!opening_) PayOwed();
  return counted;
}

void MedalChest::UpdateChestUI() {
  Chest& medal = chest();
  Image& picture = *view_.chestopenBtn->node().Find("Picture")->Get<Image>();
  // Sets the caption, the button's picture by its index in chestOpenBtnSprites, and the number
  // stored under kStateKey.
  const auto show = [&](std::string text, int sprite, int stored) {
    view_.chesttimerTxt->SetText(std::move(text));
    picture.SetSprite(view_.chestOpenBtnSprites[sprite]);
    Prefs().SetInt(kStateKey, stored);
  };
  switch (medal.State) {
    case State::Locked:
      show("Locked", 0, 0);
      view_.chestopenBtn->SetInteractable(false);
      view_.chestmedalnotifyicon->SetActive(false);
      break;
    case State::ReadyToUnlock:
      show("Unlock Now", 1, 1);
      view_.chestopenBtn->SetInteractable(true);
      view_.chestmedalnotifyicon->SetActive(true);
      break;
    case State::Unlocked: {
      const std::int64_t now = DailyNow();
      // An unlock stamped by a clock that ran ahead would otherwise take longer than an hour. Only the server's time
      // can say so: until it is known, the device's own clock may be the one that is behind.
      if (medal.UnlockTimestamp > now && ServerTimeKnown()) {
        Log::Warning("The medal chest's unlock began at {}, which is later than now, {}", medal.UnlockTimestamp, now);
        // The hour starts again from now. With a stamp of 5000 and a clock at 3000, 3600 seconds
        // remain instead of 5600.
        medal.UnlockTimestamp = now;
        GameManager::Instance()->SaveDailytaskData();
      }
      // Begun at 10000 with the clock at 12345, 10000 + 3600 - 12345 = 1255 seconds remain, shown
      // as 00:20:55.
      if (const std::int64_t remaining = medal.UnlockTimestamp + kUnlockTime - now; remaining > 0) {
        show(fmt::format("{:02}:{:02}:{:02}", remaining / 3600 % 24, remaining / 60 % 60, remaining % 60), 1, 2);
        view_.chestmedalnotifyicon->SetActive(false);
      } else {
        // The change is saved here once; from the next frame on CheckChestStatus finds the chest
        // available and leaves it alone.
        medal.State = State::Available;
        GameManager::Instance()->SaveChestData(GameManager::Instance()->GetDailytaskData());
        show(kAvailable, 2, 2);
        view_.chestopenBtn->SetInteractable(true);
        view_.chestmedalnotifyicon->SetActive(true);
      }
      break;
    }
    case State::Available:
      show(kAvailable, 2, 3);
      view_.chestopenBtn->SetInteractable(true);
      break;
  }
  view_.chestCountSlider->SetValue(static_cast<float>(medal.GamesPlayed));
}

// Callers pass the time their message stays up, so the dialog goes away together with it.
void MedalChest::CloseChestPanelAfter(Seconds delay) {
  After(delay, [this] {
    view_.dailychestPanel->SetActive(false);
    shell_.PopPanelFromStack(*view_.dailychestPanel);
  });
}

void MedalChest::ShowChestPanel() {
  OfferInterstitial("onclickingmedalchest");
  if (!NetworkReachable()) {
    AudioManager::Instance()->PlaySound(AudioManager::NotifyAlert);
    return shell_.AlertMessage("Please Check Your Internet...", 1.5f);
  }
  if (!MultiplayerManager::isSignIn()) return shell_.ShowLoginPage(true);
  PlayClick();
  // A chest that cannot be used yet gets only a message, and the dialog is closed after it; the
  // other two states open the dialog, or close it if it is open.
  switch (chest().State) {
    case State::Locked:
      shell_.AlertMessage("Chest is Locked! Play 4 Online Matches or Win 1 Online Match!", 2.5f);
      CloseChestPanelAfter(2.5f);
      break;
    case State::Unlocked:
      shell_.AlertMessage(kHangTight, 1.5f);
      CloseChestPanelAfter(1.5f);
      break;
    case State::ReadyToUnlock:
    case State::Available:
      if (view_.dailychestPanel->active()) {
        view_.dailychestPanel->SetActive(false);
        shell_.PopPanelFromStack(*view_.dailychestPanel);
      } else {
        view_.dailychestPanel->SetActive(true);
        shell_.PushPanelToStack(*view_.dailychestPanel);
      }
      if (shell_.AI_Local_PanelOpen()) shell_.CloseAI_Local_Panel();
      break;
  }
}

void MedalChest::OnChestButtonClicked() {
  PlayClick();
  switch (chest().State) {
    case State::Locked:
      shell_.AlertMessage("Play 4 Online Matches or Win<br> ! Online Match", 2.5f);
      CloseChestPanelAfter(2.5f);
      break;
    case State::Unlocked:
      shell_.AlertMessage(kHangTight, 2);
      CloseChestPanelAfter(2);
      break;
    // Leaves ready and available, which UnlockOrOpenChest tells apart.
    default: UnlockOrOpenChest();
  }
}

void MedalChest::UnlockOrOpenChest() {
  Chest& medal = chest();
  if (medal.State == State::ReadyToUnlock) {
    medal.State = State::Unlocked;
    // State and stamp must reach the store together: an unlocked chest with the stamp of an
    // earlier unlock would count as already waited for.
    medal.UnlockTimestamp = DailyNow();
    view_.chestopenBtn->SetInteractable(true);
    view_.chestopenBtn->node().Find("Picture")->Get<Image>()->SetSprite(view_.chestOpenBtnSprites[1]);
    GameManager::Instance()->SaveDailytaskData();
    Prefs().SetInt(kStateKey, 2);
    // Draws the hour that has just begun, as 01:00:00.
    UpdateChestUI();
    Report("Chest_Unlocked");
    shell_.AlertMessage("Unlocking! Claim in 1 hr.", 1.5f);
    view_.dailychestPanel->SetActive(false);
    shell_.PopPanelFromStack(*view_.dailychestPanel);
  } else if (medal.State == State::Available) {
    OpenChest();
  }
}

void MedalChest::OpenChest() {
  Chest& medal = chest();
  // The state turns to locked further down, so a second call for the same chest stops here and
  // adds no second debt.
  if (medal.State != State::Available) return;
  view_.chest_coins->SetText("");
  // Hidden until the coins are shown; CloseChestAnimationPanel ignores taps while it is, so the
  // opening cannot be cut short.
  view_.chest_taptocontinue->SetActive(false);
  view_.chestAnimationPanel->SetActive(true);
  // The opening takes the dialog's place: the chest in it is locked again.
  view_.dailychestPanel->SetActive(false);
  shell_.PopPanelFromStack(*view_.dailychestPanel);
  PlayOpening();

  // The chest and the debt go to the store together.
  medal.State = State::Locked;
  medal.GamesPlayed = 0;
  // Added to what is already owed, not set: 200 left from an earlier opening and these 200 make
  // 400.
  Prefs().SetInt(kOwedKey, Prefs().GetInt(kOwedKey) + kCoins);
  // Without this the next frame's CheckChestStatus would pay the debt at once, ahead of the
  // animation.
  opening_ = true;
  GameManager::Instance()->SaveDailytaskData();
  UpdateChestUI();
  After(kOpening, [this] { OnChestAnimationComplete(); }).Named("ChestOpening");
  Report("Chest_Opened");
}

void MedalChest::OnChestAnimationComplete() {
  AudioManager& audio = *AudioManager::Instance();
  audio.PlaySound(AudioManager::ChestSounds, 1);
  audio.PlaySound(AudioManager::CoinSound);
  shell_.CoinAnimationToCounter(view_.chest_coins->node());
  view_.chest_coins->SetText(fmt::format("Coins {}", kCoins));
  // If the player is signed out now, PayOwed leaves the debt standing, and with this flag cleared
  // CheckChestStatus tries again every frame.
  opening_ = false;
  PayOwed();
  view_.chest_taptocontinue->SetActive(true);
  OfferInterstitial("aftermedalchestopening");
}

void MedalChest::PayOwed() {
  const int owed = Prefs().GetInt(kOwedKey);
  if (owed <= 0 || !MultiplayerManager::isSignIn()) return;
  // The debt is struck out before the credit is sent, so that a later call finds 0 and does not
  // pay twice.
  Prefs().DeleteKey(kOwedKey);
  MultiplayerManager& online = *MultiplayerManager::Instance();
  online.AddToWallet(online.mywalletkey[0], owed);
  Log::Info("Paid the {} coins of the medal chest", owed);
}

void MedalChest::CloseChestAnimationPanel() {
  PlayClick();
  if (!view_.chest_taptocontinue->active()) return;
  view_.chestAnimationPanel->SetActive(false);
  view_.chest_taptocontinue->SetActive(false);
}

// Shaking, the lid flies up, and the coins burst out and fade. It lasts as long as the wait for the coins.
void MedalChest::PlayOpening() {
  Node& chest = view_.chestAnimationPanel->child(1);
  Run([body = Ref<Node>(*chest.Find("Body")), lid = Ref<Node>(*chest.Find("Lid")),
       coins = Ref<Node>(*chest.Find("CoinBurst"))]() -> Routine {
    // Read from the body, which turns but does not move; the lid still stands where the last
    // opening threw it.
    const Vec3 lid_home = body->position();  // The two halves line up.
    coins->SetActive(false);
    lid->SetPosition(lid_home);
    co_await Over(0.6f, [&](float t) {
      // Four swings that die away: the first peak, at t = 1/16, is 7 * 0.9375, about 6.6, and at t
      // = 1 the angle is 0.
      const float angle = 7 * std::sin(t * 8 * kPi) * (1 - t);
      body->SetRotation(Euler(0, 0, angle));
      lid->SetRotation(Euler(0, 0, angle));
    });
    coins->SetActive(true);
    const int count = coins->child_count();
    // The 0.6 s of shaking and these 0.9 s make up the 1.5 s of kOpening, so the three must be
    // changed together.
    co_await Over(0.9f, [&](float t) {
      // The lid is fully up after a third of the time, having overshot a little on the way.
      const float lift = EaseOutBack(std::min(1.f, t * 3));
      lid->SetPosition(lid_home + Vec3(-40 * lift, 150 * lift, 0));
      lid->SetRotation(Euler(0, 0, 24 * lift));
      for (int i = 0; i < count; ++i) {
        Node& coin = coins->child(i);
        // Spreads the coins evenly between -1 and 1: five coins get -0.8, -0.4, 0, 0.4 and 0.8.
        const float spread = (static_cast<float>(i) + 0.5f) / static_cast<float>(count) * 2 - 1;
        const float rise = EaseOutCubic(t);
        // Outer coins fall back further. At the end the middle one of five is at height 420, and
        // the outermost at 420 - 380 * 0.8 = 116, 288 to the side.
        coin.SetPosition(360 * spread * rise, 420 * rise - 380 * t * t * std::abs(spread));
        coin.SetRotation(Euler(0, 0, 360 * spread * t));
        // Fully visible until t = 0.375, where 1.6 * t reaches 0.6, then fading to nothing at t =
        // 1.
        if (const Ref<Image> face = coin.Get<Image>()) face->SetAlpha(1 - EaseInQuad(std::max(0.f, t * 1.6f - 0.6f)));
      }
    });
    body->SetRotation(kNoRotation);
  });
}

}  // namespace kestrune
