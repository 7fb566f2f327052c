#include "platform/records/records_test.h"

namespace kestrune {
namespace {

class SavedGames : public RecordsTest {
 protected:
  bool Save(const Bytes& data) {
    return Await<bool>(ann, [&](auto done) { platform().saveGamedata(data, [=](bool ok, auto...) { done(ok); }); });
  }
  // Nothing for a failure.
  std::optional<Bytes> Load(sim::Phone& phone) {
    return Await<std::optional<Bytes>>(phone, [](auto done) {
      platform().LoadGamedata([=](bool ok, bool, const auto& data) { done(ok ? data : std::nullopt); });
    });
  }

  const Bytes record{0, 255, '{', 7};
};

TEST_F(SavedGames, KeepsOnePerPlayerUntilItIsDeleted) {
  EXPECT_TRUE(Save({1}));
  EXPECT_TRUE(Save(record));
  EXPECT_FALSE(Save(Bytes(300'000, 1)));
  EXPECT_EQ(Load(SignIn("bob")), Bytes());
  Ask(simulator.phone("bob"), "save.delete", {{"user", UserId(ann)}});
  EXPECT_EQ(Load(ann), record);

  EXPECT_TRUE(Await<bool>(ann, [](auto done) { platform().deleteGamedata([=](bool ok, auto...) { done(ok); }); }));
  EXPECT_EQ(Load(ann), Bytes());
}

TEST_F(SavedGames, ALostLinkIsAFailureAndNotAnEmptyRecord) {
  ann.uplink.up = false;
  EXPECT_EQ(Load(ann), std::nullopt);
  EXPECT_FALSE(Save(record));
}

}  // namespace
}  // namespace kestrune
