#include "game/online/multiplayer_manager.h"
#include "game/records/emoji_faces.h"
#include "support/match_test.h"

namespace kestrune {
namespace {

// An online match of four, seen from Red, with the room's seats as the server named them.
class OnlineScreen : public MatchTest {
 protected:
  void SetUp() override {
    table.WaitForMenu();
    GameManager& game = *GameManager::Instance();
    game.GameMode = MatchMode::kRandom;
    game.numplayer = 4;
    game.whosePlay = {{true, true, true, true}};
    game.UserTeam = {{true}};
    Scenes().Load(kMatchScene.build_index);
    simulator.Step();
    MultiplayerManager::Instance()->playerdetailsroomblock = {
        {"p1", 1, "Me"}, {"p2", 2, "Ann"}, {"p3", 3, "Bo"}, {"p4", 4, "Cleo"}};
    for (const Colour colour : {kGreen, kYellow, kBlue})
      Match().online.partIds[ColourIndex(colour)] = fmt::format("p{}", TeamNumber(colour));
  }
};

TEST_F(OnlineScreen, Shots) {
  Wait(0.5f);
  MultiplayerManager::onChatMsgEvent(1, "Better luck next time!", 2);
  MultiplayerManager::onChatMsgEvent(1, "Hello!", 1);
  MultiplayerManager::onChatMsgEvent(1, "Lucky Roll!", 4);
  MultiplayerManager::onChatMsgEvent(1, "Thanks!", 3);
  Inventory::Current().emojis[2].SetQuantity(3);
  Inventory::Current().emojis[0].SetQuantity(1);
  phone.Tap("ChatButton");
  Wait(0.3f);
  phone.Tap("Phrase2");
  Wait(0.8f);
  phone.Shot("/tmp/shots/chat.png");
  phone.Tap("ChatButton");
  phone.Tap(sim::OnSeat(kGreen, "Gift"));
  Wait(0.3f);
  phone.Tap("Emoji3");
  Wait(1);
  phone.Shot("/tmp/shots/gifts.png");
  Wait(4.1f);
  phone.Tap("Emoji5");
  Wait(0.3f);
  phone.Shot("/tmp/shots/buy.png");
  phone.Tap("BuyNSendPanel/Card/Close");
  MultiplayerManager::updateOnGift(2, 1, 14);
  MultiplayerManager::updateOnGift(1, 3, 7);
  Wait(1.1f);
  phone.Shot("/tmp/shots/flight.png");
  Wait(0.6f);
  phone.Shot("/tmp/shots/landed.png");
  MultiplayerManager::updateOnInternetLost(false, "Bad Network!\nReconnecting...");
  Wait(5);
  phone.Shot("/tmp/shots/countdown.png");
}

}  // namespace
}  // namespace kestrune
