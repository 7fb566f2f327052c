// The end of a match: the winner is named over the burning homes, a tap or half a minute leads on to the results page,
// and opening that pays the coins and the experience, once.
#pragma once

#include <optional>

#include "engine/widgets/label.h"
#include "game/menu/load_profile_image_async.h"
#include "game/records/room_records.h"
#include "rules/colour.h"

namespace kestrune {

class InGameUIManager;

class Results : public Owner {
 public:
  struct View {
    Ref<Node> result_btn;
    Ref<Label> resultbtn_timer_text, winnertext_in_btn;
    Ref<Node> winnerpanel;
    Ref<Label> winner_text;
    Ref<Image> WinnerImage;
    Ref<LoadProfileImageAsync> winnerImageLoader;
    PerColour<Sprite> winnersprites;
    Ref<Label> total_game_time_text, coins_earned_txt, expEarnedText, totalTokensKilledtxt;
  };

  Results(InGameUIManager& screen, const View& view);

  bool isGameover() const { return winnerdata_.has_value(); }

 private:
  void OnGameOver(const WinnerData& winner);
  void ShowWinner(const WinnerData& winner) const;
  void CountMatch() const;
  Routine TapToContinue();
  void ShowWinnerPage();
  void SetCoinsEarned() const;
  bool Won() const;

  InGameUIManager& screen_;
  const View& view_;
  std::optional<WinnerData> winnerdata_;
};

}  // namespace kestrune
