// A device has a while to sign in before the server gives up on it, and the time that the server itself takes to hash
// a password is not counted in that while.

#include <gmock/gmock.h>

#include "server/database.h"
#include "server/server.h"
#include "support/temporary_folder.h"
#include "wire/envelope.h"

namespace kestrune::server {
namespace {

using wire::Status;

// A clock that the test moves, and a worker that hashes only when the test lets it.
struct SlowWorld final : Environment {
  double Now() override { return now; }
  std::int64_t UtcSeconds() override { return static_cast<std::int64_t>(now); }
  void RandomBytes(std::span<std::uint8_t> bytes) override {
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(++drawn);
  }
  void Offload(std::function<void()> work, std::function<void()> done) override {
    offloaded.emplace_back(std::move(work), std::move(done));
  }
  void Log(std::string_view) override {}

  void FinishOffloaded() {
    for (const auto& [work, done] : std::exchange(offloaded, {})) {
      work();
      done();
    }
  }

  double now = 0;
  std::uint64_t drawn = 0;
  std::vector<std::pair<std::function<void()>, std::function<void()>>> offloaded;
};

struct Device final : Connection {
  void Send(std::string message) override { answers.push_back(std::get<wire::Answer>(*wire::Decode(message))); }
  void Close() override { closed = true; }

  ConnectionId id = 0;
  std::vector<wire::Answer> answers;
  bool closed = false;
};

class SignInWait : public testing::Test {
 protected:
  void Open(Device& device) { device.id = server.Open(device, "192.0.2.1"); }
  void Ask(Device& device, const char* op, const char* name, const char* password) {
    server.Receive(device.id, wire::Encode(wire::Request{
                                  .id = 1, .op = op, .body = {{"name", name}, {"password", password}}}));
    server.EndTurn();
  }
  void TickAt(double seconds) {
    world.now = seconds;
    server.Tick();
    server.EndTurn();
  }

  TemporaryFolder folder;
  Database database{folder / "server.db"};
  SlowWorld world;
  Server server{{.cheap_password_hashes = true}, database, world};
};

TEST_F(SignInWait, TheServersOwnHashingIsNotCountedAgainstTheDevice) {
  Device idle, newcomer, guesser;
  for (Device* device : {&idle, &newcomer, &guesser}) Open(*device);
  Ask(newcomer, "account.create", "newcomer", "a long password");
  world.now = 5;
  Ask(guesser, "account.enter", "nobody", "a long password");

  // The hashes wait behind many others: past the time for signing in, only the device that never asked is gone.
  TickAt(25);
  EXPECT_TRUE(idle.closed);
  EXPECT_FALSE(newcomer.closed);
  EXPECT_FALSE(guesser.closed);

  world.now = 30;
  world.FinishOffloaded();
  server.EndTurn();
  ASSERT_EQ(newcomer.answers.size(), 1u);
  EXPECT_TRUE(newcomer.answers[0].ok());
  ASSERT_EQ(guesser.answers.size(), 1u);
  EXPECT_EQ(guesser.answers[0].status, Status::kForbidden);

  // The guesser took 5 s of its own before it asked, and has the rest of its time to try again, and no more.
  TickAt(44);
  EXPECT_FALSE(guesser.closed);
  TickAt(46);
  EXPECT_TRUE(guesser.closed);
}

}  // namespace
}  // namespace kestrune::server
