// Starts a match on this device once its entry fee is paid, or once a rewarded video has stood in for the fee, and
// changes to the match scene. From the request to the scene change the set-up is locked, so that nothing is paid twice
// and nothing changes after paying. A fee that the wallet refuses, or does not answer in time, leaves the menu as it
// was, with a word to say why; should the wallet take it after all once the wait was given up, it is paid back
// (EntryFeeAnswers).
#pragma once

#include <cstdint>
#include <string>

#include "engine/widgets/label.h"
#include "game/marketing/ads_manager.h"

namespace kestrune {

class MenuShell;
class CoinCounter;

class OfflineStart : public Owner {
 public:
  struct View {
    Ref<Node> loadingpanel;  // It keeps the pointer from the menu.
    Ref<Label> loadingText;
    Ref<Node> coinSource, feeLabel;  // The coins fly from the one to the other.
  };

  static constexpr Seconds kLongestFeeWait = 10;
  static constexpr Seconds kLoadingToastTime = 1, kDelayBeforeLoad = 2;
  static constexpr int kMostGamesCounted = 10;

  OfflineStart(Owner& whole, View view, MenuShell& shell, CoinCounter& coins);

  // Asks the wallet for `fee` and starts when it is taken. Nothing while a start is under way.
  void Pay(std::int64_t fee);
  // The wallet's answer to the request under way.
  void OnFeeAnswer(bool taken, const std::string& statusMessage);
  void OnRewardedAdSuccess(bool status, AdsManager::AdType adtype);

  // From the request for the fee until the match scene takes over.
  bool locked() const { return startOfflineMatch_ || starting_; }

  // Counts the match, saves the records to the cloud without waiting, and loads the scene.
  static void LoadLevel(int sceneindex);

 private:
  void OnFeeTaken();
  // An unanswered request may still be carried out, and is then paid back.
  void GiveUp(const std::string& why, bool unanswered);
  Routine StartRoutine();

  View view_;
  MenuShell& shell_;
  CoinCounter& coins_;
  bool startOfflineMatch_ = false;  // Waiting for the wallet.
  bool starting_ = false;           // Paid, and on the way to the match.
  std::int64_t pendingFee_ = 0;
  std::string pendingUser_;  // Whom the wallet was asked.
  DelayedCall feeWait_;
};

}  // namespace kestrune
