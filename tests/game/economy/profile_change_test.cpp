// Changing the name and the picture by taps on the real menu, against the real server.
#include <gmock/gmock.h>

#include "game/economy/shop_manager.h"
#include "game/marketing/ads_manager.h"
#include "game/online/cloud_player_data.h"
#include "game/online/multiplayer_manager.h"
#include "game/records/game_manager.h"
#include "game/records/inventory.h"
#include "services/game_services_platform.h"
#include "services/java_util.h"
#include "sim/table.h"

namespace kestrune {
namespace {

// Changes of name and picture are paid for with cards: Give sets how many the player holds, a tap
// or a direct call on the shop sends the request, and the tests then compare the message, the card
// count and the stored profile. A card is spent only when a change succeeds, so refusals and
// timeouts must leave the count alone. Requests still open are counted by profileChange.waiting().
// Answers need simulated time, so each check of one follows a wait. This message serves both a
// refusal by the server and a request that ran out of time.
constexpr const char* kFailed = "Something went wrong! Try again.";

class ProfileChanges : public testing::Test {
 protected:
  // Waits for the cloud load as well as the sign-in, since records arriving later could replace
  // the cards that a test hands out.
  ProfileChanges() {
    table.WaitForMenu();
    simulator.WaitUntil("the cloud load", [&] {
      return phone.Inside([] { return MultiplayerManager::isSignIn() && CloudPlayerData::Instance()->isdataloaded; });
    });
    simulator.Wait(1);
  }

  // Sets the count rather than adding to it, so 0 takes the cards away.
  void Give(int place, int count) {
    phone.Inside([&] { Inventory::Current().cards.at(place).SetQuantity(count); });
  }
  int Cards(int place) {
    return phone.Inside([&] { return Inventory::Current().cards.at(place).Quantity(); });
  }
  std::string StoredName() {
    return phone.Inside([] { return GameManager::Instance()->playerdata.PlayerName(); });
  }
  std::string PictureUrl() {
    return phone.Inside([] { return GameServicesPlatform::Instance().GetUserImageUrl().value_or(""); });
  }
  std::string UserId() {
    return phone.Inside([] { return GameServicesPlatform::Instance().GetUserId(); });
  }
  static ShopManager& Shop() { return *ShopManager::Instance(); }
  std::string Field() {
    return phone.Inside([] { return Scenes().root().Find("NewName")->Get<TextField>()->text(); });
  }
  bool Loading() {
    return phone.Inside([] { return Scenes().root().Find("LoadingPanel")->shown(); });
  }

  void OpenNamePanel() {
    phone.Tap("ProfileCard");
    simulator.Wait(0.5f);
    phone.Tap("EditName");
    simulator.Wait(0.5f);
  }
  // The tap gives the field the focus. Typing adds to the text already there, which matters when a
  // refused name was left in place.
  void TypeName(const std::string& name) {
    phone.Tap("NewName");
    phone.Type(name);
  }
  void WaitToSee(std::string_view text) {
    simulator.WaitUntil(
        text, [&] { return phone.Sees(text); }, 5);
  }

  sim::Simulator simulator;
  sim::Phone& phone = simulator.phone();
  sim::Table table{simulator, phone};
};

TEST_F(ProfileChanges, NamesPassTheRulesInOrder) {
  constexpr const char* kLength = "Name must be between 4 and 12 characters long.";
  constexpr const char* kWord = "Oops! Inappropriate word. Try another name.";
  constexpr const char* kCharacters = "Oops! The name contains invalid characters like *, #, etc.";
  // A null message marks a valid name. Length is counted in units of UTF-16, and it is judged
  // first: two emoji make four units, pass that rule and fail on their characters, while seven
  // make fourteen and are already too long.
  const struct {
    const char* name;
    const char* message;
  } cases[] = {
      {"", kLength},
      {"Ann", kLength},
      {"Anna", nullptr},
      {"Twelve_Chars", nullptr},
      {"Thirteen_Char", kLength},
      {"Ann 42 ", nullptr},  // A space at the end is a character like any other.
      {"Ann#1", kCharacters},
      {"Renée", kCharacters},
      {"😀😀😀😀😀😀😀", kLength},  // Seven characters, but fourteen units of UTF-16.
      {"😀😀", kCharacters},
      {"MrShiTake", kWord},  // Inside a longer name, in any case.
      {"Sh#t!", kCharacters},
  };
  for (const auto& c : cases) {
    const auto [valid, message] = phone.Inside([&] {
      const ProfileChange& change = Shop().profileChange;
      // IsNameValid is asked only about names of a valid length; for the others the length message
      // is filled in here.
      return ProfileChange::HasValidLength(c.name) ? change.IsNameValid(c.name)
                                                   : std::pair<bool, std::string>(false, kLength);
    });
    EXPECT_EQ(valid, c.message == nullptr) << c.name;
    EXPECT_EQ(message, c.message ? c.message : "Name is valid.") << c.name;
  }

  // A short name stays for mending; a refused word goes.
  Give(Inventory::kRenameCard, 1);
  OpenNamePanel();
  TypeName("Ann");
  phone.Tap("NamePanel/Card/Save");
  WaitToSee(kLength);
  EXPECT_EQ(Field(), "Ann");
  // The field still holds "Ann", so this makes "Ann#": long enough now, and refused for its
  // character. A "#" alone would have brought the length message again.
  TypeName("#");
  phone.Tap("NamePanel/Card/Save");
  WaitToSee(kCharacters);
  EXPECT_EQ(Field(), "");
  EXPECT_EQ(Cards(Inventory::kRenameCard), 1);
}

TEST_F(ProfileChanges, ANewNameIsStoredAndOutlivesACloudLoadAndARestart) {
  // Two cards, so that one spent can be told from none and from both.
  Give(Inventory::kRenameCard, 2);
  OpenNamePanel();
  EXPECT_TRUE(phone.Sees("Rename Cards"));
  TypeName("Captain Ann");
  phone.Tap("NamePanel/Card/Save");
  WaitToSee("Name updated successfully!");
  EXPECT_FALSE(phone.CanTap("NamePanel/Card/Save"));
  EXPECT_EQ(Cards(Inventory::kRenameCard), 1);
  EXPECT_EQ(StoredName(), "Captain Ann");

  simulator.Wait(2);  // The records go to the cloud.
  // Loads the cloud's copy over the device's. Without the wait before it, an older copy could
  // bring back the old name and the second card.
  phone.Inside([] { CloudPlayerData::Instance()->LoadGame(); });
  simulator.Wait(2);
  EXPECT_EQ(StoredName(), "Captain Ann");
  EXPECT_EQ(Cards(Inventory::kRenameCard), 1);

  phone.Kill();
  phone.Start();
  table.WaitForMenu();
  simulator.WaitUntil("the sign-in", [&] { return phone.Inside(MultiplayerManager::isSignIn); });
  simulator.Wait(3);
  EXPECT_EQ(StoredName(), "Captain Ann");
  EXPECT_TRUE(phone.Sees("Captain Ann"));
  EXPECT_EQ(Cards(Inventory::kRenameCard), 1);
}

TEST_F(ProfileChanges, ARefusedChangeSaysSoAndKeepsTheCard) {
  const std::string before = StoredName();
  Give(Inventory::kRenameCard, 1);
  OpenNamePanel();
  TypeName("     ");  // Fine by the device's rules, but the server takes no blank name.
  phone.Tap("NamePanel/Card/Save");
  WaitToSee(kFailed);
  EXPECT_FALSE(phone.Sees("Name updated successfully!"));
  EXPECT_EQ(Cards(Inventory::kRenameCard), 1);
  EXPECT_EQ(StoredName(), before);
  // A refusal leaves the panel open for another try, unlike a success, after which Save can't be
  // tapped.
  EXPECT_TRUE(phone.CanTap("NamePanel/Card/Save"));
}

TEST_F(ProfileChanges, OverlappingRequestsKeepTheirOwnKindTimerAndCard) {
  Give(Inventory::kRenameCard, 1);
  Give(Inventory::kAvatarCard, 1);
  const std::string picture = PictureUrl();
  phone.Tap("ProfileCard");
  simulator.Wait(0.5f);
  phone.Tap("EditAvatar");
  simulator.Wait(0.5f);
  // No avatar is picked yet, so this must only bring the reminder and start no request; the count
  // of two below would otherwise be wrong.
  phone.Tap("AvatarPanel/Card/Confirm");
  WaitToSee("Oops! You forgot to pick a Avatar. Select one to update!");
  phone.Tap("Avatar3");
  // The name panel is not open here, so the text is put into its field directly.
  phone.Inside([] { Scenes().root().Find("NewName")->Get<TextField>()->SetText("Pirate Ann"); });
  // Taken before the requests go out, as both time limits are measured from here further down.
  const double asked = simulator.elapsed();
  // All three calls are made in one go, with no simulated time between them for an answer. The
  // third must be turned away although the first card is not yet spent, or two requests would
  // share one card.
  phone.Inside([] {
    Shop().OnConfirmName();
    Shop().OnConfirmAvatar();
    Shop().OnConfirmName();  // Its one card is spoken for.
    EXPECT_EQ(Shop().profileChange.waiting(), 2);
  });

  simulator.WaitUntil("both answers", [&] { return phone.Inside([] { return Shop().profileChange.waiting() == 0; }); });
  simulator.Wait(1);
  EXPECT_EQ(Cards(Inventory::kRenameCard), 0);
  EXPECT_EQ(Cards(Inventory::kAvatarCard), 0);
  EXPECT_EQ(StoredName(), "Pirate Ann");
  EXPECT_NE(PictureUrl(), picture);
  // Each answer called off its own time limit: neither the avatar's nor the name's runs out later.
  EXPECT_FALSE(Loading());
  // Waits until half a second after each limit, less the time already gone: with a limit of 10 and
  // 3 seconds passed, that is 7.5. The shorter limit has to come first, or the second wait would
  // be negative.
  for (const Seconds limit : {ProfileChange::kAvatarWait, ProfileChange::kNameWait}) {
    simulator.Wait(static_cast<Seconds>(asked + limit + 0.5 - simulator.elapsed()));
    EXPECT_FALSE(phone.Sees(kFailed)) << limit;
  }
}

TEST_F(ProfileChanges, WithoutTheCardTheShopOffersItForAVideoOrSaysThatItCannot) {
  Give(Inventory::kRenameCard, 0);
  phone.Inside([] { Inventory::SetCoins(100); });
  OpenNamePanel();
  TypeName("Captain Ann");
  phone.Tap("NamePanel/Card/Save");
  simulator.Wait(0.2f);
  EXPECT_TRUE(phone.Sees("You don't have Rename Card, Watch Ad to Get It Free!"));
  phone.Tap("Purchase/Card/Ads/WatchAd");
  simulator.WaitUntil("the card", [&] { return Cards(Inventory::kRenameCard) == 1; });
  // One step lets the panel redraw its count before the label is read.
  simulator.Step();
  EXPECT_EQ(phone.Inside([] { return Scenes().root().Find("NamePanel")->Find("Count")->Get<Label>()->text(); }), "1");
  // The card came while the advert was still open. It is taken away again so that the second half
  // starts without one.
  Give(Inventory::kRenameCard, 0);
  phone.CloseAdvert();
  simulator.WaitUntil("the purchase panel", [&] { return phone.CanTap("Purchase/Card/Ads/WatchAd"); });
  phone.Tap("Purchase/Card/Ads/WatchAd");  // Now it says OK.

  phone.Inside([] {
    Inventory::SetCoins(100);
    AdsManager::Instance()->ShowRewardedAd(AdsManager::AdType::BuyCoins);  // None is ready while it plays.
  });
  simulator.Step();
  phone.Inside([] { Shop().OnConfirmName(); });
  simulator.Step();
  EXPECT_TRUE(phone.Sees("You don't have Rename Card"));
  // Without a card no request may be left waiting, even when no video can be offered.
  EXPECT_EQ(phone.Inside([] { return Shop().profileChange.waiting(); }), 0);
}

// The platform's client promises an answer to every request, but the SDK behind it may keep one waiting for ever.
TEST_F(ProfileChanges, ARequestThatHearsNothingClosesAndALateAnswerStillCounts) {
  using bridge::Value;
  using Text = const std::string&;
  const auto record = [](const std::map<std::string, Value>& getters) {
    const auto object = std::make_shared<bridge::Proxy>("Record");
    for (const auto& [name, value] : getters) object->On(name, [value = value] { return value; });
    return object;
  };
  // Holds the callback of the request. It is declared out here because the lambdas below refer to
  // it and run later, during the taps.
  Value answer_to;
  phone.Inside([&] {
    const auto operations = record({});
    // Accepts the request and only stores its callback, so nothing is answered until the test does
    // it by hand.
    operations->On("updateProfile", [&](const Value&, Text, Text, Text, Text, Text, Text, Text, Text) {
      const auto pending = record({});
      pending->On("setResultCallback", [&](const Value& callback) { answer_to = callback; });
      return Value(pending);
    });
    bridge::DefineClass(JavaUtil::SdkName(JavaUtil::kGames)).AddField("ProfileOperations", operations);
  });
  Give(Inventory::kAvatarCard, 1);
  phone.Tap("ProfileCard");
  simulator.Wait(0.5f);
  phone.Tap("EditAvatar");
  simulator.Wait(0.5f);
  phone.Tap("Avatar8");
  phone.Tap("AvatarPanel/Card/Confirm");
  // One second before the limit the panel must still be loading; the next wait of 1.5 ends half a
  // second past it.
  simulator.Wait(ProfileChange::kAvatarWait - 1);
  EXPECT_TRUE(Loading());
  simulator.Wait(1.5f);
  EXPECT_TRUE(phone.Sees(kFailed));
  EXPECT_FALSE(Loading());
  EXPECT_FALSE(phone.CanTap("AvatarPanel/Card/Confirm"));
  // Running out of time costs no card, since the change was not confirmed.
  EXPECT_EQ(Cards(Inventory::kAvatarCard), 1);

  phone.Inside([&] {
    const auto status = record({{"getStatusCode", 0}, {"getStatusMessage", ""}});
    // The answer carries the player's own id and a status code of 0, which counts as success.
    const auto player = record({{"getPlayerId", UserId()},
                                {"getDisplayName", "Ann"},
                                {"getEmailid", ""},
                                {"getPhoneNumber", ""},
                                {"getIconImageUrl", "http://kestrune.test/avatars/1-1.png"}});
    answer_to.Call("onResult", Value(record({{"getStatus", Value(status)}, {"getLoginPlayer", Value(player)}})));
  });
  WaitToSee("Avatar updated successfully!");
  // The card is paid only now, with the late answer, though the panel closed long before.
  EXPECT_EQ(Cards(Inventory::kAvatarCard), 0);
}

}  // namespace
}  // namespace kestrune
