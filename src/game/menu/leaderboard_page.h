// The leaderboard panel: three boards (sixes rolled, tokens killed and wins, all online), a podium for the first
// three, up to seven rows below it, and a bar with the player's own rank that stays in view while the list scrolls.
// A board is asked of the online manager, and a loading cover stays until its page comes; a page that does not come
// within kTimeout closes the board. Only the page of the board last asked for is shown: a late one is dropped.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "game/menu/load_leaderboard_profile.h"
#include "game/menu/menu_shell.h"
#include "game/online/multiplayer_manager.h"

namespace kestrune {

// The widgets of one row, on the podium or in the list.
struct LeaderBoardComponents {
  Ref<Node> row;  // Shown while it holds an entry.
  Ref<Image> profilepic;
  Ref<LoadLeaderboardProfile> picture;
  Ref<Label> rankText, playerNameText, scoreText;
  Ref<Node> highlight;  // Marks the player's own row on the podium.
};

class LeaderboardPage final : public Behaviour {
 public:
  using Board = MultiplayerManager::LeaderboardType;

  static constexpr int kPodium = 3, kListRows = 7, kTabs = 3;
  static constexpr Seconds kBackButtonDelay = 10, kTimeout = 40;
  static constexpr Vec2 kSelectedTab{402, 102}, kTab{352, 85};

  struct Tab {
    Ref<Button> button;  // Sized by the page.
    Ref<Node> selected;  // The look of the chosen tab.
  };
  struct OwnRank {
    Ref<Node> myRankDetails;  // A child of the list's view, over the rows, as high as a row.
    Ref<Label> MyrankText;
    Ref<Image> MyLeaderboardprofilepic;
    Ref<LoadLeaderboardProfile> picture;
    Ref<Label> myNameinLeaderboard, myLeaderboardscoreText;
  };
  struct View {
    Ref<Node> leaderBoardPanel;
    Ref<Button> close;
    Ref<Node> leaderboardloadingpanel;
    Ref<Button> lbLoadingBackBtn;
    std::array<Tab, kTabs> LeaderboardTabs;
    std::array<LeaderBoardComponents, kPodium> topPlayerscomponents;
    std::array<LeaderBoardComponents, kListRows> leaderboardComponents;
    Ref<Node> no_data_panel, topbardetails;
    OwnRank own;
    Ref<ScrollView> leaderboardScrollRect;
  };

  LeaderboardPage(MenuShell& shell, View view) : shell_(shell), view_(std::move(view)) {}

  void OpenLeaderboardPanel();
  void CloseLeaderboardPanel();
  void CloseLBLoadingPanel();
  void SwitchLeaderBoardTabs(int tabId);

  // A page of a board has come.
  void AssignLeaderBoardValues(Board type, const std::vector<GameServicesScore>& playerdata,
                               const std::string& myplayerid);
  // Keeps the bar with the player's rank on the player's row, or at the edge of the list beyond which the row lies.
  void OnLeaderboardScorllRectChanged();

  bool is_ranked() const { return is_ranked_; }

 private:
  void Awake() override;
  void HideRows();
  void Fill(const LeaderBoardComponents& row, const GameServicesScore& entry) const;
  void ShowUnranked(Board board);
  void CancelTimeout();
  void HideCover();

  MenuShell& shell_;
  View view_;
  bool is_ranked_ = false;
  Ref<Node> myRankDetailsInLeaderboard;  // The row that the bar belongs to. It stays from page to page.
  std::optional<Board> requested_;       // The board whose page is awaited or shown.
  DelayedCall learderboard_retry_timer;
};

}  // namespace kestrune
