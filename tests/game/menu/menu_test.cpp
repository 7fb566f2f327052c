// The menu on a simulated phone, by taps. Where the wallet's answer matters, the phone's link is down, so that only the
// answer that the test gives arrives.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "game/menu/entry_fee_answers.h"
#include "game/menu/menu_links.h"
#include "game/menu/menu_manager.h"
#include "game/online/multiplayer_manager.h"
#include "game/records/game_manager.h"
#include "game/records/inventory.h"
#include "game/scene_names.h"
#include "game/server_custom_data.h"
#include "sdk/link.h"
#include "sim/table.h"
#include "support/panel_titles.h"

namespace kestrune {
namespace {

using enum Colour;
using TransactionType = MultiplayerManager::TransactionType;

// One set of counts for the colours of stored matches, where the checks look at modes and colours
// and not at how far anyone has got.
constexpr sim::Counts kSome{3, sim::kBase, sim::kBase, sim::kBase};

// Runs the real menu and reaches it mostly by taps. Signed-in tests begin with SignIn or
// OpenSetUp; those about the terms, the layout or a missing sign-in bring the menu up themselves.
class Menu : public testing::Test {
 protected:
  Menu() {
    phone.ports.log.least_level = LogLevel::kDebug;
    // Makes the phone's device the current one for the test's own code, so that calls such as
    // Scenes() and MultiplayerManager::Instance() reach this phone.
    scope_.emplace(phone.device());
  }

  void SignIn() {
    table.WaitForMenu();
    simulator.WaitUntil("signing in", [] { return MultiplayerManager::isSignIn(); });
  }
  // Signed in, with coins, in the set-up of `mode`, and cut off from the server.
  void OpenSetUp(MatchMode mode, std::int64_t coins = 500) {
    // The order matters: signing in needs the link, and the link is cut before the set-up opens so
    // that no answer of the server can get ahead of the test's.
    SignIn();
    Inventory::SetCoins(coins);
    phone.uplink.up = false;
    phone.Tap(mode == MatchMode::kComputer ? "Modes/Computer" : "Modes/Local");
  }
  // The wallet's answer to the player who last signed in.
  static void AnswerFee(const std::string& message) {
    // Raises the manager's event directly, so the answer arrives even with the uplink down.
    MultiplayerManager::onTillboxTransactionStatusEvent(MultiplayerManager::Instance()->myplayerid, {}, 0, message,
                                                        TransactionType::PlayQuickMatch);
  }
  // Lists colours in the order of kColours, not in the order they were chosen, so expected lists
  // run Red, Green, Yellow, Blue.
  static std::vector<Colour> Colours(const PerColour<bool>& flags) {
    std::vector<Colour> colours;
    for (const Colour colour : kColours) {
      if (flags[colour]) colours.push_back(colour);
    }
    return colours;
  }
  // Local gives the colours played by people on this phone, and Playing gives every colour in the
  // match, the computer's included.
  static std::vector<Colour> Local() { return Colours(GameManager::Instance()->UserTeam); }
  static std::vector<Colour> Playing() { return Colours(GameManager::Instance()->whosePlay); }
  static bool InMenu() { return Scenes().current().name == kMenuScene.name; }
  // As on a later visit: the menu reads the remote configuration afresh.
  void ReopenMenu() {
    Scenes().Load(kMenuScene.name);
    simulator.Step();
    simulator.Step();
  }
  int TimesLogged(std::string_view part) const { return phone.ports.log.Count(part); }

  // The declaration order is needed: phone refers into the simulator, and table is built from
  // both.
  sim::Simulator simulator;
  sim::Phone& phone = simulator.phone();
  sim::Table table{simulator, phone, sim::Table::Player::kNew};

 private:
  // Declared last and so destroyed first, while the phone's device still exists.
  std::optional<Device::Scope> scope_;
};

TEST_F(Menu, SignsInOnlyOnceTheTermsAreAcceptedAndAsksForThemOnce) {
  // Waits for the scene alone, so that the terms are still open and unanswered.
  simulator.WaitUntil("the menu", InMenu);
  simulator.Wait(3);
  EXPECT_FALSE(MultiplayerManager::isSignIn());
  EXPECT_THAT(phone.DescribeScreen(), testing::HasSubstr("no advertising company is involved"));
  EXPECT_FALSE(phone.CanTap("Modes/Computer")) << "the terms keep the menu from the pointer";

  // With no address for the maker's policy, the game's own notice: over the terms, with no toast, and closed by its
  // button or by Back.
  for (const bool by_back : {false, true}) {
    phone.Tap("Privacy Policy");
    EXPECT_TRUE(phone.Sees("Privacy") && phone.CanTap("PrivacyNotice/Card/Close"));
    EXPECT_THAT(phone.DescribeScreen(), testing::HasSubstr("They serve the game alone."));
    // This is the toast for an address that is not set; the built-in notice must take its place,
    // not join it.
    EXPECT_FALSE(phone.Sees(std::string(links::kNotSet)));
    EXPECT_FALSE(phone.CanTap("Accept & Play"));
    if (by_back) {
      // Back must close the notice and leave the terms beneath it standing, since they still need
      // an answer.
      phone.Press(Key::kBack);
    } else {
      phone.Tap("PrivacyNotice/Card/Close");
    }
    simulator.Step();
    EXPECT_FALSE(phone.CanTap("PrivacyNotice/Card/Close")) << by_back;
    EXPECT_TRUE(phone.CanTap("Accept & Play")) << by_back;
  }

  phone.Tap("Accept & Play");
  simulator.WaitUntil("signing in", [] { return MultiplayerManager::isSignIn(); });
  // The restart keeps what the phone has stored, so the accepted terms are remembered and the
  // sign-in goes ahead without them.
  phone.Kill();
  phone.Start();
  simulator.WaitUntil("the menu", InMenu);
  simulator.Step();
  EXPECT_FALSE(phone.CanTap("Accept & Play"));
  simulator.WaitUntil("signing in again", [] { return MultiplayerManager::isSignIn(); });
}

// Whatever panel a toast comes over, its title stays in plain view.
TEST_F(Menu, NoToastCoversAPanelTitle) {
  table.WaitForMenu();
  // Two nested nodes share the name; the inner one is the toast panel whose rectangle counts.
  const Rect toast = Scenes().Find("Toast")->Find("Toast")->WorldRect();
  const std::vector<Rect> titles = PanelTitles();
  // Without this, an empty list of titles would pass the loop below unchecked.
  EXPECT_GT(titles.size(), 20);
  for (const Rect& title : titles) EXPECT_TRUE(title.Intersection(toast).empty());
}

// Nor does a close button: each stays on its card, over nothing that shows round the card, on a screen of any shape.
TEST_F(Menu, EveryCloseButtonIsOnItsCardAndClearOfItsTitle) {
  table.WaitForMenu();
  // One window is 16:9 and the other much wider, at about 2.37 to 1, so the cards are laid out for
  // two different shapes.
  for (const Vec2 window : {Vec2(1280, 720), Vec2(2560, 1080)}) {
    phone.device().Resize(window);
    simulator.Step();
    EXPECT_THAT(CloseButtonsOutOfPlace(), testing::IsEmpty()) << window.x;
  }
}

TEST_F(Menu, APlayerWhoIsNotSignedInIsAskedToAndThePromptGoesOnceSignedIn) {
  // Cut before the menu comes up, so that the sign-in at the start cannot succeed.
  phone.uplink.up = false;
  table.WaitForMenu();
  simulator.Wait(5);
  phone.Tap("Modes/Computer");
  EXPECT_TRUE(phone.Sees("Please Check Your Internet..."));
  EXPECT_FALSE(phone.Sees("Play the Computer"));
  phone.uplink.up = true;
  // The prompt pops in over this time, and its button is tapped after that.
  simulator.Wait(TermsGate::kPopInTime);
  phone.Tap("LoginPage/Card/SignIn");
  simulator.WaitUntil("signing in", [] { return MultiplayerManager::isSignIn(); });
  simulator.Step();
  EXPECT_FALSE(phone.Sees("Sign in to play matches"));
  phone.Tap("Modes/Computer");
  EXPECT_TRUE(phone.Sees("Play the Computer"));
}

TEST_F(Menu, PassAndPlayIsChosenColourByColourUpToTheCount) {
  OpenSetUp(MatchMode::kLocal);
  EXPECT_EQ(Local(), (std::vector{kRed, kYellow}));
  // Two players are set and two colours are taken, so a third is refused until the count goes up
  // or a colour is given back.
  phone.Tap("Characters/Green");
  EXPECT_TRUE(phone.Sees("Change Player Count to Select Character"));
  // Tapping a chosen colour gives it back, which makes room for Green.
  phone.Tap("Characters/Yellow");
  phone.Tap("Characters/Green");
  EXPECT_EQ(Local(), (std::vector{kRed, kGreen}));
  EXPECT_EQ(Playing(), Local());
  EXPECT_TRUE(phone.Sees("25"));

  phone.Tap("4 Players");
  phone.Tap("Characters/Blue");
  phone.Tap("SetUp/Card/Play");
  // Fewer than four colours are chosen for four players, so Play stops before a fee is asked for
  // and the set-up is not locked.
  EXPECT_TRUE(phone.Sees("Choose Your Character!"));
  EXPECT_TRUE(phone.CanTap("SetUp/Card/Play")) << "nothing was paid";
}

TEST_F(Menu, AgainstTheComputerEachTapReplacesTheChoice) {
  OpenSetUp(MatchMode::kComputer);
  EXPECT_EQ(Local(), (std::vector{kRed}));
  // The set-up opens with four players, so the computer holds the three other colours.
  EXPECT_EQ(Playing().size(), 4U);
  phone.Tap("3 Players");
  phone.Tap("Characters/Green");
  phone.Tap("Characters/Blue");
  EXPECT_EQ(Local(), (std::vector{kBlue}));
  // Blue's facing seat is Green and Yellow comes next round the table. The list shows them in
  // table order, and three seats at 25 make the 75 below.
  EXPECT_EQ(Playing(), (std::vector{kGreen, kYellow, kBlue}));
  EXPECT_TRUE(phone.Sees("75"));
}

TEST_F(Menu, TooFewCoinsOfferAVideoThatStartsTheMatchForNothing) {
  OpenSetUp(MatchMode::kComputer, 40);
  // Two players cost 50, more than the 40 coins there are.
  phone.Tap("2 Players");
  phone.Tap("SetUp/Card/Play");
  EXPECT_TRUE(phone.Sees("Watch a video and play this match for free!"));
  phone.Tap("WatchAd");
  simulator.WaitUntil("the match", [] { return Scenes().current().name == kMatchScene.name; });
  // The video replaces the fee, so the balance must not move.
  EXPECT_EQ(Inventory::Coins(), 40);
}

TEST_F(Menu, AWatchedVideoStandsInForTheFeeAndAnUnfinishedOneStartsNothing) {
  OpenSetUp(MatchMode::kComputer, 40);
  // Raises the advert's result event directly; false means that the video was not watched to its
  // end.
  AdsManager::updateOnRewardSuccess(false, AdsManager::AdType::PlayQuickMatch);
  simulator.Step();
  EXPECT_TRUE(phone.Sees("Don't miss out! Watch the full ad to get your reward."));
  simulator.Wait(3);
  EXPECT_TRUE(InMenu());
  // The reward names what it was for. A finished video for the wheel must not open a match, though
  // the set-up is on screen.
  AdsManager::updateOnRewardSuccess(true, AdsManager::AdType::SpinWheel);
  simulator.Wait(3);
  EXPECT_TRUE(InMenu()) << "a video for something else";

  AdsManager::updateOnRewardSuccess(true, AdsManager::AdType::PlayQuickMatch);
  simulator.WaitUntil("the match", [] { return Scenes().current().name == kMatchScene.name; });
  EXPECT_EQ(Inventory::Coins(), 40);
}

TEST_F(Menu, ARefusedFeeSaysWhyAndUnlocksTheSetUp) {
  OpenSetUp(MatchMode::kComputer);
  phone.Tap("SetUp/Card/Play");
  EXPECT_FALSE(phone.CanTap("2 Players")) << "locked while the fee is paid";
  simulator.Wait(1);
  AnswerFee("insufficient balance");
  simulator.Step();
  EXPECT_TRUE(phone.Sees("You do not have enough coins for this match."));
  // The tap works again because the refusal has unlocked the set-up. The wait after it shows that
  // no match start is still pending.
  phone.Tap("2 Players");
  simulator.Wait(3);
  EXPECT_TRUE(InMenu());
}

TEST_F(Menu, AnUnansweredFeeIsGivenUpAndPaidBackIfItIsTakenAfterAll) {
  OpenSetUp(MatchMode::kComputer);
  phone.Tap("SetUp/Card/Play");
  // Still locked one second before the limit; the next wait ends half a second past it.
  simulator.Wait(OfflineStart::kLongestFeeWait - 1);
  EXPECT_FALSE(phone.CanTap("2 Players"));
  simulator.Wait(1.5f);
  EXPECT_TRUE(phone.Sees("Server taking too long to respond..."));
  EXPECT_TRUE(phone.CanTap("2 Players"));

  ReopenMenu();  // Another visit of the menu, which never waited for it.
  // The fee was taken after the game had given up on it. The coins must come back and no match may
  // start, even though the menu that asked is gone.
  AnswerFee(EntryFeeAnswers::kTransactionSuccess);
  simulator.Wait(3);
  EXPECT_TRUE(InMenu());
  // The set-up was left at four players, so the fee is 4 times 25.
  EXPECT_EQ(TimesLogged("Paying back an entry fee of 100"), 1);
  // The late answer has used up the record of the abandoned request, so it cannot be applied to a
  // later fee.
  EXPECT_EQ(EntryFeeAnswers::given_up(), 0);
}

// The player may be put out while the fee is under way, by a sign-in on another device; the request is still theirs.
TEST_F(Menu, AFeeGivenUpAfterTheSignOutOfThePlayerIsStillTheirs) {
  OpenSetUp(MatchMode::kComputer);
  phone.Tap("SetUp/Card/Play");
  // Signs the player out with the request still open. The wait for its answer must go on and end
  // with the usual message.
  sdk::TheLink().SignOut();
  simulator.WaitUntil("the sign-out", [] { return !MultiplayerManager::isSignIn(); });
  simulator.Wait(OfflineStart::kLongestFeeWait);
  EXPECT_TRUE(phone.Sees("Server taking too long to respond..."));

  phone.uplink.up = true;
  MultiplayerManager::Instance()->Authenticate();
  // The wallet is waited for as well as the sign-in, since paying back needs it.
  simulator.WaitUntil("signing in", [] { return MultiplayerManager::isSignIn() && MultiplayerManager::isWalletInit(); });
  // The player is the same as before, so the answer is matched with the request made before the
  // sign-out and leads to a pay-back.
  AnswerFee(EntryFeeAnswers::kTransactionSuccess);
  simulator.Wait(1);
  EXPECT_EQ(TimesLogged("Paying back an entry fee of 100"), 1);
}

// A fee that cannot be asked for is no answer to wait for, and no stale request takes the answer to the next fee.
TEST_F(Menu, AFeeThatCannotGoOutIsRefusedAtOnceAndTheNextOneIsPaid) {
  OpenSetUp(MatchMode::kComputer);
  // The link is up again, so what stops the fee is the missing sign-in and not the connection.
  phone.uplink.up = true;
  sdk::TheLink().SignOut();
  simulator.WaitUntil("the sign-out", [] { return !MultiplayerManager::isSignIn(); });
  phone.Tap("SetUp/Card/Play");
  EXPECT_TRUE(phone.Sees("Please sign in to play."));
  // A fee that was never sent must not be recorded as given up; otherwise the success of the next
  // one would be taken for its late answer and paid back instead of starting the match.
  EXPECT_EQ(EntryFeeAnswers::given_up(), 0);

  simulator.Wait(TermsGate::kPopInTime);
  phone.Tap("LoginPage/Card/SignIn");
  simulator.WaitUntil("signing in", [] { return MultiplayerManager::isSignIn() && MultiplayerManager::isWalletInit(); });
  simulator.Step();
  EXPECT_TRUE(phone.CanTap("2 Players")) << "not locked";
  phone.Tap("SetUp/Card/Play");
  simulator.WaitUntil("the match", [] { return Scenes().current().name == kMatchScene.name; });
  EXPECT_EQ(TimesLogged("Paying back"), 0);
}

TEST_F(Menu, APaidFeeStartsAFreshMatchOnce) {
  OpenSetUp(MatchMode::kComputer);
  // Set beforehand so that the check below shows that a new match clears it and does not resume an
  // old one.
  GameManager::Instance()->isOptedToRejoin = true;
  phone.Tap("2 Players");
  phone.Tap("SetUp/Card/Play");
  EXPECT_FALSE(phone.CanTap("SetUp/Card/Play"));
  AnswerFee(EntryFeeAnswers::kTransactionSuccess);
  // The repeated success must neither start or count a second match nor be taken for an abandoned
  // fee and paid back.
  AnswerFee(EntryFeeAnswers::kTransactionSuccess);
  simulator.WaitUntil("the match", [] { return Scenes().current().name == kMatchScene.name; });
  EXPECT_FALSE(GameManager::Instance()->isOptedToRejoin);
  EXPECT_EQ(GameManager::Instance()->GameMode, MatchMode::kComputer);
  EXPECT_EQ(Prefs().GetInt("gamecount"), 1);
  EXPECT_EQ(TimesLogged("Paying back"), 0);
}

TEST_F(Menu, TheTutorialSeatsRedAgainstTheComputersYellowAndIsNeitherPaidNorCounted) {
  SignIn();
  // Left over from an earlier choice to resume; the tutorial must clear it.
  GameManager::Instance()->isOptedToRejoin = true;
  MenuManager::Instance()->StartManualTutorial();
  simulator.WaitUntil("the match", [] { return Scenes().current().name == kMatchScene.name; });
  const GameManager& game = *GameManager::Instance();
  EXPECT_TRUE(game.isTutorialActive && !game.isOptedToRejoin);
  EXPECT_EQ(Local(), (std::vector{kRed}));
  EXPECT_EQ(Playing(), (std::vector{kRed, kYellow}));
  // The fallback is 1, so reading 0 proves that the tutorial wrote the preference.
  EXPECT_EQ(Prefs().GetInt("IsFirstTime", 1), 0);
  EXPECT_EQ(Prefs().GetInt("gamecount"), 0);
}

TEST_F(Menu, ResumingTakesTheModeAndSeatsFromTheStoredMatch) {
  // In pass and play every colour of the stored match belongs to someone on this phone.
  table.Resume(sim::Position(MatchMode::kLocal, {{kGreen, kSome}, {kBlue, kSome}}));
  GameManager& game = *GameManager::Instance();
  EXPECT_EQ(game.GameMode, MatchMode::kLocal);
  EXPECT_TRUE(game.isOptedToRejoin);
  EXPECT_EQ(Local(), (std::vector{kGreen, kBlue}));

  table.Resume(sim::Position(MatchMode::kComputer, {{kYellow, kSome}, {kRed, kSome}, {kGreen, kSome}}));
  // Against the computer the first colour of the position is the player's own, and the others are
  // the computer's. Yellow comes first here, so it alone is local.
  EXPECT_EQ(Local(), (std::vector{kYellow}));
  EXPECT_EQ(Playing(), (std::vector{kRed, kGreen, kYellow}));
}

// Its prize would find no wallet.
TEST_F(Menu, AMatchIsResumedOnlyOnceSignedIn) {
  table.WaitForMenu();
  GameManager::Instance()->SaveRejoinGameData(sim::Position(MatchMode::kComputer, {{kRed, kSome}, {kYellow, kSome}}));
  // Writes the match out before the app is killed; the next start can find only what was stored.
  Prefs().Flush();
  phone.Kill();
  // Down before the start, so the menu offers the match while nobody is signed in.
  phone.uplink.up = false;
  phone.Start();
  table.WaitForMenu();
  phone.Tap("Resume");
  simulator.Wait(1);
  EXPECT_TRUE(phone.Sees("Please sign in to play."));
  EXPECT_EQ(Scenes().current().name, kMenuScene.name);
  phone.uplink.up = true;
  phone.Tap("LoginPage/Card/SignIn");
  simulator.WaitUntil("signing in", [] { return MultiplayerManager::isSignIn(); });
  simulator.Wait(1);
  // The refusal has not used up the stored match, so it can be resumed after signing in.
  phone.Tap("Resume");
  simulator.WaitUntil("the match", [] { return Scenes().current().name == kMatchScene.name; });
}

TEST_F(Menu, DecliningToResumeForgetsTheStoredMatch) {
  table.WaitForMenu();
  GameManager::Instance()->SaveRejoinGameData(sim::Position(MatchMode::kComputer, {{kRed, kSome}, {kYellow, kSome}}));
  Prefs().Flush();
  phone.Kill();
  phone.Start();
  table.WaitForMenu();
  // The words come from the stored match: its two colours give the 2 and its mode gives the
  // computer.
  EXPECT_TRUE(phone.Sees("Your 2-player match against the computer, as Viking, is waiting for you."));
  phone.Tap("New Game");
  EXPECT_FALSE(GameManager::Instance()->IsRejoinGamedataAvailable());
  EXPECT_FALSE(phone.Sees("Welcome Back!"));
}

TEST_F(Menu, BackClosesTheTopPanelAndQuittingWaitsForASilentSaveOnlySoLong) {
  SignIn();
  phone.Tap("Settings");
  phone.Press(Key::kBack);
  EXPECT_FALSE(phone.Sees("Vibration"));
  // With no panel open, Back brings up the question whether to leave.
  phone.Press(Key::kBack);
  phone.Tap("Stay");
  EXPECT_FALSE(phone.Sees("Leave Kestrune?"));

  // With the link down the save before quitting gets no answer, so the app has to close by its own
  // limit.
  phone.uplink.up = false;
  phone.Press(Key::kBack);
  phone.Tap("QuitPanel/Card/Quit");
  simulator.Wait(QuitPanel::kLongestSaveWait + 0.5f);
  EXPECT_FALSE(phone.running());
}

TEST_F(Menu, TheIdleAdvertIsAskedForAfterThirteenQuietSecondsAndATouchStartsTheCountAgain) {
  SignIn();
  // A duration of 0 does not turn the advert off: it is still asked for below.
  ServerCustomData::Instance()->adsJsonConfig = RemoteObject(nlohmann::ordered_json{{"afk_duration", 0}});
  ReopenMenu();
  simulator.Wait(IdleAdvert::kWarnAt - 3);
  phone.TapAt({960, 700});
  // By now 2 * kWarnAt - 4 seconds have passed since the menu opened, but only kWarnAt - 1 since
  // the touch, so nothing may be logged. The next 1.5 seconds carry the count past kWarnAt.
  simulator.Wait(IdleAdvert::kWarnAt - 1);
  EXPECT_EQ(TimesLogged("Idle in the menu"), 0);
  simulator.Wait(1.5f);
  EXPECT_EQ(TimesLogged("Idle in the menu"), 1);
  simulator.Wait(IdleAdvert::kDefaultDuration);
  EXPECT_EQ(TimesLogged("Idle in the menu"), 1) << "once in a count";
}

TEST_F(Menu, NoIdleAdvertComesOverAnOpenLobby) {
  SignIn();
  ServerCustomData::Instance()->adsJsonConfig = RemoteObject(nlohmann::ordered_json{{"afk_duration", 0}});
  ReopenMenu();
  Scenes().Find("Lobby")->SetActive(true);  // As a room search opens it.
  // Starts the count afresh, so the whole wait below is quiet time with the lobby open.
  phone.TapAt({960, 700});
  simulator.Wait(IdleAdvert::kWarnAt + IdleAdvert::kDefaultDuration);
  EXPECT_EQ(TimesLogged("Idle in the menu"), 0);
  EXPECT_FALSE(phone.Sees("Showing ad in 2 sec..."));
}

TEST_F(Menu, AForcedUpdateCannotBeClosedAndThePartnerChannelIsNeverAsked) {
  SignIn();
  ServerCustomData& config = *ServerCustomData::Instance();
  config.isUpdateAvailable = config.isforceupdate = true;
  // The menu reads the configuration as it opens, so a change needs a new visit to show.
  ReopenMenu();
  EXPECT_TRUE(phone.CanTap("UpdatePanel/Card/Update"));
  EXPECT_FALSE(phone.CanTap("UpdatePanel/Card/Close"));
  // A forced update also keeps the modes out of reach, so there is no way round the panel.
  EXPECT_FALSE(phone.CanTap("Modes/Computer"));

  config.isforceupdate = false;
  ReopenMenu();
  // The update is still available, but with the force taken off the panel can be closed.
  phone.Tap("UpdatePanel/Card/Close");
  EXPECT_TRUE(phone.CanTap("Modes/Computer"));

  config.activeChannel = ServerCustomData::Channel::Dornel;
  ReopenMenu();
  // The update is still flagged as available, yet on this channel no panel comes up and the modes
  // can be tapped at once.
  EXPECT_TRUE(phone.CanTap("Modes/Computer"));
}

}  // namespace
}  // namespace kestrune
