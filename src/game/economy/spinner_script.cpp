#include "game/economy/spinner_script.h"

#include <algorithm>
#include <utility>

#include "engine/dispatcher.h"
#include "engine/ease.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "game/audio/audio_manager.h"
#include "game/economy/daily_clock.h"
#include "game/economy/wheel_sectors.h"
#include "game/marketing/game_analytics_manager.h"
#include "game/marketing/loop_manager.h"
#include "game/menu/menu_shell.h"
#include "game/menu/reachability.h"
#include "game/online/cloud_player_data.h"
#include "game/online/multiplayer_manager.h"
#include "game/records/emoji_faces.h"
#include "game/records/game_manager.h"
#include "game/records/inventory.h"
#include "game/server_custom_data.h"

namespace kestrune {
namespace {

constexpr Seconds kToastTime = 1.5f;
constexpr std::int64_t kEpoch2020 = 1577836800;  // 2020-01-01 00:00:00 UTC, in Unix seconds.
constexpr int kSpinExperience = 10;
// The wheel is still at rest in the first step after the torque, so the stop test waits this long.
constexpr Seconds kStopTestDelay = 0.1f;
constexpr Seconds kPrizeScaleIn = 0.8f, kPrizeScaleOut = 0.4f, kContinueDelay = 2;

Card& SpinnerCard() { return Inventory::Current().cards[Inventory::kSpinnerCard]; }

}  // namespace

SpinnerScript::SpinnerScript(MenuShell& shell, View view, std::function<void(bool)> shown)
    : draw([](int low, int high) { return Rng().Range(low, high); }),
      shell_(shell),
      view_(std::move(view)),
      shown_(std::move(shown)) {}

void SpinnerScript::Awake() {
  body_ = view_.spinnerInner->Get<RigidBody2D>();
  view_.openButton->SetAction([this] { SpinnerButton(); });
  view_.closeButton->SetAction([this] { Spinner_panel_Close(); });
  view_.spinButton->SetAction([this] { TapToSpin(); });
  view_.watchAdbtn->SetAction([this] { WatchAdToSpin(); });
  view_.resultButton->SetAction([this] { CloseSpinnerResult(); });
}

void SpinnerScript::Start() {
  previousAngle_ = ZAngle(*view_.spinnerInner);
  Listen(CloudPlayerData::OnPlayerDataLoadQuorvane, &SpinnerScript::OnPlayerDataLoadFromCloud);
  Listen(AdsManager::updateOnRewardSuccess, [this](bool status, AdsManager::AdType adtype) {
    MainThreadDispatcher::Instance().Enqueue([life = life(), this, status, adtype] {
      if (*life) OnRewardSuccessHelperFunc(status, adtype);
    });
  });
  // Back in the menu after a match the records are loaded already, and no load may come.
  if (MultiplayerManager::isSignIn()) OnPlayerDataLoadFromCloud();
}

void SpinnerScript::OnDestroy() {
  // The menu is going away with the wheel still turning: the prize is paid now, with nothing to show it on.
  if (spinning_) GrantPrize(spinwincount_, false);
}

int SpinnerScript::returnCurrentTime() { return static_cast<int>(DailyNow() - kEpoch2020); }

std::string SpinnerScript::CountdownText(int seconds) {
  seconds = std::max(seconds, 0);
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

std::optional<int> SpinnerScript::OwedPrize() {
  if (!Prefs().HasKey(kOwedPrizeKey)) return std::nullopt;
  return Prefs().GetInt(kOwedPrizeKey);
}

void SpinnerScript::ShowCards() {
  view_.spinnercardscount->SetText(canTakeSpin_ ? "Free" : std::to_string(SpinnerCard().Quantity()));
}

void SpinnerScript::OnPlayerDataLoadFromCloud() {
  const Inventory& inventory = Inventory::Current();
  canTakeSpin_ = inventory.canTakeSpin == 1;
  FinalSpinTimeLeft_ = inventory.FinalSpinTimer;
  ShowCards();
  PayOwedPrize();
  CheckSpinnerTime();
  loaded_ = true;
  if (std::exchange(open_when_loaded_, false)) SpinnerButton();
}

// A prize owed by a spin of an earlier run, which ended before the wheel stopped.
void SpinnerScript::PayOwedPrize() {
  const std::optional<int> owed = OwedPrize();
  if (!owed || spinning_) return;
  Log::Info("Paying the prize of a spin that was cut off: sector {}", *owed);
  ShowSpinResult(*owed);
}

void SpinnerScript::CheckSpinnerTime() {
  // Until the server has told the time, the device's clock could hand out free spins at will.
  if (!ServerTimeKnown() || returnCurrentTime() < FinalSpinTimeLeft_) {
    canTakeSpin_ = false;
    timeron_ = true;
    view_.timer_Txt->node().SetActive(true);
    view_.indicationObj->SetActive(false);
    ShowCountdown();
  } else {
    timeron_ = false;
    view_.timer_Txt->node().SetActive(false);
    canTakeSpin_ = true;
    view_.indicationObj->SetActive(!panel_open_);
  }
  ShowCards();
  Inventory& inventory = Inventory::Current();
  if (inventory.canTakeSpin != (canTakeSpin_ ? 1 : 0)) {
    inventory.canTakeSpin = canTakeSpin_ ? 1 : 0;
    Inventory::SaveInventory();
  }
}

void SpinnerScript::ShowCountdown() {
  const int clock = returnCurrentTime();
  view_.timer_Txt->SetText(CountdownText(FinalSpinTimeLeft_ - clock));
  if (clock >= FinalSpinTimeLeft_ && ServerTimeKnown()) CheckSpinnerTime();
}

void SpinnerScript::RestartCooldown() {
  FinalSpinTimeLeft_ = returnCurrentTime() + finalSpinTime;
  Inventory& inventory = Inventory::Current();
  inventory.FinalSpinTimer = FinalSpinTimeLeft_;
  inventory.canTakeSpin = 0;
  Inventory::SaveInventory();
}

void SpinnerScript::SpinTimerSet() {
  RestartCooldown();
  timeron_ = true;
  CheckSpinnerTime();
}

void SpinnerScript::SpinnerButton() {
  ShowCards();
  // The toast plays the alert.
  if (!NetworkReachable()) return shell_.AlertMessage("Please Check Your Internet...", kToastTime);
  if (!MultiplayerManager::isSignIn()) return shell_.ShowLoginPage(true);
  if (!loaded_) {
    // What the wheel offers depends on the records, which the cloud save that follows the sign-in may replace.
    Log::Info("The wheel waits for the player's records");
    open_when_loaded_ = true;
    return;
  }
  PlayClick();
  view_.Spinner_Panel->SetActive(true);
  shell_.PushPanelToStack(*view_.Spinner_Panel);
  SetPanelOpen(true);
  view_.WatchAdsPanel->SetActive(AdsManager::RewardedVideoReady() && !canTakeSpin_);
  shell_.CloseAI_Local_Panel();
  view_.indicationObj->SetActive(false);
}

void SpinnerScript::SetPanelOpen(bool open) {
  if (panel_open_ == open) return;
  panel_open_ = open;
  if (shown_) shown_(open);
}

void SpinnerScript::Spinner_panel_Close() {
  if (spinning_) return;
  PlayClick();
  view_.Spinner_Panel->SetActive(false);
  shell_.PopPanelFromStack(*view_.Spinner_Panel);
  SetPanelOpen(false);
  view_.indicationObj->SetActive(canTakeSpin_);
}

void SpinnerScript::TapToSpin() {
  // From the payment until the prize is paid, taps pay nothing: a double tap is one spin.
  if (spinning_) return;
  PlayClick();
  const Ref<GameManager> game = GameManager::Instance();
  if (!game || !body_) return Log::Error("The wheel cannot spin: {}", game ? "it has no body" : "no game manager");

  const char* kind = nullptr;
  bool card = false;
  if (canTakeSpin_) {
    canTakeSpin_ = false;
    Inventory::Current().canTakeSpin = 0;
    kind = "Free_Spin_Click";
  } else if (SpinnerCard().Quantity() > 0) {
    SpinnerCard().SetQuantity(SpinnerCard().Quantity() - 1);
    kind = "Spin_Click";
    card = true;
  } else {
    return shell_.AlertMessage("Out of cards! Get more in the shop to spin again!", kToastTime);
  }
  GameAnalyticsManager::Instance()->SendEvents("Spinner_Click", kind);
  view_.WatchAdsPanel->SetActive(AdsManager::RewardedVideoReady());
  game->playerdata.AddExperience(kSpinExperience);

  FixedSpinner(draw(0, kWheelSectorCount));
  // The debt goes to the store with the payment, in the same frame.
  spinning_ = true;
  // Like the close button, Back waits for the wheel to stop.
  shell_.HoldBackKey(true);
  Prefs().SetInt(kOwedPrizeKey, spinwincount_);
  Inventory::SaveInventory();
  // A card spent goes to the cloud at once, as a rename card does, so that the player's other device, signing in
  // next, finds it spent and does not spend it too.
  if (card) CloudPlayerData::Instance()->SaveGameData();

  view_.watchAdbtn->SetInteractable(false);
  // A spin cut short by a closed panel may have left the wheel turning.
  body_->SetAngularVelocity(0);
  body_->SetRotation(0);
  ShowCards();
  body_->AddTorque(rotForce_);
  After(kStopTestDelay, [this] { TurnOnSpinStatus(); });

  if (game->IsDailytaskActive(DailyTaskType::SpinTheWheel)) game->UpdateDailyTask(DailyTaskType::SpinTheWheel);
  game->SaveDailytaskData();
}

void SpinnerScript::FixedSpinner(int i) {
  if (i < 0 || i >= kWheelSectorCount) return Log::Error("Error in Fixed Spinner!");
  spinwincount_ = i;
  rotForce_ = static_cast<float>(draw(kWheelSectors[i].low_torque, kWheelSectors[i].high_torque));
}

void SpinnerScript::TurnOnSpinStatus() { spinstatus_ = true; }

void SpinnerScript::FixedUpdate() {
  // Back closes panels by itself.
  if (panel_open_ && !view_.Spinner_Panel->active()) {
    SetPanelOpen(false);
    view_.indicationObj->SetActive(canTakeSpin_);
  }
  if (!spinning_ && !view_.spinner_resultpanel->active() && !view_.watchAdbtn->interactable())
    view_.watchAdbtn->SetInteractable(true);
  if (spinstatus_) {
    if (!view_.Spinner_Panel->shown()) {
      // The panel was closed under the turning wheel, which cannot go on: the player has the prize now.
      spinstatus_ = false;
      body_->SetAngularVelocity(0);
      ShowSpinResult(spinwincount_);
    } else {
      if (Ticks(ZAngle(*view_.spinnerInner))) AudioManager::Instance()->PlaySound(AudioManager::SpinnerSound);
      if (body_->angularVelocity() == 0) {
        spinstatus_ = false;
        ShowSpinResult(spinwincount_);
      }
    }
  }
  if (timeron_) ShowCountdown();
}

bool SpinnerScript::Ticks(float angle) {
  if (std::abs(previousAngle_ - angle) < degreesPerTick) return false;
  previousAngle_ = angle;
  return true;
}

void SpinnerScript::ShowSpinResult(int i) {
  shell_.HoldBackKey(false);
  AudioManager::Instance()->PlaySound(AudioManager::ChestSounds, 1);
  view_.taptocontinue->SetActive(false);
  view_.coinText->SetText("");
  Node& card = *view_.spinner_prize_panel;
  card.SetScale(0);
  view_.spinner_resultpanel->SetActive(true);
  shell_.PushPanelToStack(*view_.spinner_resultpanel);
  card.ScaleTo(1, kPrizeScaleIn).Eased(EaseOutBack);
  After(kContinueDelay, [this] { view_.taptocontinue->SetActive(true); });
  SpinTimerSet();
  GrantPrize(i, true);
}

void SpinnerScript::GrantPrize(int i, bool shown) {
  spinning_ = false;
  Prefs().DeleteKey(kOwedPrizeKey);
  if (i < 0 || i >= kWheelSectorCount) {
    Log::Error("Error in Spin Result!");
    if (shown) ShowCards();
    return Inventory::SaveInventory();
  }
  if (!shown) RestartCooldown();
  const WheelSector& sector = kWheelSectors[i];
  Inventory& inventory = Inventory::Current();
  Sprite picture;
  std::string glyph;
  switch (sector.prize) {
    case WheelSector::Prize::kCard: {
      Card& card = inventory.cards[sector.amount];
      card.SetQuantity(card.Quantity() + 1);
      picture = sector.amount == Inventory::kRoomKey ? view_.roomcardSprite : view_.spinnercardSprite;
      break;
    }
    case WheelSector::Prize::kCoins: {
      picture = view_.coinSpites[sector.amount / 50 - 1];
      if (shown) shell_.CoinAnimationToCounter(view_.spinner_prize->node());
      MultiplayerManager& online = *MultiplayerManager::Instance();
      online.AddToWallet(online.mywalletkey[0], sector.amount);
      break;
    }
    case WheelSector::Prize::kEmoji: {
      const int r = draw(1, static_cast<int>(inventory.emojis.size()) + 1);
      const auto emoji = std::ranges::find_if(inventory.emojis, [r](const Emojis& e) { return e.MatchesIndex(r); });
      if (emoji == inventory.emojis.end()) {
        Log::Error("No matching emoji found.");
        break;
      }
      emoji->SetQuantity(emoji->Quantity() + 1);
      if (const std::optional<EmojiFace> face = EmojiOf(r)) glyph = face->glyph;
      break;
    }
    case WheelSector::Prize::kNothing: picture = view_.betterlucksprite; break;
  }
  if (shown) {
    view_.spinner_prize->node().SetActive(glyph.empty());
    view_.spinner_prize->SetSprite(picture);
    view_.spinner_prize_glyph->node().SetActive(!glyph.empty());
    view_.spinner_prize_glyph->SetText(glyph);
    view_.coinText->SetText(std::string(sector.text));
    ShowCards();
  }
  if (const Ref<LoopManager> loop = LoopManager::Instance()) {
    loop->SendPlayerDetailsLoop("Spin Wheel", "Spin wheel", sector.lead_name, "0",
                                MultiplayerManager::Instance()->myplayerid);
  }
  Inventory::SaveInventory();
}

void SpinnerScript::CloseSpinnerResult() {
  PlayClick();
  view_.watchAdbtn->SetInteractable(true);
  if (!view_.taptocontinue->active()) return;
  view_.taptocontinue->SetActive(false);  // A second tap while it closes closes nothing more.
  view_.spinner_prize_panel->ScaleTo(0, kPrizeScaleOut).Eased(EaseInBack).Then([this] {
    view_.spinner_resultpanel->SetActive(false);
    shell_.PopPanelFromStack(*view_.spinner_resultpanel);
  });
}

void SpinnerScript::WatchAdToSpin() { AdsManager::Instance()->ShowRewardedAd(AdsManager::AdType::SpinWheel); }

void SpinnerScript::OnRewardSuccessHelperFunc(bool status, AdsManager::AdType adtype) {
  if (!status || adtype != AdsManager::AdType::SpinWheel) return;
  AudioManager::Instance()->PlaySound(AudioManager::CoinSound);
  shell_.AlertMessage("Reward success!", kToastTime);
  SpinnerCard().SetQuantity(SpinnerCard().Quantity() + 1);
  ShowCards();
  // The card is the player's in any case; it is spun at once only where the wheel can spin now.
  if (view_.Spinner_Panel->shown() && !spinning_) {
    TapToSpin();
  } else {
    Log::Info("The video's Spinner Card waits for the player: the wheel cannot spin now");
  }
}

}  // namespace kestrune
