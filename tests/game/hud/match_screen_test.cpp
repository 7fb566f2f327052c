/*
 * These tests play the match screen through taps and waits, from prepared positions to the results
 * and back to the menu. What happened is read from the screen, the player's data, the preferences
 * and the log, where counted lines show that something was paid, saved or reported exactly once.
 * Most waits sit just before or just after a delay of the game, so changing such a delay means
 * changing the waits too.
 */
#include "engine/frame.h"
#include "game/hud/screenshot_sharing.h"
#include "game/menu/coin_format.h"
#include "game/online/cloud_player_data.h"
#include "game/online/multiplayer_manager.h"
#include "game/powerups/older_powers.h"
#include "support/match_test.h"
#include "support/panel_titles.h"
#include "support/temporary_folder.h"

namespace kestrune {
namespace {

class MatchScreen : public MatchTest {
 protected:
  // The wait lets a panel finish sliding, so that the next name in a row of taps can be reached.
  void TapAndSettle(std::string_view wanted) {
    phone.Tap(wanted);
    Wait(0.35f);
  }
  static bool InMenu() { return Scenes().current().name == kMenuScene.name; }
  static PlayerData& Player() { return GameManager::Instance()->playerdata; }

  // Up to the moment at which the match is over.
  void Finish(MatchMode mode, Colour winner, int experience) {
    // Both sides have three tokens home and the last one on 37, so a single roll of 1 by the side
    // on turn ends the match.
    RejoinGameData position = Duel({kHome, kHome, kHome, 37}, {kHome, kHome, kHome, 37}, mode);
    position.WhoseTurn = TeamNumber(winner);
    position.exp_in_game = experience;
    // The die is loaded before the match begins, because a winner whom the player does not control
    // rolls unasked.
    table.LoadDice({1});
    Begin(position);
    if (Match().setup.UserTeam[winner]) table.Roll(1);
    simulator.WaitUntil("the end", [] { return Match().turns.finalGameoverState; });
  }
  // So that the saves that a test counts are the match's own.
  void WaitForTheCloud() {
    simulator.WaitUntil("the cloud save", [] { return CloudPlayerData::Instance()->isdataloaded; });
  }
  void OpenResults() {
    // The banner takes a tap only after about three seconds; an earlier one would not open the
    // results.
    Wait(3.1f);
    phone.TapAt(Screen::kLayout / 2.f);
  }
};

TEST(Coins, AreWrittenShortWithHalvesRoundedUp) {
  // The unit is chosen before rounding, so 999,999 becomes 1000.0K and not 1.0M. 1250 is 1.25
  // thousand, and its half goes up to 1.3K. Negative amounts are written in full, and billions are
  // the largest unit.
  const std::pair<std::int64_t, const char*> cases[] = {
      {-5000, "-5000"},     {999, "999"},        {1249, "1.2K"},          {1250, "1.3K"},
      {999'999, "1000.0K"}, {2'000'000, "2.0M"}, {1'500'000'000, "1.5B"}, {INT64_MAX, "9223372036.9B"}};
  for (const auto& [coins, text] : cases) EXPECT_EQ(FormatCoinsValue(coins), text);
}

TEST_F(MatchScreen, SkipsCostLivesThenTheSkipButtonAndTheFifthTheMatch) {
  RejoinGameData position = Duel(kInBase, {1, kBase, kBase, kBase});
  // One skip is already on the count, so the three taps below bring it to four and use up the
  // button.
  position.turnSkipCount = {1, 0, 0, 0};
  Begin(position);
  std::vector<long> lives;
  while (phone.CanTap("Seat0/Skip")) {
    table.TapOnSeat("Skip");
    // A heart still counts as a life while it shows its own sprite; a lost one shows another in
    // its place.
    lives.push_back(std::ranges::count_if(Match().seats.Of(kRed).lives,
                                          [](const auto& heart) { return heart->shown_sprite() == heart->sprite(); }));
    table.Roll(1);
    WaitForTurnOf(kRed);
  }
  EXPECT_THAT(lives, testing::ElementsAre(1, 0, 0));
  // With no button left, the fifth skip comes from letting the fifteen seconds of the turn run
  // out.
  Wait(15.1f);
  EXPECT_TRUE(phone.Sees("You have been kicked out as being inactive for too long!"));
  // A match that the player was thrown out of must not be offered for resuming.
  EXPECT_FALSE(Prefs().HasKey("RejoinGameData"));
  // The player who was tapping for the turn goes on for a moment: a double click on the way out, Enter, and the die.
  const Vec2 way_out = Scenes().Find("KickPanel")->Find("Card")->Find("Menu")->WorldRect().centre();
  for (int click = 0; click < 2; ++click) phone.TapAt(way_out);
  phone.Press(Key::kEnter);
  phone.TapAt(Match().seats.Of(kRed).diceButton->node().WorldRect().centre());
  // None of those taps may leave the scene before the message has had its time. 0.2 seconds later
  // the same button works.
  Wait(Lives::kTimeToRead - 0.2f);
  EXPECT_TRUE(!InMenu() && phone.Sees("You have been kicked out as being inactive for too long!"));
  Wait(0.2f);
  TapAndSettle("KickPanel/Card/Menu");
  EXPECT_TRUE(InMenu());
}

// The alerts of a match come over its panels too, and leave their titles in plain view.
TEST_F(MatchScreen, NoAlertCoversAPanelTitle) {
  Begin(Duel(kInBase));
  const Rect alert = Scenes().Find("Alert")->WorldRect();
  const std::vector<Rect> titles = PanelTitles();
  // An empty list would let the loop below pass without comparing anything.
  EXPECT_GT(titles.size(), 5);
  for (const Rect& title : titles) EXPECT_TRUE(title.Intersection(alert).empty());

  // Nor does it crowd the ring round the die of the seat on turn, grown as it is, or the arrow that points at the die.
  // The screen is never narrower than here, whatever its shape, and all of them are anchored to its foot.
  simulator.Wait(0.5f);
  constexpr float kClearance = 32;
  ASSERT_EQ(OnTurn(), kRed);
  const SeatPanel& seat = Match().seats.Of(kRed);
  // The place of a hidden arrow would prove nothing about what the player sees.
  ASSERT_TRUE(seat.turnArrow->shown());
  EXPECT_LT(seat.turnIndicator->node().WorldRect().max.x + kClearance, alert.min.x);
  EXPECT_LT(seat.turnArrow->WorldRect().max.x + kClearance, alert.min.x);
}

TEST_F(MatchTest, EveryCloseButtonIsOnItsCardAndClearOfItsTitle) {
  Begin(Duel(kInBase));
  EXPECT_THAT(CloseButtonsOutOfPlace(), testing::IsEmpty());
}

TEST_F(MatchScreen, PausingStopsAnOfflineMatchAndLeavingKeepsItForLater) {
  RejoinGameData position = Duel({1, 2, kBase, kBase}, kInBase, MatchMode::kComputer);
  // 5998.2 seconds are 99 minutes and 58.2 seconds, just short of the point where the minutes need
  // a third digit.
  position.gameTime = 5998.2f;
  Begin(position);
  table.Roll(1);
  TapAndSettle("Pause");
  // A tap beside the middle must not let the match run on: a minute later the clock still has to
  // show 99:58.
  phone.TapAt(Screen::kLayout / 2.f + Vec2(-600, 0));
  Wait(60);
  EXPECT_TRUE(phone.Sees("99:58"));
  TapAndSettle("Quit");
  TapAndSettle("Stay");
  Wait(0.8f);
  EXPECT_TRUE(phone.Sees("100:00"));

  // Closing it while it is still sliding in.
  phone.Tap("Pause");
  phone.Press(Key::kBack);
  Wait(1);
  // A panel closed halfway must still give the time back, or the match would stand still with
  // nothing open.
  EXPECT_EQ(Time::Scale(), 1);

  for (const char* button : {"Pause", "Quit", "Leave"}) TapAndSettle(button);
  // Leaving is reported once, as a drop, with the clock's reading at that moment.
  EXPECT_EQ(TimesLogged("Quick Play|End|drop|100:01|"), 1);
  EXPECT_TRUE(InMenu() && Time::Scale() == 1 && phone.CanTap("Resume"));
}

TEST_F(MatchScreen, HelpNeverStaysOpenOverARunningMatch) {
  Begin(Duel(kInBase));
  TapAndSettle("Pause");
  phone.Tap("Resume");
  InGameUIManager::Instance()->pause.ShowTutorial(true);  // As a quick tap on the leaving sheet does.
  Wait(0.35f);
  // The pause button can be reached only if neither the help nor the pause panel lies over it.
  EXPECT_TRUE(phone.CanTap("Pause"));
}

TEST_F(MatchScreen, SettingsTakeEffectAndOutlastARestart) {
  Begin(Duel(kInBase));
  // Gives volume, vibrations, shadow strength and quality level. Passing the turn makes the sound
  // and the vibration that are measured, so the vibrations are counted before it and subtracted
  // afterwards.
  const auto state = [&] {
    const Frame frame = phone.device().Draw();
    const int vibrations = phone.ports.host.vibrations;
    Match().turns.GiveTurn_SameTeam();
    return std::tuple(phone.ports.audio.voices().back().volume, phone.ports.host.vibrations - vibrations,
                      frame.world.lighting.shadow_strength, frame.quality_level);
  };
  EXPECT_EQ(state(), std::tuple(1, 1, 1, 5));
  for (const char* button : {"Pause", "Sound/Off", "Vibration/Off", "Shadows/Off", "Quality/Low"}) TapAndSettle(button);
  EXPECT_EQ(state(), std::tuple(0, 0, 0, 1));
  table.Resume();
  // The match has been entered anew, so the choices cannot have lived in the old scene alone.
  EXPECT_EQ(state(), std::tuple(0, 0, 0, 1));
}

TEST_F(MatchScreen, EveryEndingPaysExactlyOnceHoweverThePlayerGoesOn) {
  // The player taps through, touches nothing until the results are up, or leaves while the
  // experience bar is still filling.
  enum Manner { kTaps, kWaits, kLeavesDuringTheBar };
  const struct {
    MatchMode mode;
    Colour winner;
    int credits;
    const char* report;
  } endings[] = {{MatchMode::kComputer, kRed, 1, "Quick Play|Completed|Win|"},
                 {MatchMode::kComputer, kYellow, 0, "Quick Play|Completed|loss|"},
                 {MatchMode::kLocal, kRed, 0, "Local Match|Completed |na|"}};
  // The matches are resumed from made-up positions, and so not counted as started; a player has no more wins than
  // matches, which the profile would put right.
  Player().TotalMatchesAI = 9;
  int matches = 0;
  for (const auto& ending : endings) {
    for (const Manner manner : {kTaps, kWaits, kLeavesDuringTheBar}) {
      SCOPED_TRACE(fmt::format("{} {}", ending.report, static_cast<int>(manner)));
      // With an empty log, the counts below belong to this match alone.
      phone.ports.log.Clear();
      Finish(ending.mode, ending.winner, 10);
      // Without a tap the results must open by themselves within 33.1 seconds.
      manner == kWaits ? Wait(33.1f) : OpenResults();
      EXPECT_TRUE(phone.Sees(ending.winner == kRed ? "Viking Won" : "Knight Won"));
      Wait(manner == kLeavesDuringTheBar ? 1 : 35);
      TapAndSettle("Results/Card/Menu");
      // The whole gain is there even when the player left one second into the bar. Nine matches
      // give 90, which stays below the 100 that the first level takes.
      EXPECT_EQ(Player().PlayerExperience, 10 * ++matches);
      // Equal counts mean that each credit was one of 75 coins; only a win against the computer
      // brings one.
      EXPECT_EQ(std::tuple(TimesLogged("Wallet credit"), TimesLogged("Wallet credit coins 75")),
                std::tuple(ending.credits, ending.credits));
      // Going to the menu from the results is no drop, since the match has already been reported
      // as completed.
      EXPECT_EQ(std::pair(TimesLogged(ending.report), TimesLogged("drop")), std::pair(1, 0));
      EXPECT_FALSE(phone.CanTap("Resume"));
    }
  }
  // Red wins two of the three endings, each played in three manners: six wins in nine games.
  EXPECT_EQ(std::pair(Player().TotalWins.get(), GameManager::Instance()->GetDailytaskData().chest.GamesPlayed),
            std::pair(6, 9));
}

TEST_F(MatchScreen, ExactlyEnoughExperienceGainsTheLevelBeforeTheCloudSave) {
  // 90 and the 10 of this match make exactly 100, the edge at which the level must be gained and
  // not missed by one.
  Player().PlayerExperience = 90;
  Finish(MatchMode::kLocal, kRed, 10);
  WaitForTheCloud();
  const int saves = TimesLogged("to be saved to the cloud");
  // Stays at -1 if the level never rises, which fails the comparison below.
  int saves_before_level = -1;
  Match().Listen(PlayerData::OnLevelIncrease, [&] { saves_before_level = TimesLogged("to be saved to the cloud"); });
  OpenResults();
  // At the moment of the new level no save had been added, and afterwards there is exactly one
  // more. A save made first would have stored the old level.
  EXPECT_EQ(std::pair(saves_before_level, TimesLogged("to be saved to the cloud")), std::pair(saves, saves + 1));

  Wait(5);
  // Nothing is left over, so the second level starts from 0.
  EXPECT_TRUE(phone.Sees("Level 2") && phone.Sees("[0/ 116]"));
  phone.Tap("LevelUp");
  Wait(1.5f);
  EXPECT_FALSE(phone.CanTap("Results/Card/Menu")) << "that tap came before the prompt";
  // This tap finds the prompt and closes it, which frees the menu button underneath.
  phone.Tap("LevelUp");
  Wait(1.5f);
  EXPECT_TRUE(phone.CanTap("Results/Card/Menu"));
}

TEST_F(MatchScreen, TheTutorialEndsInTheMenuWithItsFlagSaved) {
  BeginTutorialBoard();
  WaitForTheCloud();
  // Counted after the cloud data has arrived, so that the one save expected below is the one for
  // the finished tutorial.
  const int saves = TimesLogged("to be saved to the cloud");
  ControlManager::OnGameOver(kRed);
  OpenResults();
  EXPECT_TRUE(InMenu() && Player().IsTutorialCompleted == 1 && !GameManager::Instance()->isTutorialActive);
  EXPECT_EQ(std::pair(TimesLogged("to be saved to the cloud"), TimesLogged("Wallet credit")), std::pair(saves + 1, 0));
}

// As the seats' power-ups go with the seats, the tutorial's row of powers goes before the winner's banner shows.
TEST_F(MatchScreen, TheTutorialsWinnerBannerLiesOverNoPowerButton) {
  BeginTutorialBoard();
  ControlManager::OnGameOver(kRed);
  Wait(3.1f);
  const Node& count_down = *Scenes().Find("CountDown");
  ASSERT_TRUE(count_down.shown() && phone.Sees("TAP TO CONTINUE"));
  for (int power = 1; power <= OlderPowers::kPowerCount; ++power) {
    const Node& button = *Scenes().Find(fmt::format("RedPower{}", power));
    // Either is enough: the button is hidden, or it lies clear of the banner.
    EXPECT_FALSE(button.shown() && !button.WorldRect().Intersection(count_down.WorldRect()).empty()) << power;
  }
}

// And the scripted win leaves alone the match that the player may resume.
TEST_F(MatchScreen, InTheTutorialTapToContinueWaitsUntilTheGuideHasSaidItsLastLine) {
  Begin(Duel({1, kBase, kBase, kBase}, kInBase, MatchMode::kComputer));
  // The match just begun has left its position in the preferences. The copy is compared at the
  // end, after the tutorial has been won.
  const std::string saved = Prefs().GetString("RejoinGameData");
  ASSERT_FALSE(saved.empty());
  Scenes().Load(kMenuScene.name);
  BeginScripted(MatchMode::kComputer, true);
  TutorialManager& director = *TutorialManager::Instance();
  director.tutorialSteps = {{.Description = "That is all.", .StepNo = 9}};  // It waits for a tap.
  Wait(0.6f);
  // The last token home, as the script brings it.
  Match().turns.SetFinalState(kRed, kTokensPerColour - 1);
  Match().turns.UpdateFinalState(kRed);
  // Longer than the 3.1 seconds after which the banner shows elsewhere, so only the guide can be
  // holding it back.
  Wait(4);
  EXPECT_FALSE(phone.Sees("TAP TO CONTINUE"));
  // The limit of ten taps turns a guide that never ends into a failure instead of an endless loop.
  for (int taps = 0; !director.ended() && taps < 10; ++taps) {
    phone.TapAt(Screen::kLayout / 2.f);
    Wait(1);
  }
  ASSERT_TRUE(director.ended());
  EXPECT_FALSE(InMenu());
  EXPECT_FALSE(phone.CanTap("TutorialButtons/Skip"));  // Nothing is left to skip.
  // The banner's own delay is allowed for again, now that the guide has ended.
  Wait(3.1f);
  EXPECT_TRUE(phone.Sees("TAP TO CONTINUE"));
  phone.TapAt(Screen::kLayout / 2.f);
  Wait(0.1f);
  EXPECT_TRUE(InMenu() && Player().IsTutorialCompleted == 1);
  EXPECT_EQ(Prefs().GetString("RejoinGameData"), saved);
}

TEST_F(MatchScreen, TheStartWatchdogLeavesOnceUnlessATurnOrTheEndComesFirst) {
  BeginScripted(MatchMode::kRandom);
  // No turn is ever announced, so the watchdog speaks up after about 45 seconds.
  Wait(45.5f);
  EXPECT_TRUE(phone.Sees("Server taking too long to respond!!"));
  Wait(1);
  EXPECT_FALSE(phone.Sees("Server taking too long"));
  InGameUIManager::Instance()->GoToMenuScene();
  InGameUIManager::Instance()->GoToMenuScene();
  // A turn or the end of the game each has to call the watchdog off; 60 seconds are well past its
  // time.
  for (const bool ends : {false, true}) {
    BeginScripted(MatchMode::kRandom);
    ends ? MultiplayerManager::OnGameOverOnline({}) : MultiplayerManager::onWhoseTurnEvent(1, 15, false);
    Wait(60);
    EXPECT_FALSE(InMenu());
    Scenes().Load(kMenuScene.name);
  }
  // One count for the whole test: the watchdog and both calls by hand leave the room once between
  // them, and the two later matches not at all.
  EXPECT_EQ(TimesLogged("Leaving the room"), 1);
}

TEST_F(MatchScreen, OnlineResultsOnlyShowThePrizeAndOpenWhateverTheServerSays) {
  // The first name holds markup that must show as plain text. The second winner has no name and a
  // colour beyond the four seats, and the results must open all the same.
  for (const WinnerData& winner : {WinnerData{"<b>Ada", "http://picture", "7", 1, 200}, WinnerData{.WinnerColor = 9}}) {
    BeginScripted(MatchMode::kRandom);
    GameManager::Instance()->dailyTaskData.reset();
    MultiplayerManager::OnGameOverOnline(winner);
    OpenResults();
    EXPECT_TRUE(phone.Sees(winner.Name + " Won") && phone.Sees(std::to_string(winner.WinnerPrize)));
    EXPECT_EQ(GameManager::Instance()->GetDailytaskData().chest.GamesPlayed, winner.WinnerColor == 1 ? 4 : 5);
    EXPECT_TRUE(Scenes().Find("Results")->Find("Winner")->Get<Image>()->shown_sprite()) << "a white square";
    phone.Tap("Results/Card/Menu");
  }
  // Neither count can be negative, so a sum of zero rules out both a payment and an exception.
  EXPECT_EQ(TimesLogged("Wallet credit") + TimesLogged("Exception in"), 0);
}

TEST_F(MatchScreen, SharingIsReportedOnlyWhenSomethingWasSavedOrCopied) {
  const TemporaryFolder folder;
  phone.ports.host.files = folder.path();
  // Stands in for the screenshot: each picture file holds just this word, which the check below
  // reads back.
  phone.ports.host.photographer = [](const Frame&, const auto& file) { std::ofstream(file) << "picture"; };
  Finish(MatchMode::kLocal, kRed, 10);
  OpenResults();
  // The first visit closes without doing anything and must not be reported. The second saves twice
  // and copies once, yet makes one report.
  for (const char* button : {"Share", "Close", "Share", "Save", "Save", "Copy", "Close"}) TapAndSettle(button);
  EXPECT_EQ(TimesLogged("Social Share|Social Share|Unknown|0|"), 1);
  // The second picture gets the next number and does not replace the first.
  EXPECT_EQ(ReadFile(folder / "Pictures/Kestrune-1.png") + ReadFile(folder / "Pictures/Kestrune-2.png"),
            "picturepicture");
  EXPECT_EQ(phone.ports.host.clipboard, "Hey look! share with your friends!");
  EXPECT_EQ(ShareTargetName("com.google.android.gm/.Compose"), "Email (Gmail)");
}

TEST_F(MatchScreen, ThePowerInfoSlidesInAndStrikesOutAnAnnouncedPower) {
  Begin(Duel(kInBase, kInBase, MatchMode::kComputer));
  EXPECT_FALSE(phone.Sees("Take one more turn."));
  // The third six is what announces the power; the dot says that there is news until the panel is
  // opened.
  for (int six = 0; six < 3; ++six) PowerUpScript::Instance()->older.CountSix(kRed);
  EXPECT_TRUE(Scenes().Find("Dot")->shown());
  TapAndSettle("PowerInfoToggle");
  EXPECT_TRUE(phone.Sees("Take one more turn.") && !Scenes().Find("Dot")->shown());
  EXPECT_THAT(Scenes().Find("Line")->Get<Label>()->text(), testing::StartsWith("<b><s>"));
}

}  // namespace
}  // namespace kestrune
