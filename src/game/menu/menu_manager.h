// The menu: it chooses the colour and the number of players of an offline match and starts it, or resumes the one that
// was interrupted.
#pragma once

#include <array>
#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "game/records/match_mode.h"
#include "rules/colour.h"

namespace kestrune {

class MenuManager final : public Single<MenuManager> {
 public:
  struct View {
    std::vector<Ref<Toggle>> colours;        // Exactly one is on,
    std::vector<Ref<Toggle>> player_counts;  // and one of these, for two, three and four.
    Ref<Button> computer, local, resume;
  };

  explicit MenuManager(View view) : view_(std::move(view)) {}

  // Seats the players, two opposite each other and three in a row, and loads the match.
  static void StartMatch(MatchMode mode, int players, Colour mine);
  static Routine TutorialCoroutine();

 private:
  void Awake() override;
  void StartChosenMatch(MatchMode mode) const;
  static void ReJoinGame();
  static void LoadLevel(int sceneindex);

  View view_;
};

}  // namespace kestrune
