// The prize wheel by taps: a free spin in every cooldown, the calendar moved on between them, and each sector drawn in
// turn. The wheel must stop with that sector's picture under the pointer, and pay what the picture shows.
#include <gtest/gtest.h>

#include "engine/scene_manager.h"
#include "engine/widgets/image.h"
#include "game/economy/spinner_script.h"
#include "game/economy/wheel_sectors.h"
#include "game/online/multiplayer_manager.h"
#include "game/records/emoji_faces.h"
#include "game/records/inventory.h"
#include "game/server_custom_data.h"
#include "scenes/menu/wheel_screens.h"
#include "sim/table.h"

namespace kestrune::sim {
namespace {

// Spins the wheel once for each sector by replacing the script's draw, and checks the stop, the
// picture and the payment each time. Possessions is read before and after a spin, and Paid works
// out what the second reading should be. SectorUnderThePointer measures the stopped face by
// geometry instead of asking the script where it meant to stop. The panel stays open from one
// round to the next, because the next round first reads its countdown.
constexpr int kEmojiWon = 5;

struct Owned {
  std::int64_t coins;
  std::array<int, 4> cards;
  std::array<int, 16> emojis;
};

Owned Possessions(Simulator& simulator, Phone& phone) {
  // The coins come from the server's database and the rest from the phone's inventory. Taking the
  // first wallet is right only while one account exists, as with the single phone here.
  Owned owned{.coins = simulator.network().database().First("SELECT coins FROM wallets").value().Whole(0)};
  phone.Inside([&] {
    const Inventory& inventory = Inventory::Current();
    for (int i = 0; i < 4; ++i) owned.cards[i] = inventory.cards[i].Quantity();
    for (int i = 0; i < 16; ++i) owned.emojis[i] = inventory.emojis[i].Quantity();
  });
  return owned;
}

// What `before` becomes when `sector` pays.
Owned Paid(Owned before, const WheelSector& sector) {
  // What `amount` means depends on the prize: an index into the cards or a number of coins. For an
  // emoji it is not used, and emoji 5 goes to slot 4.
  switch (sector.prize) {
    case WheelSector::Prize::kCard: ++before.cards[sector.amount]; break;
    case WheelSector::Prize::kCoins: before.coins += sector.amount; break;
    case WheelSector::Prize::kEmoji: ++before.emojis[kEmojiWon - 1]; break;
    case WheelSector::Prize::kNothing: break;
  }
  return before;
}

// The picture on the face that lies nearest the pointer, by where it is on the screen.
int SectorUnderThePointer() {
  const Node& face = *Scenes().root().Find("WheelPanel")->Find("WheelFace");
  const Vec3 centre = face.WorldPosition();
  const Vec3 up = Scenes().root().Find("WheelPanel")->Find("Pointer")->WorldPosition() - centre;
  int nearest = -1;
  // Below the least possible cosine, -1, so the first sector looked at always takes the lead.
  float best = -2;
  for (int i = 0; i < kWheelSectorCount; ++i) {
    const Vec3 to = face.Find(menu::WheelPrizeName(i))->WorldPosition() - centre;
    const float cosine = glm::dot(glm::normalize(Vec2(to)), glm::normalize(Vec2(up)));
    if (cosine > best) best = cosine, nearest = i;
  }
  EXPECT_GT(best, std::cos(kSectorDegrees / 2 * kPi / 180)) << "no picture lies within its sector of the pointer";
  return nearest;
}

TEST(PrizeWheel, EverySectorStopsUnderThePointerAndPaysWhatItShows) {
  Simulator simulator({.seed = 5});
  Phone& phone = simulator.phone();
  Table table(simulator, phone);
  table.WaitForMenu();
  simulator.WaitUntil("the server's time", [&] {
    return phone.Inside(
        [] { return MultiplayerManager::isSignIn() && ServerCustomData::Instance()->ServerTimeKnown(); });
  });
  simulator.Wait(3);
  const auto badge = [&] { return phone.Inside([] { return Scenes().root().Find("FreeSpin")->shown(); }); };

  for (int i = 0; i < kWheelSectorCount; ++i) {
    SCOPED_TRACE(kWheelSectors[i].text);
    if (i > 0) {
      EXPECT_FALSE(badge()) << "the cooldown runs";
      simulator.SkipTime(SpinnerScript::kFinalSpinTime - 30);
      simulator.Wait(1);
      // Of the 30 seconds left, the time since the last spin and the second just waited are gone,
      // so the countdown must stand in the twenties.
      EXPECT_TRUE(phone.Sees("00:00:2")) << "the last half minute";
      phone.Tap("WheelPanel/Card/Close");
      EXPECT_FALSE(badge());
      simulator.SkipTime(30);
      simulator.Wait(0.5f);
    }
    ASSERT_TRUE(badge()) << "a free spin is ready";
    const Owned before = Possessions(simulator, phone);
    phone.Inside([i] {
      // Each end of the sector's torques in turn.
      Scenes().root().Find("SpinnerScript")->Get<SpinnerScript>()->draw = [i](int low, int high) {
        // The range tells which draw is being asked for, and `high` is exclusive. First comes the
        // sector, then the emoji's number; what remains is a torque, the lowest for even sectors
        // and `high - 1` for odd ones.
        if (high == kWheelSectorCount) return i;
        if (low == 1) return kEmojiWon;
        return i % 2 == 0 ? low : high - 1;
      };
    });

    phone.Tap("Wheel/Open");
    EXPECT_TRUE(phone.Sees("Free"));
    phone.Tap("Spin");
    simulator.WaitUntil(
        "the result", [&] { return phone.Sees("Tap to continue"); }, 20);
    EXPECT_EQ(phone.Inside(SectorUnderThePointer), i);
    EXPECT_TRUE(phone.Sees(kWheelSectors[i].text));
    phone.Inside([i] {
      const Node& result = *Scenes().root().Find("SpinResult");
      const Ref<Image> shown = result.Find("Picture")->Get<Image>();
      const Ref<Node> on_face = Scenes().root().Find("WheelFace")->Find(menu::WheelPrizeName(i))->Find("Picture");
      if (on_face) {
        EXPECT_TRUE(shown->node().shown());
        EXPECT_EQ(shown->sprite(), on_face->Get<Image>()->sprite()) << "the result shows the face's picture";
      } else {
        EXPECT_EQ(result.Find("Emoji")->Get<Label>()->text(), EmojiOf(kEmojiWon)->glyph);
      }
    });
    const Owned expected = Paid(before, kWheelSectors[i]);
    // For a prize other than coins this holds at once if the wallet is unchanged, so the second
    // waited after it gives a late or extra payment time to show.
    simulator.WaitUntil("the wallet", [&] { return Possessions(simulator, phone).coins == expected.coins; });
    simulator.Wait(1);
    const Owned after = Possessions(simulator, phone);
    EXPECT_EQ(after.coins, expected.coins);
    EXPECT_EQ(after.cards, expected.cards);
    EXPECT_EQ(after.emojis, expected.emojis);
    phone.Tap("SpinResult/Continue");
    simulator.Wait(0.5f);
  }
}

}  // namespace
}  // namespace kestrune::sim
