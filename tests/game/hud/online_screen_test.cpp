/*
 * These tests raise the online manager's events by hand and check how the match screen answers:
 * with alerts, countdowns, chat, gifts and results. What the screen sends is counted in the log by
 * the number of its message. Seats arrive as colours from 1 to 4 or as the ids p1 to p4, with p1
 * as the player at this device. Time is simulated, so the waits add up from the event that starts
 * a delay.
 */
#include "game/online/multiplayer_manager.h"
#include "game/online/online_wallet.h"
#include "game/online/room_membership.h"
#include "game/records/emoji_faces.h"
#include "support/match_test.h"

namespace kestrune {
namespace {

// An online match of four, seen from Red, with the room's seats as the server named them. No server plays it: the
// tests raise the online manager's events as it would.
class OnlineScreen : public MatchTest {
 protected:
  // The order matters: sign-in and wallet are ready first, the mode and the players are set before
  // the match scene loads, and the room's seats are filled once the scene has taken a step. The
  // requests sent up to then are remembered, so that the tests count only their own.
  void SetUp() override {
    table.WaitForMenu();
    simulator.WaitUntil("the wallet",
                        [] { return MultiplayerManager::isSignIn() && MultiplayerManager::isWalletInit(); });
    GameManager& game = *GameManager::Instance();
    game.GameMode = MatchMode::kRandom;
    game.numplayer = 4;
    game.whosePlay = {{true, true, true, true}};
    game.UserTeam = {{true}};
    Scenes().Load(kMatchScene.build_index);
    simulator.Step();
    for (ParticipantDetails seat : {ParticipantDetails{"p1", 1, "Me"}, ParticipantDetails{"p2", 2, "Ann"},
                                    ParticipantDetails{"p3", 3, "Bo"}, ParticipantDetails{"p4", 4, "Cleo"}})
      MultiplayerManager::Instance()->room().SeatPlayer(std::move(seat));
    for (const Colour colour : {kGreen, kYellow, kBlue}) {
      const int team = TeamNumber(colour);
      MultiplayerManager::onUpdateGameStateEvent(1, "", "", team, fmt::format("p{}", team), 0);
    }
    Wait(2.1f);  // Until the welcome has gone.
    requests_ = Sent(6);
  }

  static bool InMenu() { return Scenes().current().name == kMenuScene.name; }
  // The comma after the number belongs to the pattern: without it a count for 1 would take in 11
  // as well.
  int Sent(int tip) const { return TimesLogged(fmt::format("To the game server: {{\"tip\":{},", tip)); }
  // Of the game state, since the start of the test.
  int Requests() const { return Sent(6) - requests_; }
  static void Lost() { MultiplayerManager::updateOnInternetLost(false, "Bad Network!\nReconnecting..."); }
  static std::string AlertText() { return Scenes().Find("Alert")->GetBelow<Label>()->text(); }
  static bool AlertShown() { return Scenes().Find("Alert")->shown(); }
  // Makes this the only daily task. The reference points into the game manager's data and is good
  // only until that data is replaced. Tasks are numbered one above their type's value.
  static DailyTask& Task(DailyTaskType type) {
    GameManager& game = *GameManager::Instance();
    game.dailyTaskData = DailyTaskData{.tasks = {{.taskNo = static_cast<int>(type) + 1, .progress = 5}}};
    return game.dailyTaskData->tasks[0];
  }
  // Emojis are numbered from 1 as on their buttons, so Emoji(3) is the entry at index 2.
  static Emojis& Emoji(int index) { return Inventory::Current().emojis[index - 1]; }
  static Node& Find(std::string_view name) { return *Scenes().Find(name); }

  int requests_ = 0;
  void OpenGiftsFor(Colour colour) {
    phone.Tap(sim::OnSeat(colour, "Gift"));
    Wait(0.2f);
  }
};

TEST_F(OnlineScreen, AReconnectionShowsInTheOpenCountdownAndOnlyATurnEndsIt) {
  Lost();
  EXPECT_EQ(AlertText(), "Bad Network!\nReconnecting...");
  // The notice stands for two seconds and then the count runs down from 45, cut to whole seconds:
  // 44.5 shows as 44.
  Wait(2.5f);
  EXPECT_TRUE(AlertShown() && AlertText() == "Reconnecting... 44s");
  MultiplayerManager::updateOnInternetLost(true, "Internet Connected!\nUpdating Game...");
  EXPECT_TRUE(AlertShown() && AlertText() == "Internet Connected!\nUpdating Game...");
  Wait(1.1f);
  EXPECT_FALSE(AlertShown());
  // 13.6 seconds after the loss, two of them for the notice, leave 33.4. The news of the
  // connection covered the count without stopping it.
  Wait(10);
  EXPECT_EQ(AlertText(), "Reconnecting... 33s") << "a reconnection alone goes on counting";
  MultiplayerManager::onWhoseTurnEvent(3, 15, false);
  // Longer than the whole countdown, so one that was still running would have led to the menu.
  Wait(60);
  EXPECT_FALSE(InMenu());
  EXPECT_EQ(Requests(), 0);
}

TEST_F(OnlineScreen, ACountdownAsksForTheGameInItsTwentiethSecondAndTheLastNoticeDecidesWhenToLeave) {
  Lost();
  Wait(10);
  Lost();
  // Counted from the second notice: two seconds for its text, then 23.9 of the 45, which leaves
  // 21.1.
  Wait(2 + 23.9f);
  EXPECT_EQ(std::pair(AlertText(), Requests()), std::pair(std::string("Reconnecting... 21s"), 0));
  Wait(0.6f);
  EXPECT_EQ(AlertText(), "Reconnecting... 20s");
  Wait(0.6f);
  // Taken once the count has passed 20, to show below that no later second asks again.
  const int requests = Requests();
  EXPECT_EQ(AlertText(), "Reconnecting... 19s");
  EXPECT_GT(requests, 1) << "once a frame for that second";
  // Now 49.5 seconds after the first notice and 39.5 after the second.
  Wait(12.4f);
  EXPECT_EQ(Requests(), requests);
  EXPECT_FALSE(InMenu()) << "the first notice's countdown would have left by now";

  // The second countdown has just reached its end. The farewell then stays for about two seconds
  // before the scene changes.
  Wait(7.55f);
  EXPECT_TRUE(phone.Sees("Connection Lost – Returning to Menu"));
  Wait(1.85f);
  EXPECT_FALSE(InMenu());
  Wait(0.2f);
  EXPECT_TRUE(InMenu());
  EXPECT_EQ(TimesLogged("Leaving the room"), 1);
}

TEST_F(OnlineScreen, PlayersWhoLoseTheLinkAreNamedAndThisOneCountsDown) {
  for (const auto& [id, name] : {std::pair("p2", "Ann"), {"p3", "Bo"}, {"p4", "Cleo"}}) {
    MultiplayerManager::OnPeerUnreachable(id);
    EXPECT_TRUE(phone.Sees(std::string(name) + " is facing network issues!"));
    Wait(2.1f);
    EXPECT_FALSE(AlertShown());
    MultiplayerManager::OnPeerNowReachable(id);
    EXPECT_TRUE(phone.Sees(std::string(name) + " is came online!"));
    Wait(2.1f);
  }
  // An id that no seat holds must raise no alert.
  MultiplayerManager::OnPeerUnreachable("nobody");
  EXPECT_FALSE(AlertShown());

  // The player's own id starts the same countdown as a lost connection, where another player's
  // only names them.
  MultiplayerManager::OnPeerUnreachable("p1");
  EXPECT_TRUE(phone.Sees("Connection lost! Reconnecting...."));
  Wait(3);
  EXPECT_TRUE(phone.Sees("Reconnecting... 44s"));
  MultiplayerManager::OnPeerNowReachable("p1");
  EXPECT_TRUE(phone.Sees("Connnection success! Updating Game"));
}

TEST_F(OnlineScreen, ALostRoomLeavesForTheMenuWithItsMessage) {
  MultiplayerManager::updateOnRoomLeft("You got disconnected!.\nGoing back to menu.");
  EXPECT_TRUE(phone.Sees("You got disconnected!"));
  // The room is cleared at once, while the scene waits about a second and a half so that the
  // message can be read.
  EXPECT_TRUE(MultiplayerManager::Instance()->playerdetailsroomblock.empty());
  Wait(1.4f);
  EXPECT_FALSE(InMenu());
  Wait(0.2f);
  EXPECT_TRUE(InMenu());
}

TEST_F(OnlineScreen, OnceTheGameIsOverTheConnectionNewsChangesNothing) {
  Lost();
  Wait(10);
  MultiplayerManager::OnGameOverOnline({.Name = "Bo", .WinnerColor = 3});
  EXPECT_FALSE(AlertShown()) << "the countdown's panel goes with it";
  // The whole screen is compared, so a notice that changed anything on it would be found, not just
  // the alert.
  const std::string shown = phone.DescribeScreen();
  Lost();
  MultiplayerManager::OnPeerUnreachable("p3");
  MultiplayerManager::OnPeerUnreachable("p1");
  MultiplayerManager::updateOnRoomLeft("You got disconnected!.\nGoing back to menu.");
  EXPECT_EQ(phone.DescribeScreen(), shown);
  Wait(60);
  EXPECT_FALSE(InMenu()) << "no countdown outlives the end of the match";
  // Even the news of the lost room no longer leaves it, so the player can stay with the results.
  EXPECT_EQ(TimesLogged("Leaving the room"), 0);
}

TEST_F(OnlineScreen, NoCountdownOutlivesTheMatchScene) {
  Lost();
  Wait(10);
  InGameUIManager::Instance()->GoToMenuScene();
  // With the ten seconds before, this goes past the end of the countdown, which would have left
  // the room a second time.
  Wait(50);
  EXPECT_TRUE(InMenu());
  EXPECT_EQ(TimesLogged("Leaving the room"), 1);
}

TEST_F(OnlineScreen, ThePhrasesWaitTwoSecondsAfterEachOtherAndEndWithTheMatch) {
  phone.Tap("ChatButton");
  phone.Tap("Phrase1");
  Wait(1);
  const Image& ring = *Find("ChatPanel").Find("CoolDown")->Get<Image>();
  // The ring lies over the phrase that was sent, and after one of its two seconds it is half full.
  EXPECT_EQ(ring.node().WorldPosition(), Find("Phrase1").WorldPosition());
  EXPECT_NEAR(ring.fill(), 0.5f, 0.05f);
  // Comes after one second and is dropped, not kept for later. The third phrase, at 2.1 seconds,
  // is sent, which makes two in all.
  phone.Tap("Phrase2");
  Wait(1.1f);
  phone.Tap("Phrase3");
  EXPECT_EQ(std::tuple(Sent(5), TimesLogged("\"chatmessage\":\"Hello!\""),
                       TimesLogged("\"chatmessage\":\"One more to go!\"")),
            std::tuple(2, 1, 1));
  EXPECT_EQ(TimesLogged("Chat_Event:Send_Chat"), 2);

  Wait(2.1f);
  // The pause after the last phrase is over by now, so only the end of the match can stop the next
  // one.
  Match().turns.MarkGameOver();
  phone.Tap("Phrase4");
  EXPECT_EQ(Sent(5), 2);
}

TEST_F(OnlineScreen, APhraseShowsLiterallyAtItsSeatUntilItsOwnTimeIsUp) {
  const DailyTask& task = Task(DailyTaskType::UseChat);
  MultiplayerManager::onChatMsgEvent(0, "<b>Hi</b>", 3);
  EXPECT_TRUE(Match().seats.Of(kYellow).chatBg->shown() && phone.Sees("<b>Hi</b>"));
  Wait(2);
  MultiplayerManager::onChatMsgEvent(0, "Again", 3);
  // 3.1 seconds after the first phrase and 1.1 after the second, which does not lengthen the
  // bubble's time.
  Wait(1.1f);
  EXPECT_FALSE(Match().seats.Of(kYellow).chatBg->shown()) << "the first phrase's time is up";
  EXPECT_EQ(task.curr_progress, 0) << "only the player's own phrases count";

  MultiplayerManager::onChatMsgEvent(0, "Mine", 1);
  EXPECT_TRUE(Match().seats.Of(kRed).chatBg->shown() && task.curr_progress == 1);
  Wait(3.1f);
  // Seats run from 1 to 4; a phrase from just outside them belongs to nobody and is not shown.
  for (const int colour : {0, 5}) MultiplayerManager::onChatMsgEvent(0, "Nobody's", colour);
  EXPECT_FALSE(phone.Sees("Nobody's"));
}

// What shows at the edges of the screen: the clock and the buttons, and, in the corners, the seats, grown as at their
// turns, with their chat bubbles and their counts of tokens home. A seat's bubble and count share the band over its
// power-ups.
TEST_F(OnlineScreen, NothingAtTheEdgesCoversAnythingElseOnAScreenOfAnyShape) {
  for (const Colour colour : kColours) {
    const SeatPanel& seat = Match().seats.Of(colour);
    // All bubbles are shown and all seats grown at once, which is more crowded than a single turn
    // gets.
    seat.chatBg->SetActive(true);
    seat.root->node().SetScale(SeatPanels::kScaleOnTurn);
  }
  phone.Tap("TokensHome");
  // Pieces at the edge keep seat -1 and are compared with everything. in_band marks a seat's
  // bubble and count, which take turns in one place.
  struct Piece {
    std::string name;
    Rect rect;
    int seat = -1;
    bool in_band = false;
  };
  const auto pieces = [] {
    std::vector<Piece> all;
    for (const char* edge : {"Clock", "Pause", "ChatButton", "TokensHome", "PowerInfoToggle"})
      all.push_back({edge, Find(edge).WorldRect()});
    for (int seat = 0; seat < kColourCount; ++seat) {
      const Node& corner = Find(fmt::format("Seat{}", seat));
      for (const char* part : {"Plate", "Tray", "Slot0", "Slot1", "Slot2"})
        all.push_back({fmt::format("Seat{}/{}", seat, part), corner.Find(part)->WorldRect(), seat});
      all.push_back({fmt::format("Bubble{}", seat), Find(fmt::format("Bubble{}", seat)).Find("Chat")->WorldRect(),
                     seat, true});
      all.push_back({fmt::format("Count{}", seat), Find("TokensInfo").child(seat).Find("Chip")->WorldRect(), seat,
                     true});
    }
    return all;
  };
  for (const Vec2 window : {Vec2(1280, 720), Vec2(1024, 768), Vec2(2560, 1080)}) {
    phone.device().Resize(window);
    // The layout follows the new window only in a step, so the rectangles are read after it.
    simulator.Step();
    const std::vector<Piece> all = pieces();
    for (auto a = all.begin(); a != all.end(); ++a) {
      for (auto b = std::next(a); b != all.end(); ++b) {
        // The parts of one seat are laid out together, and so are the two in its band.
        if (a->seat >= 0 && a->seat == b->seat && a->in_band == b->in_band) continue;
        EXPECT_TRUE(a->rect.Intersection(b->rect).empty()) << a->name << " and " << b->name << " at " << window.x << 'x'
                                                           << window.y;
      }
    }
  }
}

TEST_F(OnlineScreen, AnOwnedEmojiGoesToTheChosenSeatAtMostOnceInFiveSeconds) {
  Emoji(3).SetQuantity(1);
  Emoji(1).SetQuantity(2);
  OpenGiftsFor(kYellow);
  EXPECT_FALSE(phone.CanTap(sim::OnSeat(kRed, "Gift")));
  phone.Tap("Emoji3");
  EXPECT_EQ(std::pair(Sent(11), TimesLogged("\"emoji\":3,\"emojito\":\"p3\"")), std::pair(1, 1));
  // The last one is gone, and its badge with it.
  EXPECT_EQ(Emoji(3).Quantity(), 0);
  EXPECT_FALSE(Find("Emoji3").Find("Count")->shown());
  EXPECT_FALSE(Find("GiftPanel").Find("CoolDown")->shown()) << "it goes with the last one's badge";
  // Loaded afresh, so the emoji must have been taken from the saved inventory too.
  EXPECT_EQ(Inventory::LoadInventory().emojis[2].Quantity(), 0);

  Wait(1);
  phone.Tap("Emoji1");
  // Within the five seconds the tap neither sends nor uses anything up; at 5.1 seconds the same
  // tap does both.
  EXPECT_EQ(std::pair(Sent(11), Emoji(1).Quantity()), std::pair(1, 2));
  Wait(4.1f);
  phone.Tap("Emoji1");
  EXPECT_EQ(std::pair(Sent(11), Emoji(1).Quantity()), std::pair(2, 1));
  EXPECT_EQ(Find("Emoji1").Find("Count")->Get<Label>()->text(), "1");
  EXPECT_TRUE(Find("GiftPanel").shown()) << "for the next";
  EXPECT_EQ(TimesLogged("Emoji_Event:Send_Emoji 1"), 1);
}

TEST_F(OnlineScreen, BuyingAndSendingNeedsMoreThanThePriceAndPaysOnce) {
  // Opens the offer for the fifth emoji with the given coins, and returns whether it can be bought
  // and the colour of the balance.
  const auto offer = [&](std::int64_t coins) {
    Inventory::SetCoins(coins);
    OpenGiftsFor(kGreen);
    phone.Tap("Emoji5");
    Wait(0.2f);
    return std::pair(Find("BuyNSend").Get<Button>()->interactable(),
                     Find("BuyNSendPanel").Find("Balance")->Find("Text")->Get<Label>()->colour());
  };
  // Exactly the price is not enough: 100 coins show in red with the button off, while 101 will do.
  EXPECT_EQ(offer(100), std::pair(false, Rgba{1, 0, 0, 1}));
  EXPECT_TRUE(phone.Sees("Price: 100"));
  phone.Tap("BuyNSendPanel/Card/Close");
  EXPECT_EQ(offer(101), std::pair(true, kWhite));

  phone.Tap("BuyNSend");
  // Tapped by place, since the button may have gone after the first tap. Whatever is there, it
  // must not pay again.
  phone.TapAt(Find("BuyNSend").WorldPosition());
  EXPECT_EQ(std::tuple(TimesLogged("Wallet debit coins 100"), Sent(11), TimesLogged("\"emoji\":5,\"emojito\":\"p2\"")),
            std::tuple(1, 1, 1));
  // The bought emoji goes straight to the seat and never stays in the inventory.
  EXPECT_EQ(Emoji(5).Quantity(), 0);
  EXPECT_FALSE(Find("GiftPanel").shown());

  // A debit that cannot even be asked for buys nothing.
  Wait(5.1f);
  MultiplayerManager::Instance()->wallet().ChangeCoinKey("");
  phone.Tap("BuyNSend");
  EXPECT_EQ(Sent(11), 1);
}

TEST_F(OnlineScreen, AGiftFliesBetweenTheSeatsAndStaysOnlyOnTheReceiversButton) {
  const DailyTask& task = Task(DailyTaskType::SendGift);
  OpenGiftsFor(kBlue);
  // From Green to Blue, as seats count from 1. Gift 14 is likewise the face at index 13.
  MultiplayerManager::updateOnGift(2, 4, 14);
  EXPECT_FALSE(Find("GiftPanel").shown());
  Node& flights = Find("FlyingGifts");
  Wait(1);
  ASSERT_EQ(flights.child_count(), 1);
  // After one second the gift is still on its way, so it must lie strictly between the two
  // buttons.
  const float x = flights.child(0).WorldPosition().x;
  EXPECT_GT(x, Match().seats.Of(kGreen).emojiBtn->node().WorldPosition().x);
  EXPECT_LT(x, Match().seats.Of(kBlue).emojiBtn->node().WorldPosition().x);
  Wait(0.6f);
  EXPECT_EQ(flights.child_count(), 0);
  const SeatPanel& blue = Match().seats.Of(kBlue);
  EXPECT_EQ(blue.receivedGift->text(), kEmojiFaces[13].glyph);
  EXPECT_FALSE(blue.emojiIcon->shown());
  // Green sent this one, so it does not count for the player's task.
  EXPECT_EQ(task.curr_progress, 0);

  MultiplayerManager::updateOnGift(1, 3, 2);
  Wait(1.6f);
  EXPECT_EQ(task.curr_progress, 1) << "the player's own gift counts once it has come back";
  MultiplayerManager::updateOnGift(3, 1, 1);
  Wait(1.6f);
  const Node& red_seat = Match().seats.Of(kRed).emojiBtn->node().parent();
  // The large gift stays at the seat for about two seconds after its flight; the small one on the
  // button remains.
  const auto landed = [&] { return red_seat.Find("FlyingGift") && red_seat.Find("FlyingGift")->shown(); };
  EXPECT_TRUE(landed());
  Wait(2.1f);
  EXPECT_FALSE(landed());
  EXPECT_EQ(Match().seats.Of(kRed).receivedGift->text(), kEmojiFaces[0].glyph);

  // Senders and receivers outside 1 to 4, and gifts 0 and 17, are ignored and start no flight.
  for (const auto& [from, to, gift] : {std::tuple(0, 2, 1), {2, 5, 1}, {2, 3, 0}, {2, 3, 17}})
    MultiplayerManager::updateOnGift(from, to, gift);
  EXPECT_EQ(flights.child_count(), 0);
}

TEST_F(OnlineScreen, TheResultsShowTheWalletsBalanceAndPayNothingThemselves) {
  const std::int64_t wallet = MultiplayerManager::Instance()->mywallet;
  // The shown coins are put 5000 off on purpose, so that the results have to bring back the
  // wallet's own balance. The prize of 400 must not be added here.
  Inventory::SetCoins(wallet + 5000);
  MultiplayerManager::OnGameOverOnline({.Name = "Me", .WinnerColor = 1, .WinnerPrize = 400});
  Wait(3);
  EXPECT_EQ(Inventory::Coins(), wallet);
  EXPECT_EQ(TimesLogged("Wallet credit"), 0);
}

TEST_F(MatchTest, NoChatOrGiftIsOfferedOnTheDevice) {
  Begin(Duel(kInBase, kInBase, MatchMode::kComputer));
  EXPECT_FALSE(phone.CanTap("ChatButton"));
  EXPECT_FALSE(phone.CanTap(sim::OnSeat(kYellow, "Gift")));
}

}  // namespace
}  // namespace kestrune
