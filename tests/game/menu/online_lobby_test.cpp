// The way into online rooms and the lobby, built as the menu builds them but answering to a shell and a record of
// requests of the test's own. The online manager's news is raised as the online manager raises it.
#include "game/menu/online_lobby.h"
#include "game/economy/shop_manager.h"
#include "game/marketing/ads_manager.h"
#include "game/menu/menu_manager.h"
#include "game/menu/room_requests.h"
#include "game/menu/room_search.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/room_membership.h"
#include "game/records/game_manager.h"
#include "game/records/inventory.h"
#include "game/scene_names.h"
#include "menu_pages_test.h"
#include "scenes/menu/menu_screens.h"

namespace kestrune {
namespace {

using Online = MultiplayerManager;
using testing::ElementsAre;
using testing::IsEmpty;

// Each call appends a short phrase to `sent`, in the order of the calls, and nothing ever answers.
// A test plays the server's part itself by raising the static events of `Online`. The short code
// is fixed and asking for it leaves no record, so it cannot disturb an expectation about requests.
class RecordedRequests final : public RoomRequests {
 public:
  void CreateRandomRoom() override { sent.emplace_back("random"); }
  void CreateFreindsRoom() override { sent.emplace_back("private"); }
  void JoinRoomWithShortCode(const std::string& roomcode) override { sent.push_back("join " + roomcode); }
  void LeaveRoom() override { sent.emplace_back("leave"); }
  std::string ReturnRoomShortCode() const override { return "K7Q2"; }
  void SendColorToServer(int color) override { sent.push_back(fmt::format("colour {}", color)); }
  void SendStartFriendsMatchToServer() override { sent.emplace_back("start"); }
  void ShareRoomButton() override { sent.emplace_back("share"); }

  // Hands out the list and leaves an empty one behind, so that each expectation covers just the
  // requests sent since the last `Take`. A test that skips a `Take` will find the earlier requests
  // at the front of the next one.
  std::vector<std::string> Take() { return std::exchange(sent, {}); }

  std::vector<std::string> sent;
};

// The id under which the constructor joins the room. Events that carry it concern this player's
// own seat, and every other id stands for somebody else.
constexpr const char* kMe = "room_me";

// Control goes round in a ring here: a test asks through `search`, the request lands in
// `requests`, the test raises the server's answer on `Online`, and the search either opens `lobby`
// through its hook or sends a "leave". Toasts and open panels are read back from the `shell`.
class Lobby : public MenuPagesTest {
 protected:
  Lobby() {
    // The menu's own lobby would hear the same news.
    for (const char* name : {"MenuManager", "Online", "Shop", "ShopManager"}) Scenes().root().Find(name)->Destroy();
    simulator.Step();
    view = menu::AddOnlineRooms(*canvas);
    Node& holder = canvas->AddChild("Holder");
    // `lobby` is still null here. The hook captures `this` and looks the pointer up only when it
    // runs, so it is enough that the lobby exists before the first join is raised.
    search = std::make_unique<RoomSearch>(
        holder, view.search, shell, requests,
        RoomSearch::Hooks{[this](MatchMode mode) { lobby->Prepare(mode); }, [this] { ++room_key_offers; }});
    // The lobby takes `*search`, so the search has to be made first. The members are declared in
    // the same order, hence the lobby is destroyed before the search it was given.
    lobby = std::make_unique<OnlineLobby>(holder, view.lobby, shell, requests, *search,
                                          OnlineLobby::Hooks{[this](const Node&) { ++coin_flights; }, [] {}});
    // The room has to know the player's id before any seat arrives, since the tests tell the own
    // seat from the others by that id alone.
    Online::Instance()->room().Joined(kMe);
    Inventory::SetCoins(500);
  }

  // Asked for and joined.
  void InRandomLobby() {
    // The request has to come before the event: a join that no request is waiting for opens no
    // lobby.
    search->CreateRandomMatch();
    Online::updateOnJoinRoom();
  }
  void InPrivateLobby() {
    search->PlayFriendMatch();
    Online::updateOnJoinRoom();
  }
  // `count` is the number of players the event reports, independent of `index`. Passing 2 with
  // seat 0 alone is enough to make a room that is no longer empty but for its owner.
  static void Seat(int index, const std::string& id, bool owner, int colour, int count, const char* name = "Astrid") {
    Online::onAddPlayerEvent(index, name, "", id, owner, false, 30, colour, count);
  }
  std::string Status() const { return view.lobby.countDownText->text(); }
  bool Shown(const Ref<Node>& node) const { return node->active(); }
  bool Shown(const Ref<Button>& button) const { return button->node().active(); }
  // One entry for each of `kColours`, which leaves out 0, the "no colour" value. Position and
  // colour are therefore one apart: colour 2 alone gives false, true, false, false.
  std::vector<bool> Marks() const {
    std::vector<bool> marks;
    for (const Colour colour : kColours) marks.push_back(view.lobby.colours[colour].mark->active());
    return marks;
  }
  static bool InMatch() { return Scenes().current().name == kMatchScene.name; }

  menu::OnlineRooms view;
  RecordedRequests requests;
  std::unique_ptr<RoomSearch> search;
  std::unique_ptr<OnlineLobby> lobby;
  // Raised by the search's second hook, in place of the shop's real offer.
  int room_key_offers = 0;
  int coin_flights = 0;
};

// The waits add up from the moment of the request. With the five and twenty-five seconds of the
// test's name, the checks fall at 4.8, 5.2 and 25.2 seconds, just before the back button is due,
// just after it, and just after the search gives up.
TEST_F(Lobby, TheSearchOffersItsBackButtonAfterFiveSecondsAndIsWithdrawnAfterTwentyFive) {
  search->CreateRandomMatch();
  EXPECT_THAT(requests.Take(), ElementsAre("random"));
  EXPECT_FALSE(Online::Instance()->isFriendMatch);
  Wait(RoomSearch::kBackButtonAfter - 0.2f);
  EXPECT_TRUE(Shown(view.search.matchmakingLoading));
  EXPECT_FALSE(Shown(view.search.mmLoadingBackBtn));
  Wait(0.4f);
  EXPECT_TRUE(phone.CanTap("Searching/Card/Back"));
  Wait(RoomSearch::kGiveUpAfter - RoomSearch::kBackButtonAfter);
  EXPECT_THAT(shell.toasts, ElementsAre("Server taking too long to respond..."));
  EXPECT_FALSE(Shown(view.search.matchmakingLoading));
  EXPECT_THAT(requests.Take(), ElementsAre("leave"));
  EXPECT_EQ(TimesLogged("MatchMaking_Events:CreateRoomFailed"), 1);

  Online::updateOnJoinRoom();  // Should the withdrawn request find its room after all.
  EXPECT_FALSE(lobby->open());
  // A late join is answered with another "leave", for otherwise the player would stay in a room
  // that no page shows.
  EXPECT_THAT(requests.Take(), ElementsAre("leave"));
}

TEST_F(Lobby, TheBackButtonWithdrawsTheSearchSoThatItsRoomCannotOpenLater) {
  search->CreateRandomMatch();
  Wait(RoomSearch::kBackButtonAfter + 0.2f);
  phone.Tap("Searching/Card/Back");
  EXPECT_FALSE(Shown(view.search.matchmakingLoading));
  EXPECT_THAT(requests.Take(), ElementsAre("random", "leave"));
  Online::updateOnJoinRoom();
  EXPECT_FALSE(lobby->open());
  // Waiting the whole limit again from here goes well past the deadline of the withdrawn request,
  // so a timer left running would have raised its toast by now.
  Wait(RoomSearch::kGiveUpAfter);
  EXPECT_THAT(shell.toasts, IsEmpty()) << "the time-out went with the request";
}

// The first seat starts the countdown at 29. Counted from then, the checks fall at 1.05, 29.05 and
// 30.05 seconds and read 28, 0 and "...". The extra 0.05 keeps each check clear of the tick
// itself.
TEST_F(Lobby, ARoomFoundInTimeOpensTheLobbyWithTheFeeAndTheServersCountdown) {
  search->CreateRandomMatch();
  Wait(3);
  Online::updateOnJoinRoom();
  EXPECT_TRUE(lobby->open());
  EXPECT_FALSE(Shown(view.search.matchmakingLoading));
  EXPECT_EQ(view.lobby.entryfeetxtOnline->text(), std::to_string(Online::Instance()->entryfee));
  EXPECT_FALSE(Shown(view.lobby.roomcodepanel));
  // Until a seat has arrived there is no number to show, so the label holds its waiting text.
  EXPECT_EQ(Status(), "Searching for players...[]");

  Seat(0, "room_astrid", false, 1, 1);
  EXPECT_EQ(Status(), "Searching for players 29");
  EXPECT_EQ(view.lobby.seats[0].userName->text(), "Astrid");
  Wait(1.05f);
  Seat(1, kMe, false, 3, 2);  // Each seat again: the countdown goes on as it was.
  EXPECT_EQ(Status(), "Searching for players 28");
  Wait(28);
  EXPECT_EQ(Status(), "Searching for players 0");
  Wait(1);
  EXPECT_EQ(Status(), "...");
  // By now about 33 seconds have passed since the request, more than the search's limit. The
  // silence shows that finding the room stopped the time-out.
  EXPECT_THAT(shell.toasts, IsEmpty()) << "no time-out once the room was found";
  EXPECT_THAT(requests.Take(), ElementsAre("random"));
}

TEST_F(Lobby, TheStartCountdownLocksTheLobbyAndCountsToTheMatch) {
  InRandomLobby();
  Seat(0, kMe, false, 2, 2);
  Online::updateMatchmakingStop();
  EXPECT_FALSE(view.lobby.mMCloseBtn->interactable());
  EXPECT_EQ(coin_flights, 1) << "the fee only flies: the server takes it";
  EXPECT_EQ(Status(), "Battle begins in 2");
  Wait(1.05f);
  EXPECT_EQ(Status(), "Battle begins in 1");
  // The event comes a second time in the middle of the countdown. Had it started the count afresh,
  // the label would go back to 2 instead of reaching 0 a second later.
  Online::updateMatchmakingStop();
  Wait(1);
  EXPECT_EQ(Status(), "Battle begins in 0");
  Wait(1);
  EXPECT_EQ(Status(), "Loading Game...");
}

// Ownership is read from the seat that carries the player's own id, and the start button needs
// both ownership and a second player. The test goes through the room twice, first as its owner and
// then as a guest, so anything kept from the first visit would show in the second.
TEST_F(Lobby, TheOwnerMayStartOnceAFriendIsInAndTheOthersAreToldWhoWill) {
  InPrivateLobby();
  EXPECT_TRUE(Online::Instance()->isFriendMatch);
  EXPECT_EQ(view.lobby.roomcodetext->text(), "K7Q2");
  EXPECT_EQ(view.lobby.entryfeetxtOnline->text(), "1/1");
  EXPECT_EQ(Status(), "Waiting for Friends....");
  Seat(0, kMe, true, 0, 1, "Me");
  EXPECT_TRUE(lobby->is_Owner());
  EXPECT_FALSE(Shown(view.lobby.startFriendMatchBtn)) << "alone";
  // The owner's seat is sent again with the new count. With a count of 1 the button stayed hidden;
  // with 2 in the room it may be tapped.
  Seat(0, kMe, true, 0, 2, "Me");
  Seat(1, "room_merlin", false, 0, 2, "Merlin");
  EXPECT_TRUE(phone.CanTap("Lobby/Card/Footer/Start"));
  EXPECT_EQ(Status(), "");
  phone.Tap("Lobby/Card/Footer/Start");
  EXPECT_THAT(requests.Take(), ElementsAre("private", "start"));
  // Disabled after the first tap, so that a match is asked for once, while inviting friends still
  // works.
  EXPECT_FALSE(view.lobby.startFriendMatchBtn->interactable());
  EXPECT_EQ(Status(), "Loading...");
  phone.Tap("Invite");
  EXPECT_THAT(requests.Take(), ElementsAre("share"));
  EXPECT_THAT(shell.toasts, ElementsAre("Invitation copied! Paste it to your friends."));

  // Closing the lobby sends the "leave" that heads the list taken at the end of this test.
  lobby->CloseMatchMakingPanel();
  search->OpenJoinRoomPanel();
  phone.Tap("JoinRoom/Card/Code");
  phone.Type("K7Q2");
  phone.Tap("JoinWithCode");
  Online::updateOnJoinRoom();
  Seat(0, "room_merlin", true, 4, 2, "Merlin");
  // The player now sits in seat 1 and Merlin owns the room, so seat 0 must not be taken for the
  // player's own.
  Seat(1, kMe, false, 0, 2, "Me");
  EXPECT_FALSE(lobby->is_Owner());
  EXPECT_FALSE(Shown(view.lobby.startFriendMatchBtn));
  EXPECT_FALSE(Shown(view.lobby.entryfeeBadge));
  EXPECT_EQ(view.lobby.friendsMatchinfo->text(), "Merlin will start the match.");
  EXPECT_THAT(requests.Take(), ElementsAre("leave", "join K7Q2"));
}

// Choosing a colour only sends a request; the events raised below stand for the server's decision,
// and the marks are compared after them. Another player's colour changes the ring of that seat but
// none of the marks, which belong to this player's choice.
TEST_F(Lobby, OnlyTheColourTheServerGaveIsMarkedAndTappingItGivesItUp) {
  InPrivateLobby();
  Seat(0, kMe, true, 0, 2, "Me");
  phone.Tap("PickColour");
  phone.Tap("Colours/Card/Heroes/Green");
  EXPECT_THAT(requests.Take(), ElementsAre("private", "colour 2"));
  Online::onSelectColorEvent(0, 2, kMe);
  Online::onSelectColorEvent(1, 4, "room_merlin");
  EXPECT_THAT(Marks(), ElementsAre(false, true, false, false));
  EXPECT_EQ(view.lobby.seats[1].colorRingImage->sprite(), view.lobby.colorSprite[4]);
  // The panel outlives the server's answer by `kColourPanelStays`. The two waits look 0.1 seconds
  // before and 0.1 seconds after that moment.
  Wait(OnlineLobby::kColourPanelStays - 0.1f);
  EXPECT_TRUE(Shown(view.lobby.characterPanel));
  Wait(0.2f);
  EXPECT_FALSE(Shown(view.lobby.characterPanel));
  // A panel that closes by itself has to leave the shell's stack as well, not just vanish from
  // view.
  EXPECT_THAT(shell.stack, IsEmpty());

  lobby->SelectColor(3);
  Online::onSelectColorEvent(0, 3, kMe);
  EXPECT_THAT(Marks(), ElementsAre(false, false, true, false)) << "the colour swapped for loses its mark";
  // Asking for the colour already held sends 0, which gives it up. The same call thus sends
  // "colour 3" the first time and "colour 0" the second.
  lobby->SelectColor(3);
  EXPECT_THAT(requests.Take(), ElementsAre("colour 3", "colour 0"));
  Online::onSelectColorEvent(0, 0, kMe);
  EXPECT_THAT(Marks(), ElementsAre(false, false, false, false));
  EXPECT_EQ(view.lobby.seats[0].colorRingImage->sprite(), view.lobby.colorSprite[0]);
}

// One set of nodes serves every visit, so names, rings, marks, the chosen colour and the
// friend-match flag all have to be put back. The private lobby is filled on purpose with values
// that differ from the defaults, so that a leftover would be seen in the random one.
TEST_F(Lobby, EachRequestStartsAFreshLobby) {
  InPrivateLobby();
  Seat(0, kMe, true, 0, 2, "Me");
  Seat(1, "room_merlin", false, 4, 2, "Merlin");
  // Left open when the lobby closes, to check that the lobby takes its picker along.
  lobby->ToggleCharacterPanel();
  Online::onSelectColorEvent(0, 1, kMe);
  lobby->CloseMatchMakingPanel();
  EXPECT_FALSE(Online::Instance()->isFriendMatch);
  EXPECT_THAT(shell.stack, IsEmpty()) << "the colour picker went with the lobby";

  InRandomLobby();
  EXPECT_FALSE(Online::Instance()->isFriendMatch);
  EXPECT_EQ(lobby->selectedColor(), 0);
  EXPECT_THAT(Marks(), ElementsAre(false, false, false, false));
  for (const OnlineLobby::Seat& seat : view.lobby.seats) {
    EXPECT_EQ(seat.userName->text(), "Player Name");
    EXPECT_EQ(seat.colorRingImage->sprite(), view.lobby.colorSprite[0]);
  }
  Seat(0, kMe, false, 1, 1);
  EXPECT_EQ(Status(), "Searching for players 29") << "a second visit counts down too";
  // The seats still to fill are dimmed, and a comet runs round each; the player's own seat stands out.
  const Quat before = view.lobby.seats[1].searching->rotation();
  // The rotation is compared with a copy taken beforehand; that it differs is enough, since the
  // angle itself does not matter.
  Wait(0.3f);
  EXPECT_NE(view.lobby.seats[1].searching->rotation(), before) << "the comet stands still";
  for (int index = 0; index < OnlineLobby::kSeats; ++index) {
    const OnlineLobby::Seat& seat = view.lobby.seats[index];
    // Seat 0 is the player's own: no comet and full opacity. Every other seat still waits, so both
    // halves of its pair must be true. Comparing pairs shows both values in one failure message,
    // with the seat's index.
    EXPECT_EQ(std::pair(seat.searching->shown(), seat.look->alpha() < 1), std::pair(index != 0, index != 0)) << index;
  }
  lobby->CloseMatchMakingPanel();

  search->ShowPrivateRoomPanel();
  search->OpenJoinRoomPanel();
  EXPECT_TRUE(Online::Instance()->isFriendMatch);
  // Going straight from the private panels to a random search must clear the friend-match flag, or
  // the lobby would be opened for the wrong mode.
  search->CreateRandomMatch();
  EXPECT_FALSE(Online::Instance()->isFriendMatch);
  Online::updateOnJoinRoom();
  EXPECT_THAT(shell.stack, IsEmpty()) << "the private panels went with the new search";
}

TEST_F(Lobby, AKickOrTooFewPlayersClosesTheLobbyAfterTheNotice) {
  // The kick is raised with one text and expected to show another: the lobby gives its own fixed
  // notice, not the words that came with the event.
  const struct {
    std::function<void()> raise;
    const char* notice;
  } cases[] = {
      {[] { Online::kickedFromRoom("You have exceeded skip turns.\nYou have been kicked from game."); },
       "The room is currently full. Please try again shortly!"},
      {[] { Online::OnNotEnoughPlayer(); }, "Not Enough Players!"},
  };
  for (const auto& c : cases) {
    InRandomLobby();
    // Drops the "random" of this round, so that the later `Take` can demand "leave" alone.
    requests.Take();
    c.raise();
    EXPECT_THAT(shell.toasts, ElementsAre(c.notice));
    // The lobby stays up long enough for the notice to be read. The checks stand 0.1 seconds
    // either side of `kLeaveAfterNotice`.
    Wait(OnlineLobby::kLeaveAfterNotice - 0.1f);
    EXPECT_TRUE(lobby->open()) << c.notice;
    Wait(0.2f);
    EXPECT_FALSE(lobby->open()) << c.notice;
    EXPECT_THAT(requests.Take(), ElementsAre("leave"));
    // `ElementsAre` compares the whole list, so a toast left from this case would fail the next.
    shell.toasts.clear();
  }

  // The notice of a lobby that the player left at once does not close the next one.
  InRandomLobby();
  // This starts the delayed closing, and the lobby is left and opened anew before it is due. The
  // wait that follows passes the old deadline, so the pending closing has to have ended with its
  // own lobby.
  Online::OnNotEnoughPlayer();
  lobby->CloseMatchMakingPanel();
  InRandomLobby();
  Wait(OnlineLobby::kLeaveAfterNotice + 0.2f);
  EXPECT_TRUE(lobby->open());
}

// The loss can arrive in either state, in an open lobby or during a search, and each has to end by
// itself. The toast shows the event's line break as a `<br>` tag.
TEST_F(Lobby, ARoomLostUnaskedClosesTheLobbyOrTheSearch) {
  InPrivateLobby();
  Online::updateOnRoomLeft("You got disconnected!.\nGoing back to menu.");
  EXPECT_FALSE(lobby->open());
  EXPECT_FALSE(Online::Instance()->isFriendMatch);
  EXPECT_THAT(shell.toasts, ElementsAre("You got disconnected!.<br>Going back to menu."));

  search->CreateRandomMatch();
  Online::updateOnRoomLeft("You got disconnected!.\nGoing back to menu.");
  EXPECT_FALSE(Shown(view.search.matchmakingLoading));
  // No longer waiting means that a join raised afterwards would not open a lobby either.
  EXPECT_FALSE(search->waiting());
}

TEST_F(Lobby, ARoomCodeMustBeGivenAndAWrongOneSaysSo) {
  search->ShowPrivateRoomPanel();
  phone.Tap("Join Room");
  phone.Tap("JoinWithCode");
  EXPECT_THAT(shell.toasts, ElementsAre("Room Code Is Empty!!"));
  phone.Tap("JoinRoom/Card/Code");
  phone.Type(" K7Q3 ");
  phone.Tap("JoinWithCode");
  // The spaces typed around the code are trimmed. That this is the only request also shows that
  // the empty code before it was stopped on the phone.
  EXPECT_THAT(requests.Take(), ElementsAre("join K7Q3"));
  Online::UpdateOnJoinRoomwithShortCOde(false, "no such room");
  EXPECT_EQ(shell.toasts.back(), "No room has that code!<br>Please check it and try again.");
  EXPECT_TRUE(phone.CanTap("JoinWithCode")) << "to put it right";
  // A refusal ends the request although its panel stays open for another try, so this join belongs
  // to nobody.
  Online::updateOnJoinRoom();
  EXPECT_FALSE(lobby->open()) << "the refused code asked for nothing more";
}

// Three ways to end a join: closing its panel, starting another request, and failing to reach the
// room. The first two must send a "leave", and "leave" must come before "random", as a new request
// may not overlap the old one.
TEST_F(Lobby, AJoinGivenUpOrUnreachableCannotOpenItsRoomLater) {
  search->ShowPrivateRoomPanel();
  phone.Tap("Join Room");
  phone.Tap("JoinRoom/Card/Code");
  phone.Type("K7Q3");
  phone.Tap("JoinWithCode");
  search->CloseOnlineModePanels();
  EXPECT_THAT(requests.Take(), ElementsAre("join K7Q3", "leave")) << "closing its panel gives the join up";

  // The code typed earlier is still in the field, so the same join goes out again without typing.
  search->JoinRoom();
  search->CreateRandomMatch();
  EXPECT_THAT(requests.Take(), ElementsAre("join K7Q3", "leave", "random")) << "one request at a time";
  search->CloseMMLoadingPanel();
  requests.Take();

  search->JoinRoom();
  Online::updateOnNotInRoom();
  EXPECT_EQ(shell.toasts.back(), "Could not reach the room!<br>Please try again.");
  Online::updateOnJoinRoom();
  EXPECT_FALSE(lobby->open());
}

// Each participant is an id, a colour and a name. Colours 4, 2 and 1 are taken, so `whosePlay` is
// true at the first, second and fourth places and false at the third. `UserTeam` is true only at
// the second place, for this player's colour 2.
TEST_F(Lobby, TheClosedRoomSeatsEveryColourAndPlaysThisPlayersOwn) {
  InPrivateLobby();
  Online::Instance()->room().ShowedPlayers(3);
  const std::vector<ParticipantDetails> seats = {
      {"room_merlin", 4, "Merlin"}, {kMe, 2, "Me"}, {"room_meera", 1, "Meera"}};
  Online::onRoomBlockEvent(2, "room_other", seats);
  // Here the id is right but 7 is not a colour, while the event before it had a fair colour and
  // somebody else's id. Both are needed to start a match.
  Online::onRoomBlockEvent(7, kMe, seats);
  simulator.Step();
  EXPECT_FALSE(InMatch()) << "a closing for another player, or with no colour, starts nothing";

  Online::onRoomBlockEvent(2, kMe, seats);
  const GameManager& game = *GameManager::Instance();
  EXPECT_EQ(game.whosePlay, (PerColour<bool>{{true, true, false, true}}));
  EXPECT_EQ(game.UserTeam, (PerColour<bool>{{false, true, false, false}}));
  EXPECT_EQ(game.GameMode, MatchMode::kPrivate);
  EXPECT_EQ(game.numplayer, 3);
  EXPECT_EQ(Online::Instance()->selectedColor, 2);
  // The records are filled in at once, but the scene changes later, hence the wait.
  simulator.WaitUntil("the match", InMatch);
}

// Six events, each with one value out of range: seats 4 and -1, colour 5, then seat 9, colour -3,
// and seat 4 again for a player who left. Each must be logged and change nothing; had one of the
// first three been accepted, the player would now count as the owner.
TEST_F(Lobby, SeatsAndColoursOutOfRangeAreDropped) {
  InPrivateLobby();
  Seat(4, kMe, true, 1, 2);
  Seat(0, kMe, true, 5, 2);
  Seat(-1, kMe, true, 1, 2);
  Online::onSelectColorEvent(9, 1, kMe);
  Online::onSelectColorEvent(0, -3, kMe);
  Online::updateProfilesOnOpponentLeft(4, 1, "Astrid", "", "room_astrid");
  EXPECT_FALSE(lobby->is_Owner());
  EXPECT_EQ(lobby->selectedColor(), 0);
  EXPECT_EQ(TimesLogged("is not one of the lobby's"), 6);
}

// The toast comes at once and the offer only after `kRoomKeyOfferAfter`, so that the notice is
// seen first. The hook's counter is checked 0.1 seconds before that moment and 0.1 seconds after
// it.
TEST_F(Lobby, WithoutARoomKeyTheShopOffersOneAndNoRoomIsAskedFor) {
  Inventory::Current().cards[Inventory::kRoomKey].SetQuantity(0);
  search->PlayFriendMatch();
  EXPECT_THAT(shell.toasts, ElementsAre("You don't have any room key to play!"));
  Wait(RoomSearch::kRoomKeyOfferAfter - 0.1f);
  EXPECT_EQ(room_key_offers, 0);
  Wait(0.2f);
  EXPECT_EQ(room_key_offers, 1);
  EXPECT_THAT(requests.Take(), IsEmpty());
  EXPECT_FALSE(Shown(view.search.matchmakingLoading));
}

// The online modes from the menu's own buttons, with the shop's offers when the player is short. The phone is cut off
// from the server once signed in and its records are loaded, so that no balance from the wallet overwrites the coins
// that a test gives.
class OnlineModes : public MenuPagesTest {
 protected:
  // The order matters: with the uplink already down, the records could not arrive and the wait
  // would not end.
  OnlineModes() {
    simulator.WaitUntil("the records", [] { return ShopManager::Instance()->loaded(); });
    phone.uplink.up = false;
  }

  static RoomSearch& Search() { return MenuManager::Instance()->search; }
  static int Keys() { return Inventory::Current().cards[Inventory::kRoomKey].Quantity(); }
  // `rewarded` is not reset here, so after one successful video a second wait in the same test
  // would return at once.
  void WatchVideo() {
    phone.Tap("WatchAd");
    simulator.WaitUntil("the reward", [this] { return rewarded; });
  }

  bool rewarded = false;
  // Declared after `rewarded`, which its callback writes to, and so destroyed before it.
  Subscription listening =
      AdsManager::updateOnRewardSuccess.Subscribe([this](bool status, AdsManager::AdType) { rewarded = status; });
};

TEST_F(OnlineModes, AFeeShortOfCoinsIsOfferedAVideoAndTheSearchTakesNoCoins) {
  Inventory::SetCoins(500);
  phone.Tap("Modes/Online");
  EXPECT_TRUE(Search().waiting());
  Search().CloseMMLoadingPanel();
  // The search must leave the balance alone, or the fee would be paid twice, once on the phone and
  // once at the server.
  EXPECT_EQ(Inventory::Coins(), 500) << "the server takes the fee";

  Inventory::SetCoins(40);
  phone.Tap("Modes/Online");
  EXPECT_TRUE(Sees(fmt::format("You need {} more coins to play!", Online::Instance()->entryfee - 40)));
  EXPECT_FALSE(Search().waiting());
  Wait(1.6f);
  WatchVideo();
  simulator.Step();
  EXPECT_TRUE(Search().waiting());
  // The video stands in for the fee and adds no coins: the search goes ahead with the same 40 that
  // were too few before.
  EXPECT_EQ(Inventory::Coins(), 40);
}

// With 500 coins the offer opens at one key; "More" makes it two for 500, so a key costs 250 and a
// third would need 750. "Less" twice goes down to none, where buying is barred. With 100 coins not
// even one key can be paid for, and a video is offered instead.
TEST_F(OnlineModes, AMissingRoomKeyIsSoldForCoinsOrGivenForAVideo) {
  Inventory::SetCoins(500);
  Inventory::Current().cards[Inventory::kRoomKey].SetQuantity(0);
  phone.Tap("Modes/Private");
  phone.Tap("Create Room");
  Wait(RoomSearch::kRoomKeyOfferAfter + 0.1f);
  const ShopManager& shop = *ShopManager::Instance();
  EXPECT_TRUE(Sees("Private Room Key"));
  phone.Tap("More");
  EXPECT_EQ(shop.tempprice(), 500);
  EXPECT_FALSE(phone.CanTap("More")) << "500 coins cover two keys, not three";
  phone.Tap("Less");
  phone.Tap("Less");
  EXPECT_FALSE(phone.CanTap("Buy")) << "none to buy";
  phone.Tap("More");
  phone.Tap("Buy");
  EXPECT_EQ(Keys(), 1);
  EXPECT_TRUE(Sees("Purchase Success!!"));
  phone.Tap("Purchase/Card/Ads/WatchAd");  // Now it says OK.
  EXPECT_FALSE(Sees("Purchase Success!!"));

  Inventory::Current().cards[Inventory::kRoomKey].SetQuantity(0);
  Inventory::SetCoins(100);
  phone.Tap("Create Room");
  Wait(RoomSearch::kRoomKeyOfferAfter + 0.1f);
  EXPECT_TRUE(Sees("You don't have Private Room Key, Watch Ad to Get It Free!"));
  phone.Tap("Purchase/Card/Ads/WatchAd");
  // No video was played in the first half, so `rewarded` is still false and this really waits for
  // the reward.
  simulator.WaitUntil("the reward", [this] { return rewarded; });
  simulator.Step();
  EXPECT_EQ(Keys(), 1);
  EXPECT_EQ(Inventory::Coins(), 100);
}

// Both ways to a key are closed: 100 coins are too few, and the video already playing leaves none
// ready. The panel would then have nothing to offer, so it must stay hidden.
TEST_F(OnlineModes, AMissingRoomKeyThatCannotBePaidForIsNotOffered) {
  Inventory::Current().cards[Inventory::kRoomKey].SetQuantity(0);
  Inventory::SetCoins(100);
  AdsManager::Instance()->ShowRewardedAd(AdsManager::AdType::BuyCoins);  // None is ready while it plays.
  simulator.Step();
  ShopManager::Instance()->OnInsuffientCardsPanel(ShopManager::CardType::PrivateRoomkey);
  EXPECT_FALSE(Scenes().root().Find("Purchase")->active());
}

}  // namespace
}  // namespace kestrune
