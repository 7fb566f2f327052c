// The prize wheel of the menu. One spin is free in every cooldown, measured on the daily clock; the others cost a Spinner
// Card, and a rewarded video gives a card and spins it at once. The prize is drawn before the wheel moves, and the
// torque is drawn from that sector's range, so the wheel comes to rest on what it pays.
//
// A spin's prize is owed from the moment it is paid for, and the debt is stored with the payment. It is paid when the
// wheel stops; if the menu goes away first, on the way out; and if the game was killed, when the player's records are
// next loaded. Whichever comes first pays it and clears it, so it is paid once.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/rigid_body_2d.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/marketing/ads_manager.h"

namespace kestrune {

class MenuShell;

class SpinnerScript final : public Behaviour {
 public:
  struct View {
    Ref<Button> openButton;   // On the home screen.
    Ref<Node> indicationObj;  // On that button: a free spin is ready.
    Ref<Node> Spinner_Panel;
    Ref<Node> spinnerInner;   // The face, which carries the wheel's body.
    Ref<Button> spinButton, closeButton;
    Ref<Label> spinnercardscount;
    Ref<Label> timer_Txt;
    Ref<Node> WatchAdsPanel;
    Ref<Button> watchAdbtn;
    // The result.
    Ref<Node> spinner_resultpanel;
    Ref<Button> resultButton;  // The whole result panel: a tap there continues.
    Ref<Node> spinner_prize_panel;
    Ref<Image> spinner_prize;
    Ref<Label> spinner_prize_glyph;  // An emoji is shown by its glyph, in place of the picture.
    Ref<Label> coinText;
    Ref<Node> taptocontinue;
    std::array<Sprite, 4> coinSpites;  // 50, 100, 150 and 200 coins.
    Sprite roomcardSprite, spinnercardSprite, betterlucksprite;
  };

  // The key of the prize that is owed, by sector.
  static constexpr std::string_view kOwedPrizeKey = "SpinnerPrizeOwed";
  // The free spin's cooldown: four hours.
  static constexpr int kFinalSpinTime = 4 * 60 * 60;

  // `shown` hears when the wheel panel opens and closes.
  SpinnerScript(MenuShell& shell, View view, std::function<void(bool)> shown = {});

  void SpinnerButton();
  void Spinner_panel_Close();
  void TapToSpin();
  void WatchAdToSpin();
  void CloseSpinnerResult();

  // Seconds since 2020-01-01 on the daily clock.
  static int returnCurrentTime();
  // "HH:MM:SS" of a span, the hours within the day.
  static std::string CountdownText(int seconds);

  bool spinstatus() const { return spinstatus_; }
  bool canTakeSpin() const { return canTakeSpin_; }
  int spinwincount() const { return spinwincount_; }
  float rotForce() const { return rotForce_; }
  int FinalSpinTimeLeft() const { return FinalSpinTimeLeft_; }
  // Whether the face, now at `angle` (0 to 360), has turned a tick's worth from where it last ticked; if so, it ticks
  // there. A turn across 0 counts as the long way round, so it ticks too.
  bool Ticks(float angle);
  // A spin that has been paid for and not yet paid out.
  static std::optional<int> OwedPrize();

  // Where the sector, the torque and the emoji come from: a whole number from `low` up to, not including, `high`.
  std::function<int(int low, int high)> draw;
  int finalSpinTime = kFinalSpinTime;
  float degreesPerTick = 10;

 private:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  void FixedSpinner(int i);
  void TurnOnSpinStatus();
  void ShowSpinResult(int i);
  // Pays sector i's prize and clears the debt. Shows it on the result panel when `shown`.
  void GrantPrize(int i, bool shown);
  void CheckSpinnerTime();
  void SpinTimerSet();
  // The cooldown's new end, in the records alone.
  void RestartCooldown();
  void SetPanelOpen(bool open);
  void ShowCountdown();
  void ShowCards();
  void OnPlayerDataLoadFromCloud();
  void PayOwedPrize();
  void OnRewardSuccessHelperFunc(bool status, AdsManager::AdType adtype);

  MenuShell& shell_;
  View view_;
  std::function<void(bool)> shown_;
  Ref<RigidBody2D> body_;
  float rotForce_ = 0;
  bool spinstatus_ = false;  // The wheel is turning and watched for its stop.
  bool spinning_ = false;    // A spin is paid for and its prize not yet paid.
  bool panel_open_ = false;
  bool loaded_ = false;  // The player's records have been read.
  bool open_when_loaded_ = false;
  bool timeron_ = false;
  int spinwincount_ = 0;
  int FinalSpinTimeLeft_ = 0;
  bool canTakeSpin_ = false;
  float previousAngle_ = 0;
};

}  // namespace kestrune
