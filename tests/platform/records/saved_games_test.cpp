#include "platform/records/records_test.h"

namespace kestrune {
namespace {

struct Saved {
  bool success = false, conflict = false;
  std::optional<Bytes> data;
  std::int64_t revision = 0;
};

class SavedGames : public RecordsTest {
 protected:
  // `save` names it: a save sent again keeps its name.
  Saved Save(const Bytes& data, std::int64_t basedOn, const std::string& save = "first") {
    return Await<Saved>(ann, [&](auto done) {
      platform().saveGamedata(data, basedOn, save,
                              [=](bool ok, bool conflict, const auto& newer, std::int64_t revision) {
                                done({ok, conflict, newer, revision});
                              });
    });
  }
  // Nothing for a failure.
  std::optional<Bytes> Load(sim::Phone& phone) { return Read(phone).data; }
  Saved Read(sim::Phone& phone) {
    return Await<Saved>(phone, [](auto done) {
      platform().LoadGamedata([=](bool ok, bool, const auto& data, std::int64_t revision) {
        done({ok, false, ok ? data : std::nullopt, revision});
      });
    });
  }

  const Bytes record{0, 255, '{', 7};
};

TEST_F(SavedGames, KeepsOnePerPlayerUntilItIsDeleted) {
  EXPECT_TRUE(Save({1}, 0).success);
  EXPECT_TRUE(Save(record, 1).success);
  EXPECT_FALSE(Save(Bytes(300'000, 1), 2).success);
  EXPECT_EQ(Load(SignIn("bob")), Bytes());
  Ask(simulator.phone("bob"), "save.delete", {{"user", UserId(ann)}});
  EXPECT_EQ(Load(ann), record);

  EXPECT_TRUE(Await<bool>(ann, [](auto done) { platform().deleteGamedata([=](bool ok, auto...) { done(ok); }); }));
  EXPECT_EQ(Load(ann), Bytes());
}

// Two devices of one player: the one that saves second, on what it read before the first saved, is refused with the
// first one's record, and then saves on that, even when it built the same bytes; a save sent again is answered as it
// was. A device that names no revision writes as it always did. The count goes on through a delete and a restart of
// the server.
TEST_F(SavedGames, ASaveBuiltOnAnOlderRevisionIsRefusedWithTheNewerRecord) {
  EXPECT_EQ(Read(ann).revision, 0);
  const Saved first = Save({1}, 0);
  EXPECT_TRUE(first.success);
  EXPECT_EQ(first.revision, 1);

  const Saved again = Save({1}, 0);
  EXPECT_TRUE(again.success) << "the same save again, from a device that never heard the first answer";
  EXPECT_EQ(again.revision, 1);
  EXPECT_TRUE(Save({1}, 0, "second").conflict) << "the same bytes, built by another device";

  const Saved stale = Save({2}, 0, "second");
  EXPECT_FALSE(stale.success);
  EXPECT_TRUE(stale.conflict);
  EXPECT_EQ(stale.data, Bytes{1});
  EXPECT_EQ(stale.revision, 1);
  EXPECT_EQ(Load(ann), Bytes{1}) << "the refused save changed nothing";

  const Saved merged = Save({1, 2}, stale.revision, "third");
  EXPECT_TRUE(merged.success);
  EXPECT_EQ(merged.revision, 2);

  const std::string text = wire::ToBase64(record);
  EXPECT_TRUE(Ask(ann, "save.put", {{"data", text}}).ok());
  EXPECT_EQ(Read(ann).revision, 3);
  const wire::Answer refused = Ask(ann, "save.put", {{"data", text}, {"revision", 2}});
  EXPECT_EQ(refused.status, wire::Status::kConflict);
  EXPECT_EQ(refused.body["revision"], 3);

  EXPECT_TRUE(Ask(ann, "save.delete").ok());
  simulator.network().RestartServer();
  simulator.Wait(5);
  simulator.WaitUntil("the sign-in again", [&] { return IsUp(ann); });
  const Saved deleted = Read(ann);
  EXPECT_EQ(deleted.data, Bytes());
  EXPECT_EQ(deleted.revision, 4);
  EXPECT_TRUE(Save(record, 3).conflict) << "built on the record that was deleted";
}

TEST_F(SavedGames, ARecordKeptFromBeforeRevisionsWereCountedHasTheFirst) {
  server::Database& database = simulator.network().database();
  database.Script(
      "DROP TABLE saved_games; DROP TABLE saved_game_writes;"
      "CREATE TABLE saved_games (user INTEGER PRIMARY KEY REFERENCES accounts, data BLOB NOT NULL)");
  database.Run("INSERT INTO saved_games VALUES (?, ?)", std::stoll(UserId(ann)), record);
  simulator.network().RestartServer();
  simulator.Wait(5);
  simulator.WaitUntil("the sign-in again", [&] { return IsUp(ann); });
  const Saved kept = Read(ann);
  EXPECT_EQ(kept.data, record);
  EXPECT_EQ(kept.revision, 1);
  EXPECT_EQ(Save({1}, 1).revision, 2);
}

TEST_F(SavedGames, ALostLinkIsAFailureAndNotAnEmptyRecord) {
  ann.uplink.up = false;
  EXPECT_EQ(Load(ann), std::nullopt);
  EXPECT_FALSE(Save(record, 0).success);
}

}  // namespace
}  // namespace kestrune
