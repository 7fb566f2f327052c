// The prize wheel: where its body comes to rest, and the wheel of the real menu on a simulated phone, signed in, with
// the server's time known: what a spin costs, and that what it owes is paid exactly once.
#include "game/economy/spinner_script.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/preferences.h"
#include "engine/scene_manager.h"
#include "game/economy/wheel_sectors.h"
#include "game/online/cloud_player_data.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/room_membership.h"
#include "game/records/inventory.h"
#include "game/server_custom_data.h"
#include "sim/table.h"
#include "support/device_test.h"

namespace kestrune {
namespace {

using sim::Phone;

class WheelBody : public DeviceTest {};

TEST_F(WheelBody, EveryTorqueOfASectorComesToRestOnIt) {
  constexpr int kMostSteps = 1000;
  for (int sector = 0; sector < kWheelSectorCount; ++sector) {
    for (int torque = kWheelSectors[sector].low_torque; torque < kWheelSectors[sector].high_torque; ++torque) {
      Node& face = NewNode("Face");
      RigidBody2D& body = face.Add<RigidBody2D>(kWheelBody);
      RunFrames();
      body.AddTorque(static_cast<float>(torque));
      int steps = 0;
      do {
        device.Tick(Time::kFixedStep);
      } while (body.angularVelocity() != 0 && ++steps < kMostSteps);
      ASSERT_LT(steps, kMostSteps) << "torque " << torque << " never comes to rest";
      EXPECT_EQ(SectorAt(ZAngle(face)), sector) << "torque " << torque << " rests at " << ZAngle(face);
      EXPECT_NEAR(body.rotation(), torque * 2.33f, 0.01f * torque);
      face.Destroy();
    }
  }
}

TEST(WheelCountdown, ShowsTheHoursWithinADay) {
  const struct {
    int seconds;
    const char* text;
  } cases[] = {{25 * 3600, "01:00:00"}, {4 * 3600, "04:00:00"}, {3661, "01:01:01"}, {59, "00:00:59"}, {-5, "00:00:00"}};
  for (const auto& c : cases) EXPECT_EQ(SpinnerScript::CountdownText(c.seconds), c.text) << c.seconds;
}

// The real menu's wheel, on a phone that is signed in and knows the server's time.
class Wheel : public testing::Test {
 protected:
  Wheel() {
    Open();
    phone.Inside([] {
      Inventory::Current().cards[Inventory::kSpinnerCard].SetQuantity(0);
      MultiplayerManager::Instance()->room().LinkChanged(true);
    });
  }

  void Open() {
    if (!phone.running()) phone.Start();
    table.WaitForMenu();
    simulator.WaitUntil("the sign-in", [&] { return phone.Inside(MultiplayerManager::isSignIn); });
    simulator.WaitUntil("the server's time",
                        [&] { return phone.Inside([] { return ServerCustomData::Instance()->ServerTimeKnown(); }); });
    simulator.Wait(3);  // For the cloud save, which the sign-in loads.
  }

  static SpinnerScript& Spinner() { return *Scenes().root().Find("SpinnerScript")->Get<SpinnerScript>(); }
  // The next spins land on `sector`, with the lowest torque of its range, and an emoji prize is emoji `emoji`.
  void Force(int sector, int emoji = 1) {
    phone.Inside([=] {
      Spinner().draw = [=](int low, int high) {
        if (high == kWheelSectorCount) return sector;
        if (low == 1) return emoji;
        return low;
      };
    });
  }
  int Cards() {
    return phone.Inside([] { return Inventory::Current().cards[Inventory::kSpinnerCard].Quantity(); });
  }
  void SetCards(int count) {
    phone.Inside([=] { Inventory::Current().cards[Inventory::kSpinnerCard].SetQuantity(count); });
  }
  std::int64_t ServerBalance() {
    return simulator.network().database().First("SELECT coins FROM wallets").value().Whole(0);
  }
  std::optional<int> Owed() {
    return phone.Inside([] { return SpinnerScript::OwedPrize(); });
  }
  bool Turning() {
    return phone.Inside([] { return Spinner().spinstatus(); });
  }
  bool ResultShown() {
    return phone.Inside([] { return Scenes().root().Find("SpinResult")->active(); });
  }
  void WaitForResult() {
    simulator.WaitUntil(
        "the result", [&] { return ResultShown(); }, 20);
  }
  // To its end, and then closed.
  void WatchVideo() {
    phone.Tap("WheelPanel/Card/Controls/VideoOffer/WatchAd");
    simulator.WaitUntil("the end of the video", [&] { return phone.Sees("Reward earned!"); });
    phone.CloseAdvert();
  }
  void CloseResult() {
    simulator.Wait(2.1f);
    phone.Tap("SpinResult/Continue");
    simulator.Wait(0.5f);
    ASSERT_FALSE(ResultShown());
  }

  sim::Simulator simulator;
  Phone& phone = simulator.phone();
  sim::Table table{simulator, phone};
};

TEST_F(Wheel, StandsInsideItsCardFromPointerToFoot) {
  phone.Tap("Wheel/Open");
  phone.Inside([] {
    const Rect card = Scenes().Find("WheelPanel")->Find("Card")->WorldRect();
    for (const char* part : {"Stand", "Pointer"}) {
      const Rect rect = Scenes().Find("WheelPanel")->Find(part)->WorldRect();
      EXPECT_EQ(rect.Intersection(card), rect) << part;
    }
  });
}

TEST_F(Wheel, PaysWithTheFreeSpinFirstThenACardThenRefusesAndEverySpinRestartsTheCooldown) {
  constexpr int kCooldown = SpinnerScript::kFinalSpinTime;
  Force(4);
  SetCards(1);
  phone.Tap("Wheel/Open");
  EXPECT_TRUE(phone.Sees("Free"));
  phone.Tap("Spin");
  WaitForResult();
  EXPECT_EQ(Cards(), 1) << "the free spin goes first";
  EXPECT_NEAR(phone.Inside([] { return Spinner().FinalSpinTimeLeft() - SpinnerScript::returnCurrentTime(); }),
              kCooldown, 2);
  CloseResult();

  simulator.SkipTime(3600);
  simulator.Wait(0.1f);
  EXPECT_TRUE(phone.Sees("02:59:5")) << phone.DescribeScreen();
  phone.Tap("Spin");
  WaitForResult();
  EXPECT_EQ(Cards(), 0);
  EXPECT_NEAR(phone.Inside([] { return Spinner().FinalSpinTimeLeft() - SpinnerScript::returnCurrentTime(); }),
              kCooldown, 2)
      << "a paid spin restarts the cooldown too";
  CloseResult();

  phone.Tap("Spin");
  EXPECT_TRUE(phone.Sees("Out of cards! Get more in the shop to spin again!"));
  EXPECT_FALSE(Turning());
  EXPECT_EQ(Owed(), std::nullopt);
}

// The player's other device reads the cloud as it signs in: a card spent here must be spent there.
TEST_F(Wheel, ASpentCardGoesToTheCloudAtOnce) {
  const auto cloud_cards = [&] {
    const auto stored = simulator.network().database().First("SELECT data FROM saved_games");
    const server::Blob& data = stored.value().Bytes(0);
    const nlohmann::json record = nlohmann::json::parse(data.begin(), data.end());
    return record["inventoryData"]["cards"][Inventory::kSpinnerCard]["quantity"].get<int>();
  };
  Force(4);
  SetCards(1);
  phone.Inside([] { CloudPlayerData::Instance()->SaveGameData(); });
  simulator.Wait(1);
  ASSERT_EQ(cloud_cards(), 1);
  phone.Tap("Wheel/Open");
  phone.Tap("Spin");  // The free spin.
  WaitForResult();
  CloseResult();
  phone.Tap("Spin");
  simulator.Wait(1);
  EXPECT_EQ(Cards(), 0);
  EXPECT_EQ(cloud_cards(), 0);
  WaitForResult();
}

TEST_F(Wheel, ADoubleTapIsOneSpin) {
  Force(6);  // A Spinner Card, so that what was paid and won shows in the count.
  SetCards(2);
  phone.Tap("Wheel/Open");
  for (int spin = 0; spin < 2; ++spin) {  // The free spin, then a card.
    phone.Tap("Spin");
    phone.Tap("Spin");
    simulator.Wait(0.05f);
    phone.Tap("Spin");
    WaitForResult();
    CloseResult();
  }
  EXPECT_EQ(Cards(), 2 + 1 + 1 - 1);
}

// However the spin is cut short, its prize is paid once: on the way out, at once, or when the game comes back.
TEST_F(Wheel, APrizeIsPaidOnceWhenTheSpinIsCutShort) {
  const struct {
    const char* how;
    std::function<void(Phone&)> cut;
  } cases[] = {
      {"the game is killed", [](Phone& phone) { phone.Kill(); }},
      {"the menu is left", [](Phone& phone) { phone.Inside([] { Scenes().Load("Menu"); }); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    simulator.SkipTime(SpinnerScript::kFinalSpinTime);
    simulator.Wait(0.1f);
    const std::int64_t balance = ServerBalance();
    Force(1);  // 50 coins.
    phone.Tap("Wheel/Open");
    phone.Tap("Spin");
    simulator.Wait(1);
    ASSERT_TRUE(Turning());
    EXPECT_EQ(Owed(), 1);
    c.cut(phone);
    simulator.Wait(2);
    Open();
    simulator.WaitUntil("the prize", [&] { return ServerBalance() == balance + 50; });
    EXPECT_EQ(Owed(), std::nullopt);
    EXPECT_FALSE(phone.Inside([] { return Spinner().canTakeSpin(); })) << "the free spin is spent";
    if (ResultShown()) CloseResult();
    if (phone.CanTap("WheelPanel/Card/Close")) phone.Tap("WheelPanel/Card/Close");

    phone.Kill();
    Open();
    simulator.Wait(3);
    EXPECT_EQ(ServerBalance(), balance + 50) << "paid again";
    EXPECT_FALSE(ResultShown());
  }
}

// Neither Back nor the close button leaves the wheel while it turns: it stops on its sector, which pays once; Back then
// closes the result, and the wheel stands still when it is opened again.
TEST_F(Wheel, BackWaitsForTheTurningWheelToStop) {
  Force(1);  // 50 coins.
  SetCards(2);
  const std::int64_t balance = ServerBalance();
  phone.Tap("Wheel/Open");
  phone.Tap("Spin");
  simulator.Wait(1);
  phone.Press(Key::kBack);
  phone.Tap("WheelPanel/Card/Close");
  simulator.Wait(0.5f);
  EXPECT_TRUE(Turning() && phone.Inside([] { return Scenes().root().Find("WheelPanel")->shown(); }));
  WaitForResult();
  simulator.WaitUntil("the prize", [&] { return ServerBalance() == balance + 50; });
  EXPECT_EQ(phone.Inside([] { return SectorAt(ZAngle(*Scenes().root().Find("WheelFace"))); }), 1);
  simulator.Wait(2.1f);
  phone.Press(Key::kBack);
  simulator.Wait(0.5f);
  EXPECT_FALSE(ResultShown());
  phone.Press(Key::kBack);
  EXPECT_FALSE(phone.Inside([] { return Scenes().root().Find("WheelPanel")->active(); }));
  Force(5);
  phone.Tap("Wheel/Open");
  EXPECT_EQ(phone.Inside([] { return Scenes().root().Find("WheelFace")->Get<RigidBody2D>()->angularVelocity(); }), 0)
      << "the wheel turns by itself";
  phone.Tap("Spin");
  WaitForResult();
  EXPECT_EQ(phone.Inside([] { return SectorAt(ZAngle(*Scenes().root().Find("WheelFace"))); }), 5);
  simulator.Wait(3);
  EXPECT_EQ(ServerBalance(), balance + 50 + 150);
}

TEST_F(Wheel, AVideoGivesACardAndSpinsItOrKeepsItWhenTheWheelCannotSpin) {
  Force(4);
  phone.Tap("Wheel/Open");
  phone.Tap("Spin");  // The free spin, so that the video is offered.
  WaitForResult();
  CloseResult();

  WatchVideo();
  simulator.WaitUntil("the video's spin", [&] { return Turning(); });
  EXPECT_TRUE(phone.Sees("Reward success!"));
  EXPECT_EQ(Cards(), 0) << "given and spent";
  WaitForResult();
  CloseResult();

  // The free spin comes back while the video plays: it is used, and the card stays.
  phone.Tap("WheelPanel/Card/Close");
  simulator.WaitUntil("the next video",
                      [&] { return phone.Inside([] { return AdsManager::Instance()->IsRewardedVideoAvailable(); }); });
  phone.Tap("Wheel/Open");
  phone.Tap("WheelPanel/Card/Controls/VideoOffer/WatchAd");
  simulator.SkipTime(SpinnerScript::kFinalSpinTime);
  simulator.WaitUntil("the end of the video", [&] { return phone.Sees("Reward earned!"); });
  phone.CloseAdvert();
  simulator.WaitUntil("the video's spin", [&] { return Turning(); });
  EXPECT_EQ(Cards(), 1);
  WaitForResult();
  CloseResult();

  // A video that ends after the wheel has closed still gives its card, once.
  phone.Tap("WheelPanel/Card/Close");
  phone.Inside([] { AdsManager::updateOnRewardSuccess(true, AdsManager::AdType::SpinWheel); });
  simulator.Wait(0.5f);
  EXPECT_EQ(Cards(), 2);
  EXPECT_FALSE(Turning());
  EXPECT_EQ(Owed(), std::nullopt);
}

TEST_F(Wheel, TicksEveryTenDegreesAndAcrossZero) {
  phone.Inside([] {
    SpinnerScript& wheel = Spinner();
    const struct {
      float angle;
      bool ticks;
    } turns[] = {{0, false}, {9.5f, false}, {10, true}, {355, true}, {359, false}, {0.5f, true}, {5, false}};
    wheel.Ticks(0);
    for (const auto& turn : turns) EXPECT_EQ(wheel.Ticks(turn.angle), turn.ticks) << turn.angle;
  });
}

TEST(WheelBeforeTheRecords, OpensOnlyOnceTheyAreLoaded) {
  sim::Simulator simulator;
  Phone& phone = simulator.phone();
  // Not the table's way into the menu, which waits for the records to close the daily reward that they open.
  const sim::Table returning(simulator, phone);
  simulator.WaitUntil("the menu", [&] { return phone.Inside([] { return Scenes().current().name == "Menu"; }); });
  simulator.WaitUntil("the sign-in", [&] { return phone.Inside(MultiplayerManager::isSignIn); });
  phone.Inside([] { MultiplayerManager::Instance()->room().LinkChanged(true); });
  phone.Tap("Wheel/Open");
  const auto open = [&] { return phone.Inside([] { return Scenes().root().Find("WheelPanel")->active(); }); };
  EXPECT_FALSE(open());
  simulator.WaitUntil("the records", open, 10);
  simulator.WaitUntil(
      "the free spin", [&] { return phone.Sees("Free"); }, 5);
}

TEST_F(Wheel, NoFreeSpinBeforeTheServerHasToldTheTime) {
  phone.Inside([] {
    ServerCustomData::Instance()->ServerTimeStamp = 0;
    Inventory::Current().FinalSpinTimer = 0;
    Inventory::Current().canTakeSpin = 0;
    CloudPlayerData::OnPlayerDataLoadQuorvane();
  });
  simulator.Wait(0.1f);
  EXPECT_FALSE(phone.Inside([] { return Spinner().canTakeSpin(); }));
}

}  // namespace
}  // namespace kestrune
