/*
 * Asks the online manager for one board at a time and fills a fixed set of widgets from the
 * answer. SwitchLeaderBoardTabs raises the cover, starts the time-out and records the board in
 * requested_; the answer comes back through an event to AssignLeaderBoardValues, which compares it
 * with that record before it touches a widget. Closing the panel clears the record. The player's
 * own bar is filled during the same pass over the entries and then placed by the scroll handler.
 */
#include "game/menu/leaderboard_page.h"

#include <algorithm>

#include "engine/utf8.h"
#include "game/audio/audio_manager.h"
#include "game/marketing/game_analytics_manager.h"
#include "game/marketing/social_analytics.h"
#include "game/menu/reachability.h"
#include "game/records/game_manager.h"
#include "services/game_services_platform.h"

namespace kestrune {
namespace {

constexpr Seconds kOfflineToastTime = 2, kFailureToastTime = 1, kEmptyToastTime = 1.5f;
constexpr int kShortName = 8;

struct TabInfo {
  LeaderboardPage::Board board;
  const char* sub_name;
};
// In the order of the tab buttons in the view: the index of the button pressed picks the entry, so
// both must be reordered together.
constexpr std::array<TabInfo, LeaderboardPage::kTabs> kTabInfo{{
    {LeaderboardPage::Board::DiceMaster, "Dicemaster_Click"},
    {LeaderboardPage::Board::TokenKiller, "TokenKiller_Click"},
    {LeaderboardPage::Board::Crownrun, "Crownrun_Click"},
}};

int LocalStatistic(LeaderboardPage::Board board) {
  const PlayerData& data = GameManager::Instance()->playerdata;
  switch (board) {
    case LeaderboardPage::Board::DiceMaster: return data.TotalSixesOnline;
    case LeaderboardPage::Board::TokenKiller: return data.TotalKillsOnline;
    default: return data.TotalWinsOnline;
  }
}

}  // namespace

void LeaderboardPage::Awake() {
  Listen(view_.close->OnClick, [this] {
    PlayClick();
    CloseLeaderboardPanel();
  });
  Listen(view_.lbLoadingBackBtn->OnClick, &LeaderboardPage::CloseLBLoadingPanel);
  for (int tab = 0; tab < kTabs; ++tab) {
    Listen(view_.LeaderboardTabs[tab].button->OnClick, [this, tab] { SwitchLeaderBoardTabs(tab); });
  }
  Listen(view_.leaderboardScrollRect->OnScrolled, &LeaderboardPage::OnLeaderboardScorllRectChanged);
  Listen(MultiplayerManager::OnLeaderboardDataLoad, &LeaderboardPage::AssignLeaderBoardValues);
  Log::Debug("leaderboard components cashing done");
}

void LeaderboardPage::OpenLeaderboardPanel() {
  PlayClick();
  // Being offline only brings a message; it is the sign-in check below that ends the opening.
  if (!NetworkReachable()) shell_.AlertMessage("You are offline <br> Please Check Your Internet...", kOfflineToastTime);
  if (!MultiplayerManager::isSignIn()) {
    shell_.ShowLoginPage(false);
    return;
  }
  SwitchLeaderBoardTabs(0);
  view_.leaderBoardPanel->SetActive(true);
  shell_.PushPanelToStack(*view_.leaderBoardPanel);
}

void LeaderboardPage::CloseLeaderboardPanel() {
  // A page or a time-out that comes after this belongs to a board that the player has left.
  requested_.reset();
  CancelTimeout();
  view_.leaderBoardPanel->SetActive(false);
  shell_.PopPanelFromStack(*view_.leaderBoardPanel);
}

void LeaderboardPage::CloseLBLoadingPanel() {
  PlayClick();
  // CloseLeaderboardPanel leaves the cover as it is, so it is taken down here.
  HideCover();
  CloseLeaderboardPanel();
}

void LeaderboardPage::SwitchLeaderBoardTabs(int tabId) {
  view_.leaderboardloadingpanel->SetActive(true);
  After(kBackButtonDelay, [this] {
    if (!view_.lbLoadingBackBtn->node().active()) view_.lbLoadingBackBtn->SetActive(true);
  });
  // Each switch starts the 40 seconds anew, so the time-out of an earlier tab cannot close the
  // board that was asked for after it.
  CancelTimeout();
  learderboard_retry_timer = After(kTimeout, [this] {
    shell_.AlertMessage("Something went wrong. try again!", kFailureToastTime);
    After(kFailureToastTime, [this] { CloseLeaderboardPanel(); });
  });
  for (int tab = 0; tab < kTabs; ++tab) {
    const Tab& look = view_.LeaderboardTabs[tab];
    look.button->node().SetSize(tab == tabId ? kSelectedTab : kTab);
    look.selected->SetActive(tab == tabId);
  }
  if (tabId < 0 || tabId >= kTabs) {
    PlayClick();
    return;
  }
  const TabInfo& info = kTabInfo[tabId];
  // Recorded before the call, so that an answer finds its board already set, however soon it
  // comes.
  requested_ = info.board;
  MultiplayerManager::Instance()->LoadCustomLeaderBoardData(info.board);
  GameAnalyticsManager::Instance()->SendEvents("Leaderboard_Click", info.sub_name);
  SocialAnalytics::LogAppEvent("Leaderboard_Click", {{"click_type", info.sub_name}});
  PlayClick();
}

void LeaderboardPage::AssignLeaderBoardValues(Board type, const std::vector<GameServicesScore>& playerdata,
                                              const std::string& myplayerid) {
  // An empty requested_ is unequal to every board, so a page that comes after closing is dropped
  // here too.
  if (requested_ != type) {
    Log::Debug("Dropping a late page of leaderboard {}", static_cast<int>(type));
    return;
  }
  // Rows and rank are cleared first because the widgets are reused: a page of five entries after
  // one of ten would otherwise leave five old rows standing.
  is_ranked_ = false;
  HideRows();
  view_.own.myRankDetails->SetActive(false);

  if (playerdata.empty()) {
    // Without a connection an empty page proves nothing about the board. The cover and the timer
    // are left alone, so the time-out still closes the panel.
    if (!NetworkReachable()) {
      shell_.AlertMessage("You are not connected to internet", kEmptyToastTime);
      return;
    }
    Log::Debug("Player data is null");
    view_.no_data_panel->SetActive(true);
    view_.topbardetails->SetActive(false);
    CancelTimeout();
    view_.leaderboardloadingpanel->SetActive(false);
    return;
  }

  // An exception while filling is only logged. The lines after the block still lift the cover and
  // stop the timer, so the player is not held behind it.
  try {
    view_.no_data_panel->SetActive(false);
    view_.topbardetails->SetActive(true);
    const OwnRank& own = view_.own;
    const int count = static_cast<int>(playerdata.size());
    for (int i = 0; i < count; ++i) {
      const GameServicesScore& entry = playerdata[i];
      // Indices 3 to 9 have a list row, 0 to 6 in leaderboardComponents. Entries from index 10 on
      // have none, but are still searched for the player.
      const bool in_list = i >= kPodium && i - kPodium < kListRows;
      if (entry.userID == myplayerid) {
        // On the podium the row itself is highlighted and the bar stays hidden. Anywhere else the
        // bar is shown, also when the entry lies beyond the last list row.
        if (entry.rank < kPodium + 1 && i < kPodium) {
          view_.topPlayerscomponents[i].highlight->SetActive(true);
          own.myRankDetails->SetActive(false);
        } else {
          own.myRankDetails->SetActive(true);
        }
        own.MyrankText->SetText(std::to_string(entry.rank));
        own.picture->LoadImage(entry.UserImageUrl);
        own.myNameinLeaderboard->SetText(entry.userName);
        own.myLeaderboardscoreText->SetText(entry.formattedValue());
        if (in_list) myRankDetailsInLeaderboard = view_.leaderboardComponents[i - kPodium].row;
        is_ranked_ = true;
      } else if (i == count - 1 && !is_ranked_) {
        ShowUnranked(type);
        if (in_list) myRankDetailsInLeaderboard = view_.leaderboardComponents[i - kPodium].row;
      }
      if (i < kPodium) {
        Fill(view_.topPlayerscomponents[i], entry);
      } else if (in_list && entry.rank > kPodium) {
        Fill(view_.leaderboardComponents[i - kPodium], entry);
      }
    }
    // Placed only now, when is_ranked_ and the row that the bar belongs to are settled for this
    // page.
    OnLeaderboardScorllRectChanged();
  } catch (const std::exception& error) {
    Log::Warning("Could not show the leaderboard: {}", error.what());
  }
  Log::Debug("leaderboard components values setting done");
  HideCover();
  CancelTimeout();
}

// The page holds no entry for this player, so the bar is filled from the device: the rank is 0 and
// the score is the count in the local player data. The name is cut at an offset found by counting
// characters, because substr itself counts bytes.
void LeaderboardPage::ShowUnranked(Board board) {
  const OwnRank& own = view_.own;
  const std::string& name = MultiplayerManager::Instance()->homeUserName;
  own.MyrankText->SetText("0");
  own.picture->LoadImage(GameServicesPlatform::Instance().GetUserImageUrl().value_or(""));
  own.myNameinLeaderboard->SetText(name.substr(0, CharacterOffset(name, kShortName)) + ".. (Not ranked yet)");
  own.myLeaderboardscoreText->SetText(std::to_string(LocalStatistic(board)));
  own.myRankDetails->SetActive(true);
}

void LeaderboardPage::OnLeaderboardScorllRectChanged() {
  if (!myRankDetailsInLeaderboard) {
    Log::Debug("Probably not ranked");
    return;
  }
  Node& bar = *view_.own.myRankDetails;
  Node& list = view_.leaderboardScrollRect->node();
  if (&bar.parent() != &list) bar.SetParent(list);
  // On the screen, where every rectangle here is upright: the bar goes where the row is, but never beyond an edge of
  // the list's window, so that the player always sees their rank. Unranked, it waits at the bottom.
  const Rect window = list.WorldRect();
  const Rect row = myRankDetailsInLeaderboard->WorldRect();
  // The distances from the pivot to the bar's lower and upper edges. With a height of 80 and a
  // pivot at 0.25 they are 20 and 60, so in a window from 100 to 500 the pivot may lie between 120
  // and 440. The max below keeps the limits in order when the window is lower than the bar, as
  // std::clamp requires.
  const float h = bar.Size().y, below = bar.pivot().y * h, above = h - below;
  const float lowest = window.min.y + below, highest = std::max(lowest, window.max.y - above);
  // Brings the lower edges of bar and row together. In the example above, a row starting at 60
  // gives 80, which is raised to 120; one starting at 300 gives 320 and is followed exactly.
  const float y = row.min.y + below;
  const float height = is_ranked_ ? std::clamp(y, lowest, highest) : lowest;
  const Vec3 at = bar.WorldPosition();
  bar.SetWorldPosition({at.x, height, at.z});
}

// Only podium rows have their highlight cleared, since AssignLeaderBoardValues sets it on no
// others.
void LeaderboardPage::HideRows() {
  for (const LeaderBoardComponents& row : view_.topPlayerscomponents) {
    row.row->SetActive(false);
    row.highlight->SetActive(false);
  }
  for (const LeaderBoardComponents& row : view_.leaderboardComponents) row.row->SetActive(false);
}

void LeaderboardPage::Fill(const LeaderBoardComponents& row, const GameServicesScore& entry) const {
  row.row->SetActive(true);
  row.rankText->SetText(std::to_string(entry.rank));
  row.picture->LoadImage(entry.UserImageUrl);
  row.playerNameText->SetText(entry.userName);
  row.scoreText->SetText(entry.formattedValue());
}

void LeaderboardPage::CancelTimeout() { learderboard_retry_timer.Cancel(); }

void LeaderboardPage::HideCover() {
  view_.leaderboardloadingpanel->SetActive(false);
  view_.lbLoadingBackBtn->SetActive(false);
}

}  // namespace kestrune
