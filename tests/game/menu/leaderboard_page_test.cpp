/*
 * Drives LeaderboardPage on a simulated phone, partly with pages from the simulated server and
 * partly with pages the tests make up. The fixture builds the panel and the page on the canvas of
 * MenuPagesTest and keeps the player's id, so that a made-up page can contain the player. Scores
 * for the server's own pages go into its database before a board is asked for. For a made-up page
 * the order is Open or Ask, which lets the server's answer come and go, then Arrive, then checks
 * on the view. FakeShell stands in for the menu and records the panel stack and the toasts.
 */
#include "game/menu/leaderboard_page.h"

#include "game/online/room_membership.h"
#include "game/online/sign_in.h"
#include "game/records/game_manager.h"
#include "menu_pages_test.h"
#include "scenes/menu/profile_screens.h"
#include "server/database.h"
#include "support/rivals.h"

namespace kestrune {
namespace {

using Board = LeaderboardPage::Board;

class Leaderboard : public MenuPagesTest {
 protected:
  Leaderboard() {
    view = AddLeaderboardPanel(*canvas);
    page = canvas->AddChild("LeaderboardPage").Add<LeaderboardPage>(shell, view);
    me = MultiplayerManager::Instance()->myplayerid;
  }

  // Entries of these ranks; the player holds `mine`, if any.
  std::vector<GameServicesScore> Page(const std::vector<int>& ranks, int mine = 0) const {
    std::vector<GameServicesScore> entries;
    for (const int rank : ranks) {
      // Values fall as ranks rise, so rank 4 holds 996. Ranks start at 1, so the default `mine` of
      // 0 matches no entry and leaves the player out. The player's name carries markup, which lets
      // a test tell whether tags are shown as written or obeyed.
      entries.push_back({.value = 1000 - rank,
                         .rank = rank,
                         .userID = rank == mine ? me : "user" + std::to_string(rank),
                         .userName = rank == mine ? "<b>Me</b>" : "Player " + std::to_string(rank)});
    }
    return entries;
  }
  static std::vector<int> Ranks(int first, int last) {
    std::vector<int> ranks;
    for (int rank = first; rank <= last; ++rank) ranks.push_back(rank);
    return ranks;
  }
  // Raises the manager's load event directly, with no trip to the server, so the view can be
  // checked straight after the call.
  void Arrive(Board board, const std::vector<GameServicesScore>& entries) {
    MultiplayerManager::OnLeaderboardDataLoad(board, entries, me);
  }
  // Asks for a board and lets the server's page come, so that a page that a test makes up is the latest.
  void Open() {
    page->OpenLeaderboardPanel();
    Wait(1);
  }
  // The second's wait lets the server's own page for the tab arrive first; otherwise it could come
  // later and replace the made-up one.
  void Ask(int tab) {
    page->SwitchLeaderBoardTabs(tab);
    Wait(1);
  }
  void Enter(const char* board, const std::vector<std::int64_t>& scores) { rivals_.Enter(board, scores); }

  // Reads the rows below the podium and skips hidden ones. The first three places are in
  // topPlayerscomponents, so a page of ranks 1 to 10 gives "4" to "10" here.
  std::vector<std::string> ListRanks() const {
    std::vector<std::string> ranks;
    for (const LeaderBoardComponents& row : view.leaderboardComponents) {
      if (row.row->active()) ranks.push_back(row.rankText->text());
    }
    return ranks;
  }
  const LeaderboardPage::OwnRank& Bar() const { return view.own; }
  Rect BarRect() const { return Bar().myRankDetails->WorldRect(); }
  Rect Window() const { return view.leaderboardScrollRect->node().WorldRect(); }

  LeaderboardPage::View view;
  Ref<LeaderboardPage> page;
  std::string me;
  // Bound to the database of the base fixture's simulator, which is constructed before this member
  // and destroyed after it.
  Rivals rivals_{simulator.network().database()};
};

TEST_F(Leaderboard, OpensOnTheFirstBoardBehindACoverUntilItsPageComes) {
  Enter(MultiplayerManager::DiceMasterleaderboardID, {90, 80, 70, 60, 50, 40, 30, 20, 10, 5});
  page->OpenLeaderboardPanel();
  EXPECT_THAT(shell.stack, testing::ElementsAre(view.leaderBoardPanel));
  // Checked before time moves on, while the request is still under way.
  EXPECT_TRUE(view.leaderboardloadingpanel->shown());
  EXPECT_EQ(view.LeaderboardTabs[0].button->node().Size(), LeaderboardPage::kSelectedTab);
  EXPECT_EQ(view.LeaderboardTabs[1].button->node().Size(), LeaderboardPage::kTab);
  EXPECT_TRUE(phone.ports.log.Contains("Design event Leaderboard_Click:Dicemaster_Click"));

  Wait(1);
  EXPECT_FALSE(view.leaderboardloadingpanel->active());
  EXPECT_THAT(ListRanks(), testing::ElementsAre("4", "5", "6", "7", "8", "9", "10"));
  EXPECT_EQ(view.topPlayerscomponents[0].playerNameText->text(), "Rival 1");
  EXPECT_THAT(Bar().myNameinLeaderboard->text(), testing::EndsWith(".. (Not ranked yet)"));

  // A tap on the tab that is already open is reported too, hence two reports for Token Killer and
  // one for Crown Run.
  for (const char* tab : {"Token Killer", "Token Killer", "Crown Run"}) phone.Tap(tab);
  EXPECT_EQ(TimesLogged("Design event Leaderboard_Click:TokenKiller_Click"), 2);
  EXPECT_EQ(TimesLogged("Design event Leaderboard_Click:Crownrun_Click"), 1);
  EXPECT_TRUE(view.LeaderboardTabs[2].selected->active());
  EXPECT_FALSE(view.LeaderboardTabs[1].selected->active());
  Wait(1);
  // No scores were entered for the third board, so its page comes back empty.
  EXPECT_TRUE(view.no_data_panel->shown());
}

TEST_F(Leaderboard, OnASlowServerOnlyThePageOfTheLastTabAskedForIsShown) {
  // The boards differ in length so that the list tells which one is shown: ten scores would list
  // ranks 4 to 10, five list 4 and 5.
  Enter(MultiplayerManager::DiceMasterleaderboardID, {90, 80, 70, 60, 50, 40, 30, 20, 10, 5});
  Enter(MultiplayerManager::TokenKillleaderboardID, {9, 8, 7, 6, 5});
  phone.ports.log.least_level = LogLevel::kDebug;
  phone.uplink.latency = 0.5;
  page->OpenLeaderboardPanel();
  phone.Tap("Token Killer");
  Wait(6);
  // Board 0 is the one the page opened on; its answer comes after the tab was changed and must not
  // fill the list.
  EXPECT_EQ(TimesLogged("Dropping a late page of leaderboard 0"), 1);
  EXPECT_FALSE(view.leaderboardloadingpanel->active());
  EXPECT_THAT(ListRanks(), testing::ElementsAre("4", "5"));
  // Both time-outs are off: the first was replaced, the second answered.
  Wait(LeaderboardPage::kTimeout);
  EXPECT_THAT(shell.toasts, testing::IsEmpty());
  EXPECT_TRUE(view.leaderBoardPanel->shown());

  page->CloseLeaderboardPanel();
  // A page that reaches a closed board is ignored: had it been taken, the list would now run from
  // 4 to 10.
  Arrive(Board::TokenKiller, Page(Ranks(1, 10)));
  EXPECT_THAT(ListRanks(), testing::ElementsAre("4", "5"));
}

TEST_F(Leaderboard, OfflineTheBoardWaitsForItsTimeOutAndGivesUp) {
  phone.uplink.up = false;
  MultiplayerManager::Instance()->room().LinkChanged(false);
  page->OpenLeaderboardPanel();
  // The way out of the loading cover appears only after a delay, so the check comes just past it.
  Wait(LeaderboardPage::kBackButtonDelay + 0.1f);
  EXPECT_TRUE(view.leaderboardloadingpanel->shown());
  EXPECT_TRUE(view.lbLoadingBackBtn->node().shown());
  // Together with the wait above this makes kTimeout + 0.1, just past the time-out.
  Wait(LeaderboardPage::kTimeout - LeaderboardPage::kBackButtonDelay);
  EXPECT_THAT(shell.toasts,
              testing::ElementsAre("You are offline <br> Please Check Your Internet...",
                                   "You are not connected to internet", "Something went wrong. try again!"));
  // Giving up shows its toast first and closes the panel within the following second.
  EXPECT_TRUE(view.leaderBoardPanel->shown());
  Wait(1);
  EXPECT_FALSE(view.leaderBoardPanel->shown());
  EXPECT_THAT(shell.stack, testing::IsEmpty());
}

TEST_F(Leaderboard, LeavingWhileItLoadsEndsTheTimeOutSoThatItClosesNothingLater) {
  phone.ports.log.least_level = LogLevel::kDebug;
  // With a latency as long as the time-out, no answer can come before Close is tapped.
  phone.uplink.latency = LeaderboardPage::kTimeout;
  Node& other = canvas->AddChild("Other");
  page->OpenLeaderboardPanel();
  phone.Tap("LeaderboardPanel/Card/Close");
  // FakeShell removes the top entry when the named panel is anywhere on the stack. Another panel
  // on top would therefore show a late close of the leaderboard that took off the wrong entry.
  shell.PushPanelToStack(other);
  // Long enough for the page itself to come, to a board that is closed.
  Wait(2 * LeaderboardPage::kTimeout + 5);
  EXPECT_EQ(TimesLogged("Dropping a late page"), 1);
  // The time-out ends in a toast, so an empty list shows that it never ran out.
  EXPECT_THAT(shell.toasts, testing::IsEmpty());
  EXPECT_THAT(shell.stack, testing::ElementsAre(Ref<Node>(other)));
  EXPECT_FALSE(view.leaderBoardPanel->active());
}

TEST_F(Leaderboard, MarksThePlayersPlaceOnThePodiumOrInTheBar) {
  Open();
  Arrive(Board::DiceMaster, Page(Ranks(1, 10), 2));
  // Rank 2 is index 1 of the podium. With the player's place marked there, the bar is not needed
  // and stays hidden.
  EXPECT_TRUE(view.topPlayerscomponents[1].highlight->active());
  EXPECT_FALSE(view.topPlayerscomponents[0].highlight->active());
  EXPECT_FALSE(Bar().myRankDetails->active());
  EXPECT_TRUE(page->is_ranked());

  Ask(0);
  // Rows are filled by position in the page, not by rank: after the three podium entries, 56, 57
  // and 58 take rows 0, 1 and 2, so the player is in row 1.
  Arrive(Board::DiceMaster, Page({1, 2, 3, 56, 57, 58}, 57));
  // The mark of the earlier page must be taken off, or two places would look like the player's.
  EXPECT_FALSE(view.topPlayerscomponents[1].highlight->active());
  EXPECT_THAT(ListRanks(), testing::ElementsAre("56", "57", "58"));
  EXPECT_TRUE(Bar().myRankDetails->active());
  EXPECT_EQ(Bar().MyrankText->text(), "57");
  // The plain text still holds the tags, so a name cannot style the label it is shown in.
  EXPECT_EQ(Bar().myNameinLeaderboard->plain_text(), "<b>Me</b>");
  EXPECT_EQ(view.leaderboardComponents[1].playerNameText->plain_text(), "<b>Me</b>");
  EXPECT_FLOAT_EQ(BarRect().min.y, view.leaderboardComponents[1].row->WorldRect().min.y);
}

TEST_F(Leaderboard, ThePlayerAbsentFromThePageIsShownUnrankedWithTheirOwnCount) {
  // For a player missing from this board's page, the bar's score comes from this record of the
  // phone, not from the page.
  GameManager::Instance()->playerdata.TotalKillsOnline = 12;
  MultiplayerManager::Instance()->sign_in().NameChanged("Bartholomew");
  Open();
  Ask(1);
  Arrive(Board::TokenKiller, Page(Ranks(1, 10)));
  EXPECT_FALSE(page->is_ranked());
  EXPECT_TRUE(Bar().myRankDetails->active());
  EXPECT_EQ(Bar().MyrankText->text(), "0");
  // The name is cut to its first eight characters, "Bartholo", before the dots and the note are
  // added.
  EXPECT_EQ(Bar().myNameinLeaderboard->text(), "Bartholo.. (Not ranked yet)");
  EXPECT_EQ(Bar().myLeaderboardscoreText->text(), "12");
  // With no row to follow, the bar rests on the lower edge of the list's window.
  EXPECT_FLOAT_EQ(BarRect().min.y, Window().min.y);

  // On a page of two the podium takes both, and the bar says the same.
  Ask(1);
  Arrive(Board::TokenKiller, Page({1, 2}));
  EXPECT_TRUE(view.topPlayerscomponents[1].row->active());
  EXPECT_FALSE(view.topPlayerscomponents[2].row->active());
  EXPECT_EQ(Bar().MyrankText->text(), "0");
}

TEST_F(Leaderboard, TheBarFollowsThePlayersRowAndStaysInView) {
  // The bar lies on the player's row while that row is in view, and otherwise stops at the edge of
  // the window past which the row has gone.
  enum Where { kOnTheRow, kAtTheBottom, kUnderTheTop };
  const struct {
    int mine;
    float position;  // 1 is the top of the list.
    Where where;
  } cases[] = {{7, 1, kOnTheRow},    {10, 1, kAtTheBottom}, {10, 0, kOnTheRow},
               {4, 0, kUnderTheTop}, {4, 1, kOnTheRow},     {7, 0, kOnTheRow}};
  Open();
  for (const auto& c : cases) {
    Ask(0);
    Arrive(Board::DiceMaster, Page(Ranks(1, 10), c.mine));
    view.leaderboardScrollRect->SetPosition(c.position);
    // The bar is compared after a frame has run with the new scroll position.
    simulator.Step();
    // The podium takes ranks 1 to 3, so rank 4 is row 0 and rank 10 is row 6. A case with a rank
    // under 4 would index before the first row.
    const Rect row = view.leaderboardComponents[c.mine - 4].row->WorldRect();
    switch (c.where) {
      case kOnTheRow: EXPECT_FLOAT_EQ(BarRect().min.y, row.min.y) << c.mine << " at " << c.position; break;
      case kAtTheBottom:
        EXPECT_FLOAT_EQ(BarRect().min.y, Window().min.y) << c.mine << " at " << c.position;
        // Makes sure that the row really is below the window, so that the case tests the stop and
        // not a row that happens to end there.
        EXPECT_LT(row.min.y, Window().min.y);
        break;
      case kUnderTheTop:
        EXPECT_FLOAT_EQ(BarRect().max.y, Window().max.y) << c.mine << " at " << c.position;
        EXPECT_GT(row.max.y, Window().max.y);
        break;
    }
  }
}

TEST_F(Leaderboard, AnEmptyPageSaysSoOnlineAndWaitsOffline) {
  Open();
  Arrive(Board::DiceMaster, {});
  EXPECT_TRUE(view.no_data_panel->shown());
  EXPECT_FALSE(view.topbardetails->active());
  EXPECT_FALSE(view.leaderboardloadingpanel->active());

  MultiplayerManager::Instance()->room().LinkChanged(false);
  // Called directly and not through Ask, so no time passes between the request and the empty page.
  page->SwitchLeaderBoardTabs(2);
  Arrive(Board::Crownrun, {});
  EXPECT_THAT(shell.toasts, testing::ElementsAre("You are not connected to internet"));
  // Offline, an empty page is not taken as a board without scores: the cover stays up and the
  // player is told about the connection.
  EXPECT_TRUE(view.leaderboardloadingpanel->shown());
}

}  // namespace
}  // namespace kestrune
