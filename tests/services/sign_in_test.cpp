/*
 * Follows a client from before sign-in to after sign-out and checks what the game is told on the
 * way. Tests drive the connection by calling the captured proxies, then run a frame so that queued
 * news reaches the mocks. Invitations, calls the platform refuses, unknown codes and avatar
 * downloads are checked through the same scripted SDK.
 */
#include "support/scripted_sdk_test.h"

namespace kestrune {
namespace {

using testing::_;

class ClientSignIn : public ScriptedSdkTest {
 protected:
  // A lookup of an absent key throws, so the client has to ask containsKey before it reads an
  // optional extra.
  static Value Bundle(const Getters& extras) {
    const auto get = [extras](const std::string& key) { return extras.at(key); };
    const auto bundle = Record({});
    bundle->On("containsKey", [extras](const std::string& key) { return extras.contains(key); });
    bundle->On("getString", get).On("getParcelable", get);
    return bundle;
  }

  // The codes are passed through untouched, so a test can use values the client has no name for. A
  // null player stands for an inviter without a player record.
  static Value InvitationRecord(int type, int inviter_status, const Value& player) {
    const Value inviter = Record({{"getDisplayName", "Ada"},
                                  {"getParticipantId", "r_7"},
                                  {"getCreatedTimestamp", 5},
                                  {"isConnectedToRoom", true},
                                  {"getStatus", inviter_status},
                                  {"getPlayer", player}});
    return Record(
        {{"getInvitationId", "i1"}, {"getInvitationType", type}, {"getInviter", inviter}, {"getVariant", 20}});
  }
};

TEST_F(ClientSignIn, UserQueriesHaveFixedAnswersUntilConnectedAndAfterSigningOut) {
  Service("Players").On("getCurrentPlayer", [](const Value&) { return PlayerRecord("7", {{"getEmailid", "a@b.c"}}); });
  // Reads all four queries together: id, name, picture and mail. Signed out they give "0", an
  // empty name, no picture and an empty mail.
  const auto answers = [] {
    return fmt::format("{}|{}|{}|{}", platform().GetUserId(), platform().GetUserDisplayName(),
                       platform().GetUserImageUrl().value_or("none"), platform().localUser().Email());
  };
  EXPECT_EQ(answers(), "0||none|");
  EXPECT_EQ(platform().localUser().userName(), "localUser");
  SignIn();
  EXPECT_EQ(answers(), "7|Name 7|http://face/7|a@b.c");
  EXPECT_EQ(platform().localUser().userName(), "Name 7");

  testing::MockFunction<void(bool, const std::string&)> signed_out;
  platform().SignOut(signed_out.AsStdFunction());
  EXPECT_CALL(signed_out, Call(false, "Sign out failed!"));
  // A failed sign-out is reported but keeps the session. The callback stays in place, so the later
  // success reaches it without a second SignOut().
  connection.Call("onSignedOut", false);
  EXPECT_TRUE(platform().IsAuthenticated());
  EXPECT_CALL(signed_out, Call(true, ""));
  connection.Call("onSignedOut", true);
  RunFrames();
  EXPECT_EQ(answers(), "0||none|");
}

TEST_F(ClientSignIn, ConnectionNewsReachesTheGameInOrderInTheNextFrame) {
  // All events are fired before the expectations are set. This works only because the news is
  // queued until RunFrames(); a direct call would reach the mock too early.
  platform().Authenticate(login);
  connection.Call("onHandleCustomUI", nullptr);
  connection.Call("onConnected", Bundle({{"serdown_from", "1:00"}, {"serdown_to", "2:00"}}));
  // No expectation below matches this event: a suspension is not passed on to the game.
  connection.Call("onConnectionSuspended", 1);
  connection.Call("onServiceDown", "3:00", "4:00");
  connection.Call("onAPiObsolete");
  connection.Call("onProfiledeleted");
  connection.Call("onConnectionFailed", nullptr);

  const testing::InSequence in_order;
  EXPECT_CALL(login, onHandleCustomUI());
  // The two times are read from the serdown_from and serdown_to extras of the connection bundle.
  EXPECT_CALL(login, onQuorvaneConnected("1:00", "2:00"));
  EXPECT_CALL(login, onQuorvaneServiceDown("3:00", "4:00"));
  EXPECT_CALL(login, onQuorvaneAPiObsolete());
  EXPECT_CALL(login, onProfiledeleted());
  EXPECT_CALL(login, onConnectionFailed());
  RunFrames();
  EXPECT_TRUE(platform().IsAuthenticated()) << "only signing out ends the session";
}

TEST_F(ClientSignIn, TheFirstConfigurationsDelegateGetsTheInvitations) {
  using Builder = GameServicesClientConfiguration::Builder;
  testing::MockFunction<void(const Invitation&, bool)> first, second;
  GameServicesPlatform::InitializeInstance(Builder().WithInvitationDelegate(first.AsStdFunction()).Build());
  // The second call must leave the existing instance and its delegate alone.
  GameServicesPlatform::InitializeInstance(Builder().WithInvitationDelegate(second.AsStdFunction()).Build());
  EXPECT_CALL(second, Call).Times(0);

  // The flag is true for an invitation that came with the sign-in and false for one that arrives
  // during the session.
  EXPECT_CALL(first, Call(_, true));
  SignIn(Bundle({{"invitation", InvitationRecord(0, 2, {})}}));
  EXPECT_CALL(first, Call(_, false));
  invitation_listener.Call("onInvitationReceived", InvitationRecord(0, 2, {}));
  RunFrames();
}

TEST_F(ClientSignIn, AnInvitationThatComesBeforeAnyDelegateIsHeldUnlessItIsWithdrawn) {
  for (const bool withdrawn : {false, true}) {
    // A client of its own for each pass, so an invitation held in one cannot show up in the next.
    AndroidClient client({.mInvitationDelegate = nullptr});
    client.Authenticate(login);
    connection.Call("onConnected", Bundle({{"invitation", InvitationRecord(0, 2, {})}}));
    // Only the matching id withdraws the invitation; "another" leaves it waiting for the delegate.
    client.ClearInvitationIfFromNotification(withdrawn ? "i1" : "another");

    testing::MockFunction<void(const Invitation&, bool)> delegate;
    EXPECT_CALL(delegate, Call(_, true)).Times(withdrawn ? 0 : 1);
    client.RegisterInvitationDelegate(delegate.AsStdFunction());
    RunFrames();
  }
}

TEST_F(ClientSignIn, AGuardedCallIsRefusedWhileSignedOut) {
  const AndroidClient client({});
  std::optional<bool> answer;
  client.CallClientApi(
      "test", [] { ADD_FAILURE(); }, [&](bool made) { answer = made; });
  // The refusal is not given inside the call but in the next frame, so a caller can rely on its
  // callback running later.
  EXPECT_EQ(answer, std::nullopt);
  RunFrames();
  EXPECT_EQ(answer, false);
}

TEST_F(ClientSignIn, WhatThePlatformDoesNotOfferIsRefusedAndNotLeftWaiting) {
  testing::MockFunction<void(const std::optional<std::string>&)> token;
  testing::MockFunction<void(const std::vector<Player>&)> users;
  testing::MockFunction<void(const std::vector<ChallengeInfo>&)> challenges;
  testing::MockFunction<void(bool)> done;
  // Each count is the number of uses in ask() times two, once signed out and once signed in: done
  // is used four times, hence 8.
  EXPECT_CALL(token, Call(testing::Eq(std::nullopt))).Times(4);
  EXPECT_CALL(users, Call(testing::IsEmpty())).Times(2);
  EXPECT_CALL(challenges, Call(testing::IsEmpty())).Times(2);
  EXPECT_CALL(done, Call(false)).Times(8);
  const auto ask = [&] {
    platform().Metadata().GetIdToken(token.AsStdFunction());
    platform().Metadata().GetServerAuthCode(token.AsStdFunction());
    platform().Community().LoadUsers({"7"}, users.AsStdFunction());
    platform().Achievements().SetStepsAtLeast("a", 2, done.AsStdFunction());
    platform().Challenges().challengePlayer("7", done.AsStdFunction());
    platform().Challenges().acceptChallenge("c", done.AsStdFunction());
    platform().Challenges().declineChallenge("c", done.AsStdFunction());
    platform().Challenges().GetAllChallenges(challenges.AsStdFunction());
  };
  ask();
  SignIn();
  // No frame follows, so these refusals have to arrive before the calls return.
  ask();
}

TEST_F(ClientSignIn, CodesThatTheClientDoesNotKnowBecomeUnknown) {
  const auto text = [](const Value& invitation) { return JavaUtil::ConvertInvitation(invitation).ToString(); };
  EXPECT_EQ(text(InvitationRecord(1, 6, PlayerRecord("7"))),
            "[Invitation: InvitationType=TurnBased, InvitationId=i1, Inviter=[Participant: 'Ada' (id r_7), "
            "status=Unresponsive, player=[Player: 'Name 7' (id 7)], connected=True], Variant=20]");
  // One code below the known range and one above it. Both must become Unknown rather than throw or
  // be cast to an enumerator that does not exist.
  for (const int code : {-1, 9}) {
    EXPECT_THAT(text(InvitationRecord(code, code, {})),
                testing::ContainsRegex("InvitationType=Unknown.*status=Unknown, player=NULL"));
  }
}

TEST_F(ClientSignIn, AnAvatarIsDownloadedOncePerAddress) {
  std::vector<std::string> fetched;
  ports.http.serve = [&](const HttpRequest& request) {
    fetched.push_back(request.url);
    return request.url.ends_with("gone") ? HttpResponse{404, "", "Not found"} : HttpResponse{200, "picture"};
  };
  SignIn();
  Player player("Ada", "7", "http://face/1");
  // The first call starts the download, the frames let it finish and the second call reads the
  // outcome.
  const auto image = [&] {
    player.image();
    RunFrames(3);
    return player.image().value();
  };
  EXPECT_TRUE(image());
  // The name changes but the address does not, so the picture is reused. Six calls to image() thus
  // lead to only two requests.
  player.ResetIdentity("Bea", "7", "http://face/1");
  EXPECT_TRUE(image());
  player.ResetIdentity("Bea", "7", "http://face/gone");
  // A 404 leaves no picture, and asking again does not repeat the request.
  EXPECT_FALSE(image());
  EXPECT_THAT(fetched, testing::ElementsAre("http://face/1", "http://face/gone"));
}

}  // namespace
}  // namespace kestrune
