/*
 * Checks the sign-in from the first run to later ones: what it stores and reports, what ends it,
 * and what a failure leaves behind. The tests read the manager's state, the stored preferences and
 * the phone's log, which Restart clears so that it covers one run. Two further groups follow the
 * room's link and the entry fee, which is fetched at the start and asked for again at the sign-in
 * if it has not come. Events are subscribed to before the step that raises them.
 */
#include "engine/preferences.h"
#include "engine/time.h"
#include "game/online/entry_fee.h"
#include "game/online/match_messages.h"
#include "game/online/online_test.h"
#include "game/online/room_membership.h"
#include "game/online/rooms.h"
#include "game/scene_names.h"
#include "sdk/link.h"

namespace kestrune {
namespace {

using testing::ElementsAre;

using SignInTest = OnlineTest;

// What the signed-in sequence reports, in the order it reports it.
std::vector<std::string> SignInReports(const std::vector<std::string>& lines) {
  std::vector<std::string> reports;
  for (const std::string& line : lines) {
    // These are parts of lines, so "LoginAttempt" also finds "LoginAttempt_FTU". The log's own
    // order is kept, which is what the comparisons rest on.
    for (const char* kind :
         {"Design event Login", "LoginAttempt", "Lead report", "App event Game_Open", "signed in ("}) {
      if (line.find(kind) != std::string::npos) reports.push_back(line);
    }
  }
  return reports;
}

TEST_F(SignInTest, RunsItsSequenceInOrderAndReportsOnceARun) {
  struct Seen {
    bool signed_in;
    std::string id, name, stored_name;
  };
  // Each entry is a snapshot taken inside the event, so it shows what was already in place when
  // listeners were called, not what was set afterwards.
  std::vector<Seen> seen;
  const Subscription watching = MultiplayerManager::onLogInSuccess.Subscribe([&] {
    seen.push_back(
        {MultiplayerManager::isSignIn(), Online().myplayerid, Online().homeUserName, Prefs().GetString("fname")});
  });
  // Until the sign-in, a placeholder stands where the player's id will be.
  EXPECT_EQ(Online().myplayerid, "unregistereduser");
  WaitForSignIn();
  simulator.Wait(1);

  const std::string id = Platform().GetUserId();
  const std::string name = Platform().GetUserDisplayName();
  // Checked first, because comparing the ids below would prove little if the platform still gave a
  // placeholder.
  ASSERT_THAT(id, testing::Not(testing::AnyOf("0", "unregistereduser")));
  ASSERT_EQ(seen.size(), 1);
  EXPECT_TRUE(seen[0].signed_in);
  EXPECT_EQ(std::tie(seen[0].id, seen[0].name, seen[0].stored_name), std::tie(id, name, name));
  EXPECT_TRUE(MultiplayerManager::isWalletInit());
  EXPECT_TRUE(Online().netStatus);
  const std::vector<std::string> first_run = {
      "Design event Login_Success_FTU",
      "App event LoginAttempt_FTU (status=success)",
      "Lead report Signed User|Home Page|App open|0|" + id + "|",
      "Lead report Game Open||||" + id + "|",
      "App event Game_Open ()",
      "Attribution event signed in (channel=tavimor)",
  };
  EXPECT_EQ(SignInReports(Logged("")), first_run);

  // Signing in again while signed in refreshes everything but the reports, and asks the platform nothing.
  Online().room().Kick();
  Online().Authenticate();
  simulator.Wait(1);
  // The event fires again for the refresh, while the reports stay as they were after the first.
  EXPECT_EQ(seen.size(), 2);
  EXPECT_FALSE(Online().kickedfromroom);
  EXPECT_EQ(SignInReports(Logged("")), first_run);
  EXPECT_THAT(Logged("Orsolt Authentication called"), testing::SizeIs(1));

  // The next run is no longer the first, and reports again, once.
  Restart();
  WaitForSignIn();
  simulator.Wait(1);
  // The log was cleared by the restart, so this is the second run alone. Its login events have
  // lost the _FTU ending that the first run's carried.
  EXPECT_THAT(
      SignInReports(Logged("")),
      ElementsAre("Design event Login_Success", "App event LoginAttempt (status=success)",
                  "Lead report Signed User|Home Page|App open|0|" + id + "|", "Lead report Game Open||||" + id + "|",
                  "App event Game_Open ()", "Attribution event signed in (channel=tavimor)"));
}

TEST_F(SignInTest, ASignOutOrADeletedProfileEndsItButKeepsWhoWasSignedIn) {
  WaitForSignIn();
  const std::string id = Online().myplayerid;
  int logged_out = 0;
  Subscription watching = MultiplayerManager::onLogOutEvent.Subscribe([&] { ++logged_out; });

  sdk::TheLink().SignOut();
  simulator.WaitUntil("the sign-out", [] { return !MultiplayerManager::isSignIn(); });
  EXPECT_EQ(logged_out, 1);
  // The fallback of -1 tells a stored 0 from a value that was never written.
  EXPECT_EQ(Prefs().GetInt("isLogin", -1), 0);
  EXPECT_EQ(Online().myplayerid, id);

  // Signing in again uses the platform as the first sign-in of the run set it up.
  Online().Authenticate();
  WaitForSignIn();
  EXPECT_THAT(Logged("already initialized"), testing::IsEmpty());
  // The platform's own call, as when the player deletes the profile on its screens. Nobody need listen.
  watching.Cancel();
  Platform().GetLoginCallBackInstance().Call("onProfiledeleted");
  simulator.WaitUntil("the deletion", [] { return !MultiplayerManager::isSignIn(); });
  EXPECT_EQ(logged_out, 1);
}

TEST_F(SignInTest, AFailedSignInIsReportedAndLeavesTheGameRunning) {
  WaitForSignIn();
  // Stops the game's time, so that the scale of 1 expected below shows that the failure handler
  // set it running again.
  Time::SetScale(0);
  Platform().GetLoginCallBackInstance().Call("onConnectionFailed", bridge::Value());
  simulator.Wait(0.1f);
  EXPECT_THAT(Logged("Login_Failed"), ElementsAre("Design event Login_Failed_FTU"));
  EXPECT_THAT(Logged("LoginAttempt_FTU (status=failed)"), testing::SizeIs(1));
  EXPECT_EQ(Time::Scale(), 1);
  // The failure arrives while the player is signed in, and does not undo that.
  EXPECT_TRUE(MultiplayerManager::isSignIn());
}

TEST_F(SignInTest, ALaterCopyOfTheManagerLeavesTheFirstAlone) {
  Restart();  // With the log at the debug level from the start.
  WaitForSignIn();
  const MultiplayerManager* first = &Online();
  // Marks the first manager with a fee of 7, which a fresh copy would not have.
  Online().entry_fee().ChangeFee(7);
  // Goes through the loading scene again, as at the start of a run, which brings up a second
  // manager.
  Scenes().Load(kLoadingScene.build_index);
  simulator.WaitUntil("the menu again", [] { return Scenes().current().name == kMenuScene.name; });
  // The address is compared as well as the fee, so a copy that took over the first one's values
  // would still be noticed.
  EXPECT_EQ(&Online(), first);
  EXPECT_EQ(Online().entryfee, 7);
  EXPECT_TRUE(MultiplayerManager::isSignIn());
  EXPECT_THAT(Logged("Ad not shown for key 'onloadingover'"), testing::SizeIs(1));
}

TEST_F(SignInTest, TheMatchScreenHearsWhenTheRoomsLinkDropsAndIsBack) {
  WaitForSignIn();
  std::vector<std::pair<bool, std::string>> alerts;
  const Subscription watching = MultiplayerManager::updateOnInternetLost.Subscribe(
      [&](bool status, const std::string& message) { alerts.emplace_back(status, message); });
  // Builds its own message handler and room watcher around the live manager, so the link's events
  // can be raised by direct calls with no network cut.
  MatchMessages messages(Online(), Online().room());
  Rooms watch(Online(), messages, Online().room());
  ConnectionUpdateListener& listener = watch;
  listener.onConnectionLostRetrying();
  EXPECT_FALSE(Online().netStatus);
  listener.onReConnected();
  EXPECT_TRUE(Online().netStatus);
  EXPECT_THAT(alerts, ElementsAre(std::pair(false, "Bad Network!\nReconnecting..."),
                                  std::pair(true, "Internet Connected!\nUpdating Game...")));
}

class SignInAndEntryFee : public OnlineTest {
 protected:
  // The server's fee of 250 differs from the 100 that the game starts with, so the tests can tell
  // whether the answer arrived.
  SignInAndEntryFee() : OnlineTest({.entry_fee = 250, .guests = true}) {}
};

TEST_F(SignInAndEntryFee, ASignInAsksForTheFeeAgainOnlyWhileItHasNotCome) {
  int asked = 0;
  bool failing = true;
  // The old handler is copied into the lambda before it is replaced, so other requests, and this
  // one once it stops failing, still reach the server. The counter and the switch are captured by
  // reference, since the test reads and changes them between steps.
  phone.ports.http.serve = [&, served = phone.ports.http.serve](const HttpRequest& request) {
    if (!request.url.ends_with("/api/addData.php")) return served(request);
    ++asked;
    return failing ? HttpResponse{.error = "no network"} : served(request);
  };
  Restart();
  simulator.Wait(1);
  // Two requests go out before the sign-in, and both fail, so the fee stays at 100 and is not
  // marked as loaded.
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(std::pair(Online().entryfee, Online().isServerValuesLoaded), std::pair(100, false));

  failing = false;
  WaitForSignIn();
  simulator.Wait(1);
  // The sign-in adds the third request, which succeeds and brings 250.
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(std::pair(Online().entryfee, Online().isServerValuesLoaded), std::pair(250, true));

  Restart();
  WaitForSignIn();
  simulator.Wait(1);
  // The next run makes two requests, 3 + 2 = 5. The fee has come by the time of the sign-in, which
  // therefore adds none.
  EXPECT_EQ(asked, 5);
  EXPECT_EQ(Online().entryfee, 250);
}

}  // namespace
}  // namespace kestrune
