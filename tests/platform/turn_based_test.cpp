/*
 * Plays turn-based matches between simulated phones and one server, from automatching and
 * invitations to results, rematches and refusals. Most steps go through the client's own
 * interface: a helper starts an operation on a given phone, runs the simulation until the callback
 * is told, and hands back what it was told, with thinner helpers on top for the usual callback
 * shapes. Other steps send raw requests, to reach what the interface does not offer or to look at
 * the server's answer itself. Ann and Bob are signed in before each test begins, and further
 * players join where a test needs them.
 */
#include "services/game_services_platform.h"
#include "support/platform_test.h"
#include "wire/turns.h"

namespace kestrune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Client = ITurnBasedMultiplayerClient;
using Match = TurnBasedMatch;
using Turn = Match::MatchTurnStatus;
using State = Match::MatchStatus;
using wire::Status;

class TurnBased : public PlatformTest {
 protected:
  // Call this only from within a phone's Inside, as is done throughout: it names no phone, and
  // Inside is what decides whose client is meant.
  static Client& client() { return GameServicesPlatform::Instance().TurnBased(); }

  // Also signs a phone in again after a sign-out, because the same name leads to the same phone.
  sim::Phone& SignedIn(const std::string& name) {
    sim::Phone& phone = simulator.phone(name);
    phone.Inside([] { GameServicesPlatform::Instance().Authenticate([](bool, const std::string&) {}); });
    simulator.Wait(0.5);
    return phone;
  }

  // Calls an operation that takes its callback last, and returns what that is told.
  template <class... Told, class Operation, class... Args>
  std::tuple<Told...> Await(sim::Phone& phone, Operation operation, const Args&... args) {
    // The callback writes here by reference, so this function must not return before it has been
    // called. The wait below sees to that, and also turns a callback that never comes into a
    // failure.
    std::optional<std::tuple<Told...>> told;
    // Through std::invoke the operation may be a pointer to a member of the client or a lambda
    // that takes the client first.
    phone.Inside(
        [&] { std::invoke(operation, client(), args..., [&](const Told&... given) { told.emplace(given...); }); });
    simulator.WaitUntil("the callback", [&] { return told.has_value(); });
    return *told;
  }
  template <class Operation, class... Args>
  bool Did(sim::Phone& phone, Operation operation, const Args&... args) {
    return std::get<0>(Await<bool>(phone, operation, args...));
  }
  // An empty result means that the operation was refused; the check holds the client to reporting
  // success exactly when it hands over a match.
  template <class Operation, class... Args>
  std::optional<Match> Got(sim::Phone& phone, Operation operation, const Args&... args) {
    const auto [success, match] = Await<bool, std::optional<Match>>(phone, operation, args...);
    EXPECT_EQ(success, match.has_value());
    return match;
  }

  // The least and the most opponents are the same, which fixes the size: one opponent makes a
  // match for two. A refusal throws here instead of returning an empty match.
  Match Quick(sim::Phone& phone, int opponents = 1, std::uint64_t mask = 0) {
    return Got(phone,
               [=](Client& turns, Client::MatchCallback callback) {
                 turns.CreateQuickMatch(opponents, opponents, 0, mask, std::move(callback));
               })
        .value();
  }
  std::vector<Match> Matches(sim::Phone& phone) {
    return std::get<0>(Await<std::vector<Match>>(phone, &Client::GetAllMatches));
  }
  // With no match at all this throws; with several it records a failure and goes on with the
  // first.
  Match Only(sim::Phone& phone) {
    const std::vector<Match> matches = Matches(phone);
    EXPECT_EQ(matches.size(), 1);
    return matches.at(0);
  }

  // Leaves no seat to automatching, so the invitees and the host are all the players there are,
  // and an empty list asks for a match with nobody else in it.
  static wire::Json Inviting(const std::vector<std::string>& users) {
    return {{"invitees", users}, {"variant", 7}, {"least", 0}, {"most", 0}, {"mask", 0}};
  }
  // Returns the id of the match, and so of its invitations.
  std::string Invite(sim::Phone& host, const std::vector<std::string>& users) {
    return Ask(host, "turn.create", Inviting(users)).body.at("match").at("id");
  }

  // Waits for each button to become tappable, as a screen may still be opening or loading its
  // rows, and at the end gives the last tap time to take effect.
  void TapThrough(sim::Phone& phone, const std::vector<std::string>& buttons) {
    for (const std::string& button : buttons) {
      simulator.WaitUntil(button, [&] { return phone.CanTap(button); });
      phone.Tap(button);
    }
    simulator.Wait(1);
  }
  // On Ann's phone.
  std::pair<UIStatus, std::optional<Match>> PickOpponents(const std::vector<std::string>& buttons, int most = 1) {
    std::optional<std::pair<UIStatus, std::optional<Match>>> told;
    const auto callback = [&](UIStatus status, const std::optional<Match>& match) { told.emplace(status, match); };
    ann.Inside([&] { client().CreateWithInvitationScreen(1, most, 9, callback); });
    TapThrough(ann, buttons);
    // Throws if the screen has not reported by now. The callback refers to a local variable, so it
    // has to have run before this returns.
    return told.value();
  }

  // A seat's id is the match's id and the user's, joined by an underscore: user 2 in match 5 sits
  // at "5_2". Tests can thus name a seat without looking through the participants.
  static std::string SeatOf(sim::Phone& phone, const Match& match) { return match.MatchId() + "_" + UserId(phone); }

  // Signed in while the fixture is built, which works because the simulator belongs to the base
  // class and exists by then.
  sim::Phone &ann = SignedIn("ann"), &bob = SignedIn("bob");
};

TEST_F(TurnBased, AQuickMatchIsPlayedToItsEndAndPlayedAgain) {
  const Match match = Quick(ann);
  EXPECT_EQ(match.TurnStatus(), Turn::MyTurn);
  EXPECT_EQ(match.Data(), std::nullopt);
  EXPECT_EQ(match.AvailableAutomatchSlots(), 1);
  // Naming no next participant passes the turn to the seat that is still open, and only then does
  // the match wait for automatching.
  EXPECT_TRUE(Did(ann, &Client::TakeTurn, match, Bytes{1}, std::nullopt));
  EXPECT_EQ(Only(ann).Status(), State::AutoMatching);

  // The waiting match has to outlast the server's restart, and the pause lets the phones connect
  // again.
  simulator.network().RestartServer();
  simulator.Wait(5);
  const Match joined = Quick(bob);
  EXPECT_EQ(joined.MatchId(), match.MatchId());
  EXPECT_EQ(joined.Data(), Bytes{1});
  EXPECT_GT(joined.Version(), match.Version());
  EXPECT_EQ(joined.PendingParticipant().value().Player().value().id(), UserId(bob));
  EXPECT_EQ(joined.SelfParticipantId(), SeatOf(bob, match));
  // Ann's first copy of the match serves for both phones from here on. Its version is behind by
  // now, and the turns are accepted all the same.
  EXPECT_TRUE(Did(bob, &Client::TakeTurn, match, Bytes{1, 2}, SeatOf(ann, match)));
  EXPECT_EQ(Only(bob).TurnStatus(), Turn::TheirTurn);

  MatchOutcome outcome;
  outcome.SetParticipantResult(SeatOf(ann, match), MatchOutcome::ParticipantResult::Win, 1);
  outcome.SetParticipantResult(SeatOf(bob, match), MatchOutcome::ParticipantResult::Loss);
  EXPECT_TRUE(Did(ann, &Client::Finish, match, Bytes{3}, outcome));
  // Read from the server's raw answer as result and placing for each seat: Ann's win is 0 with
  // placing 1, Bob's loss is 1 with placing 0, since none was given for him.
  wire::Json seats = Ask(bob, "turn.matches").body["matches"][0]["participants"];
  EXPECT_THAT((std::vector<int>{seats[0]["result"], seats[0]["placing"], seats[1]["result"], seats[1]["placing"]}),
              ElementsAre(0, 1, 1, 0));
  EXPECT_EQ(Only(bob).Status(), State::Complete);
  // A finished match still counts as Bob's turn until he acknowledges the result.
  EXPECT_EQ(Only(bob).TurnStatus(), Turn::MyTurn);
  EXPECT_TRUE(Did(bob, &Client::AcknowledgeFinished, match));
  EXPECT_EQ(Only(bob).TurnStatus(), Turn::Complete);
  EXPECT_TRUE(Only(bob).CanRematch());

  const Match again = Got(bob, &Client::Rematch, match).value();
  // A match gives rise to one rematch only. Ann's own request is refused because Bob's came first,
  // and she enters his as an invited player; the first turn is his.
  EXPECT_EQ(Got(ann, &Client::Rematch, match), std::nullopt);
  EXPECT_EQ(Got(ann, &Client::AcceptInvitation, again.MatchId()).value().TurnStatus(), Turn::TheirTurn);
}

TEST_F(TurnBased, AutoMatchingKeepsApartThoseWhoDoNotSuit) {
  const Match waiting = Quick(ann, 1, 0b01);
  // Bob's mask is 0 and shares no bit with Ann's, so the missing first turn is all that keeps him
  // out. The matches made instead, here and below, never have a turn taken, so they do not open to
  // automatching and cannot be joined by a later call.
  EXPECT_NE(Quick(bob).MatchId(), waiting.MatchId()) << "before the first turn";
  ASSERT_TRUE(Did(ann, &Client::TakeTurn, waiting, Bytes{}, std::nullopt));
  EXPECT_NE(Quick(ann).MatchId(), waiting.MatchId()) << "the same player";
  EXPECT_NE(Quick(bob, 2).MatchId(), waiting.MatchId()) << "another size";
  // Masks that share a bit keep players apart: 0b11 and 0b01 have the lowest in common, while 0b10
  // and 0b01 have none, so the last call joins.
  EXPECT_NE(Quick(bob, 1, 0b11).MatchId(), waiting.MatchId()) << "a shared bit";
  EXPECT_EQ(Quick(bob, 1, 0b10).MatchId(), waiting.MatchId());
}

TEST_F(TurnBased, MatchesAreListedByWhatTheyWaitFor) {
  const Match over = Quick(ann), theirs = Quick(ann), mine = Quick(ann);
  ASSERT_TRUE(Did(ann, &Client::Cancel, over));
  ASSERT_TRUE(Did(ann, &Client::TakeTurn, theirs, Bytes{}, std::nullopt));
  const std::string invited = Invite(bob, {UserId(ann)});

  std::vector<std::string> ids;
  for (const Match& match : Matches(ann)) ids.push_back(match.MatchId());
  // The invitation comes first, then the match where it is Ann's turn, then the one where she
  // waits, and the cancelled one last.
  EXPECT_THAT(ids, ElementsAre(invited, mine.MatchId(), theirs.MatchId(), over.MatchId()));
}

TEST_F(TurnBased, AMatchGoesOnWhileTwoAreLeft) {
  sim::Phone &cat = SignedIn("cat"), &dan = SignedIn("dan");
  const std::string id = Invite(ann, {UserId(bob), UserId(cat), UserId(dan)});
  const Match match = Got(bob, &Client::AcceptInvitation, id).value();
  ASSERT_TRUE(Got(cat, &Client::AcceptInvitation, id));

  // Dan may be given the turn although he has not accepted yet. When he declines, it has to move
  // on, or the match would wait for someone who is gone; here it comes back to Ann.
  ASSERT_TRUE(Did(ann, &Client::TakeTurn, match, Bytes{}, SeatOf(dan, match)));
  dan.Inside([&] { client().DeclineInvitation(id); });
  EXPECT_THAT(Matches(dan), IsEmpty());
  EXPECT_EQ(Only(ann).TurnStatus(), Turn::MyTurn);

  // Whoever holds the turn cannot simply leave but must name a successor, and Dan no longer
  // qualifies as one.
  EXPECT_FALSE(Did(ann, &Client::Leave, match));
  EXPECT_FALSE(Did(ann, &Client::LeaveDuringTurn, match, SeatOf(dan, match)));
  EXPECT_TRUE(Did(ann, &Client::LeaveDuringTurn, match, SeatOf(bob, match)));
  EXPECT_EQ(Only(bob).TurnStatus(), Turn::MyTurn);
  // Ann and Dan are out already, so Cat's leaving puts Bob alone in the match, and that cancels
  // it.
  EXPECT_TRUE(Did(cat, &Client::Leave, match));
  EXPECT_EQ(Only(bob).Status(), State::Cancelled);
}

// Some of the server's statuses are, as numbers, ones that this client takes for success.
TEST_F(TurnBased, ARefusedTurnFailsAndChangesNothing) {
  const Match match = Got(bob, &Client::AcceptInvitation, Invite(ann, {UserId(bob)})).value();
  const std::size_t most = ann.Inside([] { return client().GetMaxMatchDataSize(); });
  // The first three are Bob's attempts while it is Ann's turn. The next three are Ann's, each with
  // one flaw: a byte too many, a next player who does not exist, and no next player where no seat
  // is open to automatching.
  EXPECT_FALSE(Did(bob, &Client::TakeTurn, match, Bytes{1}, SeatOf(ann, match)));
  EXPECT_FALSE(Did(bob, &Client::Finish, match, Bytes{1}, std::nullopt));
  EXPECT_FALSE(Did(bob, &Client::AcknowledgeFinished, match));
  EXPECT_FALSE(Did(ann, &Client::TakeTurn, match, Bytes(most + 1), SeatOf(bob, match)));
  EXPECT_FALSE(Did(ann, &Client::TakeTurn, match, Bytes{1}, "nobody"));
  EXPECT_FALSE(Did(ann, &Client::TakeTurn, match, Bytes{1}, std::nullopt));
  EXPECT_EQ(Only(bob).ToString(), match.ToString());
  // Data of exactly the greatest size still passes, so the limit itself is allowed.
  EXPECT_TRUE(Did(ann, &Client::TakeTurn, match, Bytes(most), SeatOf(bob, match)));
}

TEST_F(TurnBased, AStrangerCanNeitherSeeNorChangeAMatch) {
  const Match match = Quick(ann);
  for (const char* op :
       {"accept", "decline", "take", "finish", "acknowledge", "leave", "leave_in_turn", "cancel", "rematch"}) {
    // One body serves all the operations, so it carries the fields that some need and others do
    // not. The answer must be that there is no such match, not that a field is missing.
    const wire::Json body{{"match", match.MatchId()}, {"user", UserId(ann)}, {"data", ""}};
    EXPECT_EQ(Ask(bob, std::string("turn.") + op, body).status, Status::kNotFound) << op;
  }
  EXPECT_THAT(Matches(bob), IsEmpty());
  EXPECT_EQ(Only(ann).ToString(), match.ToString());
}

TEST_F(TurnBased, OnlySoundMatchesAreMadeAndNotTooMany) {
  EXPECT_EQ(Ask(ann, "turn.create", Inviting({})).status, Status::kBadRequest);
  EXPECT_EQ(Ask(ann, "turn.create", Inviting({UserId(ann)})).status, Status::kBadRequest);
  EXPECT_EQ(Ask(ann, "turn.create", Inviting({UserId(bob), UserId(bob)})).status, Status::kBadRequest);
  EXPECT_EQ(Ask(ann, "turn.create", Inviting({"999"})).status, Status::kNotFound);
  Status status = Status::kOk;
  // Stops at the first refusal, which must come by the thirtieth match at the latest. Another test
  // has single hosts make 20 each, so the limit may not be lower than that.
  for (int i = 0; i < 30 && status == Status::kOk; ++i)
    status = Ask(ann, "turn.create", Inviting({UserId(bob)})).status;
  EXPECT_EQ(status, Status::kTooMany);
}

TEST_F(TurnBased, TheLongestListOfFullMatchesArrives) {
  std::vector<std::string> users;
  // Starts at 1 because the host takes a seat too: the host and these users together fill a match
  // exactly.
  for (int seat = 1; seat < wire::kMostTurnSeats; ++seat) users.push_back(UserId(SignedIn(std::to_string(seat))));
  for (const char* name : {"host1", "host2", "host3"}) {
    sim::Phone& host = SignedIn(name);
    for (int match = 0; match < 20; ++match) Invite(host, users);
  }
  // Three hosts with 20 matches each, as one host may not make 60. Phone "1" is invited to them
  // all, and the whole list has to fit into one answer.
  EXPECT_EQ(Ask(simulator.phone("1"), "turn.matches").body.at("matches").size(), 60);
}

TEST_F(TurnBased, AnInvitationGoesFromOnePlayersScreenToAnothersInbox) {
  std::vector<Invitation> received;
  // Registered before Ann opens her screen, so that the invitation is caught as it arrives.
  bob.Inside([&] {
    GameServicesPlatform::Instance().RegisterInvitationDelegate(
        [&](const Invitation& invitation, bool) { received.push_back(invitation); });
  });
  const auto [status, created] = PickOpponents({"Row0/Action", "Play"});
  EXPECT_EQ(status, UIStatus::Valid);
  ASSERT_EQ(received.size(), 1);
  EXPECT_EQ(received[0].InvitationType(), Invitation::InvType::TurnBased);
  EXPECT_EQ(received[0].Variant(), 9);
  EXPECT_EQ(received[0].Inviter(), created.value().Self());
  const auto [listed] = Await<std::vector<std::optional<Invitation>>>(bob, &Client::GetAllInvitations);
  // The invitation that was pushed to Bob and the one he fetches must agree.
  EXPECT_EQ(listed.at(0).value().ToString(), received[0].ToString());

  std::optional<Match> accepted;
  // The callback is told only once Bob has picked a row in the inbox, so the tap has to follow
  // outside this call.
  bob.Inside([&] { client().AcceptFromInbox([&](bool, const std::optional<Match>& match) { accepted = match; }); });
  TapThrough(bob, {"Row0/Action"});
  EXPECT_EQ(accepted.value().MatchId(), created->MatchId());
  EXPECT_EQ(accepted->TurnStatus(), Turn::TheirTurn);
}

TEST_F(TurnBased, TheOpponentScreenReportsWhyThereIsNoMatch) {
  EXPECT_EQ(PickOpponents({"Close"}).first, UIStatus::Timeout);
  // As many opponents as a match has seats is one player too many once Ann is counted.
  EXPECT_EQ(PickOpponents({"Play"}, wire::kMostTurnSeats).first, UIStatus::InternalError);
}

TEST_F(TurnBased, ATurnFailsWhileSignedOut) {
  const Match match = Quick(ann);
  ann.Inside([] { GameServicesPlatform::Instance().SignOut({}); });
  simulator.Wait(1);
  // The callback must be told of the failure even with nobody signed in, or the helper would wait
  // in vain. The match itself is untouched, so the same turn succeeds after Ann has signed in
  // again.
  EXPECT_FALSE(Did(ann, &Client::TakeTurn, match, Bytes{}, std::nullopt));
  SignedIn("ann");
  EXPECT_TRUE(Did(ann, &Client::TakeTurn, match, Bytes{}, std::nullopt));
}

}  // namespace
}  // namespace kestrune
