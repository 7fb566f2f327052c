// The medal chest: after four matches, or one won online, the player may unlock it; an hour later it opens and pays
// 200 coins. Its state lives in the daily-task record, so the daily reset locks it again.
//
// The coins are paid when the opening has been shown, 1.5 s after the tap. They are owed from the tap on, in a
// preference saved with the locked chest, so that a player who leaves the menu, or a game killed, during the opening
// is still paid once: by the menu's next frame with the player signed in. Nothing pays while the menu goes away, when
// the request might never leave the device.
#pragma once

#include <array>
#include <cstdint>

#include "engine/owner.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "game/records/daily_task_data.h"

namespace kestrune {

class MenuShell;

class MedalChest : public Owner {
 public:
  static constexpr int kGamesToUnlock = 4;
  static constexpr std::int64_t kUnlockTime = 3600, kLongestUnlock = 28800;
  static constexpr int kCoins = 200;
  static constexpr Seconds kOpening = 1.5f;
  static constexpr const char* kOwedKey = "MedalChestOwed";

  struct View {
    Ref<Button> chestopenBtn;                   // In the dialog; its picture is its child "Picture".
    std::array<Sprite, 3> chestOpenBtnSprites;  // Locked; ready or unlocking; available.
    Ref<Label> chesttimerTxt;
    Ref<Node> chestmedalnotifyicon;
    Ref<Slider> chestCountSlider;
    Ref<Node> dailychestPanel;
    Ref<Button> closeChestPanel;
    // Child 1 is the chest that opens: its "Body" and "Lid", and the "CoinBurst" from it.
    Ref<Node> chestAnimationPanel;
    Ref<Button> tapToContinue;  // All over the animation panel.
    Ref<Label> chest_coins;
    Ref<Node> chest_taptocontinue;
  };

  MedalChest(Owner& whole, MenuShell& shell, View view);

  void Start();

  void ShowChestPanel();
  void OnChestButtonClicked();
  void UnlockOrOpenChest();
  void OpenChest();
  void CloseChestAnimationPanel();
  // Every frame once loaded. True when it counted the chest toward a daily task.
  bool CheckChestStatus();
  void UpdateChestUI();
  void OnChestAnimationComplete();
  // Pays what an opening left owing, when the player is signed in.
  void PayOwed();

 private:
  Chest& chest() const;
  void CloseChestPanelAfter(Seconds delay);
  void PlayOpening();

  MenuShell& shell_;
  View view_;
  bool opening_ = false;  // Between the tap and the coins.
};

}  // namespace kestrune
