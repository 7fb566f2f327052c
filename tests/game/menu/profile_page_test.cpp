/*
 * Checks the profile card and panel against the live player record and the events that feed them.
 * The first fixture puts the card, the panel and one page over both on the test canvas and keeps
 * the panel's handles. A test then changes the record, raises an event or taps, and reads the
 * labels, toasts and shell stack that result. The second fixture turns guests off on the server,
 * to see what the pages ask of a player who is not signed in.
 */
#include "game/menu/profile_page.h"

#include "game/online/cloud_player_data.h"
#include "game/online/room_membership.h"
#include "game/online/sign_in.h"
#include "game/records/game_manager.h"
#include "menu_pages_test.h"
#include "scenes/menu/profile_screens.h"
#include "services/game_services_platform.h"

namespace kestrune {
namespace {

class Profile : public MenuPagesTest {
 protected:
  ProfilePage& Build() {
    const ProfilePage::Card card = AddProfileCard(*canvas);
    ProfilePage::View view{card, AddProfilePanel(*canvas)};
    // The handles are copied out before the view is moved into the page, since a moved-from view
    // could no longer be relied on for them.
    panel = view.panel;
    return canvas->AddChild("ProfilePage").Add<ProfilePage>(shell, std::move(view));
  }

  static PlayerData& Data() { return GameManager::Instance()->playerdata; }

  ProfilePage::Panel panel;
};

TEST_F(Profile, PutsTheCountsInOrderAndShowsThem) {
  // The total is the sum of the three match counts and the losses are what the wins leave of it: 1
  // + 1 + 1 matches with 1 win give 2 losses and 33.3%. With no matches the rate is 0.0%, not a
  // division by zero.
  const struct {
    int online, computer, local, wins;
    const char *shown_wins, *losses, *total, *rate;
  } cases[] = {
      {2, 2, 1, 7, "5", "0", "5", "100.0%"},  // More wins than matches were stored.
      {0, 0, 0, 0, "0", "0", "0", "0.0%"},
      {1, 1, 1, 1, "1", "2", "3", "33.3%"},
  };
  ProfilePage& page = Build();
  for (const auto& c : cases) {
    Data().TotalMatchesOnline = c.online;
    Data().TotalMatchesAI = c.computer;
    Data().TotalFriendMatches = c.local;
    Data().TotalWins = c.wins;
    page.LoadLevelData();
    EXPECT_EQ(panel.totalWinsTxt->text(), c.shown_wins) << c.wins;
    EXPECT_EQ(panel.totalLosesTxt->text(), c.losses);
    EXPECT_EQ(panel.total_matches->text(), c.total);
    EXPECT_EQ(panel.win_perc_txt->text(), c.rate);
    // The correction must reach the record as well as the labels: 7 wins in 5 matches are stored
    // as 5.
    EXPECT_EQ(std::to_string(Data().TotalWins), c.shown_wins);
    EXPECT_EQ(std::to_string(Data().TotalLoses), c.losses);
  }
  EXPECT_EQ(TimesLogged("TotalWins exceeds TotalMatches"), 1);
}

TEST_F(Profile, FollowsTheExperienceOnTheCardAndThePanel) {
  Data().PlayerLevel = 1;
  Data().PlayerExperience = 0;
  ProfilePage& page = Build();
  const int needed = PlayerData::MaxXp(1);
  // One point short of the level, so that the single point added below is what tips it over.
  page.AddExp(needed - 1);
  EXPECT_EQ(panel.expTxt->text(), fmt::format("({}/{})", needed - 1, needed));
  EXPECT_FLOAT_EQ(panel.exp_slider2->value(), static_cast<float>(needed - 1));
  EXPECT_EQ(panel.levelTxt->text(), "Level: 1");

  // Another part of the game adds experience: the page hears of it.
  Data().AddExperience(1);
  EXPECT_EQ(panel.levelTxt->text(), "Level: 2");
  EXPECT_EQ(canvas->Find("ProfileCard")->Find("Level")->Get<Label>()->text(), "Level 2");
  EXPECT_FLOAT_EQ(panel.exp_slider2->value(), 0);

  // The records from the cloud replace the device's.
  Data().PlayerLevel = 9;
  CloudPlayerData::OnPlayerDataLoadQuorvane();
  Wait(0.2f);
  EXPECT_EQ(panel.levelTxt->text(), "Level: 9");
}

TEST_F(Profile, KeepsTheDescriptionWhenTheEditingEnds) {
  Data().Description = "Hello!!";
  Build();
  panel.profilePanel->SetActive(true);
  phone.Tap("ProfilePanel/Card/About/Description");
  phone.Type(" 🎲 ok");
  // "Hello!!" is 7 characters and the typed text 5, with the die counted as one although it takes
  // four bytes in UTF-8.
  EXPECT_EQ(panel.limit_txt->text(), "12/60");
  EXPECT_EQ(Data().Description.get(), "Hello!!");
  phone.Press(Key::kEnter);
  EXPECT_EQ(Data().Description.get(), "Hello!! 🎲 ok");
}

TEST_F(Profile, TheNameAndPictureOfTheSignedInPlayerReachEveryPlace) {
  Build();
  MultiplayerManager::Instance()->sign_in().NameChanged("<b>Ana</b>");
  const Sprite picture("icons/coin");
  MultiplayerManager::updateOnProfilePic(picture);
  // The tags must come out as literal text: a player's name is not to be read as markup.
  EXPECT_EQ(panel.nameTxt2->plain_text(), "<b>Ana</b>");
  EXPECT_EQ(canvas->Find("ProfileCard")->Find("Name")->Get<Label>()->plain_text(), "<b>Ana</b>");
  EXPECT_EQ(panel.homeprofilepicimage2->sprite(), picture);
  EXPECT_EQ(canvas->Find("ProfileCard")->Find("Picture")->Get<Image>()->sprite(), picture);
  EXPECT_EQ(panel.username_txt->text(), GameServicesPlatform::Instance().getUniqueUserID());
  EXPECT_EQ(Data().PlayerName(), "<b>Ana</b>");
}

TEST_F(Profile, OpensFromTheCardOnlyOnline) {
  Build();
  MultiplayerManager::Instance()->room().LinkChanged(false);
  phone.Tap("ProfileCard");
  EXPECT_THAT(shell.toasts, testing::ElementsAre("Please Check Your Internet..."));
  EXPECT_FALSE(panel.profilePanel->shown());

  MultiplayerManager::Instance()->room().LinkChanged(true);
  phone.Tap("ProfileCard");
  EXPECT_TRUE(panel.profilePanel->shown());
  EXPECT_THAT(shell.stack, testing::ElementsAre(panel.profilePanel));
  phone.Tap("ProfilePanel/Card/Close");
  EXPECT_FALSE(panel.profilePanel->shown());
  EXPECT_THAT(shell.stack, testing::IsEmpty());
}

}  // namespace
}  // namespace kestrune

namespace kestrune {
namespace {

class SignedOut : public MenuPagesTest {
 protected:
  SignedOut() : MenuPagesTest({.server = {.guests = false}}) {}
};

TEST_F(SignedOut, TheProfileAndTheBoardsAskThePlayerToSignIn) {
  // The view is const and so is copied into the page, which leaves its handles usable for the
  // checks at the end.
  const ProfilePage::View profile{AddProfileCard(*canvas), AddProfilePanel(*canvas)};
  ProfilePage& page = canvas->AddChild("ProfilePage").Add<ProfilePage>(shell, profile);
  const LeaderboardPage::View boards = AddLeaderboardPanel(*canvas);
  LeaderboardPage& leaderboard = canvas->AddChild("LeaderboardPage").Add<LeaderboardPage>(shell, boards);
  ASSERT_FALSE(MultiplayerManager::isSignIn());

  page.ShowProfilePage();
  page.ShowPlayerProfile();
  leaderboard.OpenLeaderboardPanel();
  // One entry for each of the three calls above, in their order; only ShowPlayerProfile passes
  // true.
  EXPECT_THAT(shell.logins, testing::ElementsAre(false, true, false));
  EXPECT_THAT(shell.stack, testing::IsEmpty());
  EXPECT_FALSE(profile.panel.profilePanel->shown());
  EXPECT_FALSE(boards.leaderBoardPanel->shown());
  EXPECT_FALSE(boards.leaderboardloadingpanel->shown());
}

}  // namespace
}  // namespace kestrune
