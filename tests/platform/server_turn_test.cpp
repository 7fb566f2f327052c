// The server's turns: the writes of one are committed together, and nothing that tells of them leaves before.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <list>

#include "server/database.h"
#include "server/server.h"
#include "support/temporary_folder.h"
#include "wire/envelope.h"

namespace kestrune::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using wire::Json;
using wire::Status;

struct StillWorld final : Environment {
  double Now() override { return 0; }
  std::int64_t UtcSeconds() override { return 0; }
  void RandomBytes(std::span<std::uint8_t> bytes) override {
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(++drawn);
  }
  void Offload(std::function<void()>, std::function<void()>) override { ADD_FAILURE() << "nothing here is hashed"; }
  void Log(std::string_view line) override { log.emplace_back(line); }

  std::uint64_t drawn = 0;
  std::vector<std::string> log;
};

// A device, which notes with each answer the player's coins as another reader of the file finds them then.
struct Player final : Connection {
  explicit Player(Database& onlooker) : onlooker(onlooker) {}

  void Send(std::string message) override {
    const auto decoded = wire::Decode(message);
    ASSERT_TRUE(decoded && std::holds_alternative<wire::Answer>(*decoded)) << message;
    answers.push_back(std::get<wire::Answer>(*decoded));
    on_disk.push_back(Coins());
  }
  void Close() override { ADD_FAILURE() << "closed"; }

  std::optional<std::int64_t> Coins() const {
    const auto row = onlooker.First("SELECT coins FROM wallets WHERE user = ?", user);
    return row ? std::optional(row->Whole(0)) : std::nullopt;
  }
  // Status and balance, or the status alone.
  std::vector<std::string> Heard() const {
    std::vector<std::string> heard;
    for (const wire::Answer& answer : answers) {
      heard.push_back(answer.body.contains("balance")
                          ? fmt::format("{} {}", static_cast<int>(answer.status), answer.body["balance"].get<int>())
                          : std::to_string(static_cast<int>(answer.status)));
    }
    return heard;
  }

  Database& onlooker;
  std::int64_t user = 0;
  ConnectionId id = 0;
  std::vector<wire::Answer> answers;
  std::vector<std::optional<std::int64_t>> on_disk;
};

class ServerTurns : public testing::Test {
 protected:
  // A connection that has not signed in.
  Player& Open() {
    Player& player = players_.emplace_back(onlooker);
    player.id = server.Open(player, "192.0.2.1");
    return player;
  }
  // Signed in, with that turn over.
  Player& SignIn() {
    Player& player = Open();
    server.Receive(player.id, wire::Encode(wire::Request{.id = ++requests_, .op = "account.guest"}));
    server.EndTurn();
    player.user = std::stoll(player.answers.at(0).body.at("user").get<std::string>());
    player.answers.clear();
    player.on_disk.clear();
    return player;
  }

  void Ask(Player& player, const std::string& op, Json body = Json::object()) {
    server.Receive(player.id, wire::Encode(wire::Request{.id = ++requests_, .op = op, .body = std::move(body)}));
  }
  void Change(Player& player, std::int64_t amount) {
    Ask(player, "wallet.change", {{"request", std::to_string(requests_)}, {"key", "coins"}, {"amount", amount}});
  }

  // Whether another reader of the file has seen a commit since it last asked.
  bool Committed() {
    const std::int64_t version = onlooker.First("PRAGMA data_version")->Whole(0);
    return std::exchange(data_version_, version) != version;
  }

  TemporaryFolder folder;
  Database database{folder / "server.db"};
  Database onlooker{folder / "server.db"};
  StillWorld world;
  Server server{{.opening_balance = 500, .guests = true}, database, world};

 private:
  std::list<Player> players_;
  std::int64_t requests_ = 0, data_version_ = 0;
};

TEST_F(ServerTurns, CommitTheirWritesOnceAndAnswerOnlyAfterThat) {
  Player& ann = SignIn();
  Player& bob = SignIn();
  Committed();

  Change(ann, 10);
  Change(bob, 20);
  Change(ann, 5);
  Ask(bob, "ping");
  EXPECT_FALSE(Committed());
  EXPECT_THAT(ann.answers, IsEmpty());
  EXPECT_THAT(bob.answers, IsEmpty());

  server.EndTurn();
  EXPECT_TRUE(Committed());
  EXPECT_THAT(ann.Heard(), ElementsAre("0 510", "0 515"));
  EXPECT_THAT(bob.Heard(), ElementsAre("0 520", "0"));
  // Even the first answer left only once all three changes were on the disk: they went there together.
  EXPECT_THAT(ann.on_disk, ElementsAre(515, 515));
  EXPECT_EQ(bob.on_disk.front(), 520);

  server.EndTurn();
  EXPECT_FALSE(Committed()) << "a turn with no work";
}

TEST_F(ServerTurns, WhoseCommitFailsAnswerEachRequestWithTheErrorAndKeepWhatWasAcknowledged) {
  Player& ann = SignIn();
  Player& bob = SignIn();
  Change(ann, 10);
  server.EndTurn();

  // From here, a commit that holds a change of coins breaks a rule that is checked only as it commits.
  database.Script(R"(
    CREATE TABLE anchors (id INTEGER PRIMARY KEY);
    CREATE TABLE dangling (anchor INTEGER REFERENCES anchors DEFERRABLE INITIALLY DEFERRED);
    CREATE TRIGGER doomed AFTER UPDATE ON wallets BEGIN INSERT INTO dangling VALUES (1); END)");
  Change(ann, 1);
  Change(bob, 2);
  Ask(ann, "ping");
  EXPECT_THAT(ann.Heard(), ElementsAre("0 510"));
  EXPECT_THAT(bob.answers, IsEmpty());
  server.EndTurn();

  EXPECT_THAT(ann.Heard(), ElementsAre("0 510", "1", "1"));
  EXPECT_THAT(bob.Heard(), ElementsAre("1"));
  EXPECT_THAT(world.log, testing::Contains(testing::HasSubstr("error in committing a turn")));
  EXPECT_EQ(ann.Coins(), 510);
  EXPECT_EQ(bob.Coins(), std::nullopt);

  database.Script("DROP TRIGGER doomed");
  Change(ann, 1);
  server.EndTurn();
  EXPECT_EQ(ann.Heard().back(), "0 511");
  EXPECT_EQ(ann.Coins(), 511);
}

TEST_F(ServerTurns, WhoseCommitFailsLeaveWhoSignedInDuringThemSignedOut) {
  database.Script(R"(
    CREATE TABLE anchors (id INTEGER PRIMARY KEY);
    CREATE TABLE dangling (anchor INTEGER REFERENCES anchors DEFERRABLE INITIALLY DEFERRED);
    CREATE TRIGGER doomed AFTER INSERT ON sessions BEGIN INSERT INTO dangling VALUES (1); END)");
  Player& ann = Open();
  Ask(ann, "account.guest");
  server.EndTurn();
  ASSERT_THAT(ann.Heard(), ElementsAre("1"));

  // The account was undone, and its number may go to the next one made: this connection must not act as that.
  Ask(ann, "ping");
  server.EndTurn();
  EXPECT_EQ(ann.answers.back().status, Status::kNotSignedIn);

  database.Script("DROP TRIGGER doomed");
  Ask(ann, "account.guest");
  server.EndTurn();
  EXPECT_TRUE(ann.answers.back().ok());
  Ask(ann, "ping");
  server.EndTurn();
  EXPECT_TRUE(ann.answers.back().ok());
}

}  // namespace
}  // namespace kestrune::server
