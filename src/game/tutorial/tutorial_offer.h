// Offers the tutorial to a player who has never played it: a small dialog that comes up once the home screen is clear,
// after the daily reward has had its turn, so that the two never stand over each other. Either answer is final: the
// tutorial itself marks the player as no longer new, and so does declining, with the button or with Back. A player
// who has finished the tutorial, here or on another device, is not asked.
#pragma once

#include "engine/behaviour.h"
#include "engine/widgets/button.h"

namespace kestrune {

class DailyTaskManager;
class MenuManager;

class TutorialOffer final : public Behaviour {
 public:
  struct View {
    Ref<Node> panel;
    Ref<Button> play, later;
  };

  static constexpr const char* kFirstTimeKey = "IsFirstTime";
  // How long the home screen must stay clear before the offer comes: the closing reward panel's coins fly meanwhile.
  static constexpr Seconds kSettle = 0.8f;

  TutorialOffer(MenuManager& menu, DailyTaskManager& daily, View view);

  // Whether this player is still to be asked.
  static bool Wanted();
  void Play();
  void NotNow();

 private:
  void Awake() override;
  void Start() override;
  Routine OfferWhenClear();
  // The daily reward has checked today, or cannot without a network, and nothing is open over the home screen.
  bool Clear() const;

  // Either may go before this does; without them, nothing is offered.
  Ref<MenuManager> menu_;
  Ref<DailyTaskManager> daily_;
  View view_;
  bool playing_ = false;
};

}  // namespace kestrune
