// The server's durable writes: many players changing their coins at a device's pace, against a database file that
// syncs every commit to the disk, all on this one thread. Each turn takes the requests that came in while the last
// turn ended, as the listener's loop does, and an answer counts once the turn that holds it has ended. The requests
// reach the server's logic as texts, without sockets, so the listener's own work on each is not in the figure.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>
#include <list>
#include <random>
#include <thread>

#include "figures.h"
#include "server/database.h"
#include "server/server.h"
#include "support/temporary_folder.h"
#include "wire/envelope.h"

namespace kestrune::server {
namespace {

using Clock = std::chrono::steady_clock;
using wire::Json;

constexpr double kSecondsMeasured = 5;
// A player's device asks for one change at a time, and for the next no sooner than this after the last: within what
// the server allows one account.
constexpr auto kDevicePace = std::chrono::milliseconds(250);
// The server takes so many new accounts from one address at once.
constexpr int kPlayersPerAddress = 10;

struct RealWorld final : Environment {
  double Now() override { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }
  std::int64_t UtcSeconds() override { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); }
  void RandomBytes(std::span<std::uint8_t> bytes) override {
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random());
  }
  void Offload(std::function<void()>, std::function<void()>) override { errors.emplace_back("hashing offloaded"); }
  void Log(std::string_view line) override {
    if (line.starts_with("error")) errors.emplace_back(line);
  }

  std::mt19937_64 random{1};
  std::vector<std::string> errors;
};

struct Device final : Connection {
  void Send(std::string message) override {
    const auto decoded = wire::Decode(message);
    if (const auto* given = decoded ? std::get_if<wire::Answer>(&*decoded) : nullptr) answer = *given;
  }
  void Close() override { dropped = true; }

  ConnectionId id = 0;
  std::optional<wire::Answer> answer;  // The last.
  std::optional<Clock::time_point> asked;
  Clock::time_point next;
  bool dropped = false;
};

// The players, each with a device that is signed in as a guest.
class Crowd {
 public:
  Crowd(int players, bool grouped) : grouped_(grouped) {
    for (int index = 0; index < players; ++index) {
      Device& device = devices_.emplace_back();
      device.id = server_.Open(device, fmt::format("192.0.2.{}", index / kPlayersPerAddress));
      server_.Receive(device.id, wire::Encode(wire::Request{.id = ++requests_, .op = "account.guest"}));
    }
    server_.EndTurn();
    for (Device& device : devices_) {
      if (!device.answer || !device.answer->ok()) throw std::runtime_error("a guest could not sign in");
      device.answer.reset();
    }
  }

  // Throws if a change is refused or a device dropped.
  void Measure(double seconds) {
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    // Spread over the pace, as people who do not act in step.
    for (int index = 0; Device & device : devices_) device.next = start + kDevicePace * index++ / std::ssize(devices_);
    Clock::time_point now = start;
    while (now < end) {
      Clock::time_point soonest = Clock::time_point::max();
      int asked = 0;
      for (Device& device : devices_) {
        if (!device.asked && device.next <= now) {
          device.asked = now;
          device.next = now + kDevicePace;
          const Json change{{"request", std::to_string(++requests_)}, {"key", "coins"}, {"amount", 1}};
          server_.Receive(device.id,
                          wire::Encode(wire::Request{.id = requests_, .op = "wallet.change", .body = change}));
          ++asked;
          if (!grouped_) EndTurn();
        }
        if (!device.asked) soonest = std::min(soonest, device.next);
      }
      if (asked > 0 && grouped_) EndTurn();
      // As the loop waits for work, when there is none.
      if (asked == 0) std::this_thread::sleep_until(std::min(soonest, end));
      now = Clock::now();
      for (Device& device : devices_) {
        if (device.dropped) throw std::runtime_error("a device was dropped");
        if (!device.asked || !device.answer) continue;
        if (!device.answer->ok()) throw std::runtime_error("a change was refused: " + device.answer->message);
        ++acknowledged;
        milliseconds.push_back(std::chrono::duration<double, std::milli>(now - *device.asked).count());
        device.asked.reset();
        device.answer.reset();
      }
      if (!world_.errors.empty()) throw std::runtime_error(world_.errors.front());
    }
    measured += std::chrono::duration<double>(now - start).count();
  }

  std::int64_t acknowledged = 0, turns = 0;  // Turns that held work.
  double measured = 0;
  std::vector<double> milliseconds;  // From each request to its answer.

 private:
  void EndTurn() {
    server_.EndTurn();
    ++turns;
  }

  bool grouped_;
  // On the disk that the build is on: the system's temporary folder may be in memory, where a sync costs nothing.
  TemporaryFolder folder_{std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path()};
  Database database_{folder_ / "server.db"};
  RealWorld world_;
  Server server_{{.opening_balance = 1'000'000'000, .guests = true}, database_, world_};
  std::list<Device> devices_;
  std::int64_t requests_ = 0;
};

// Arguments: players, and whether each turn holds all that came in (1) or one request alone (0), as when every
// request had a commit of its own.
void WalletChanges(benchmark::State& state) {
  std::optional<Crowd> crowd;
  std::string error;
  for (auto _ : state) {
    try {
      if (!crowd) crowd.emplace(static_cast<int>(state.range(0)), state.range(1) != 0);
      crowd->Measure(kSecondsMeasured);
    } catch (const std::exception& failure) {
      error = failure.what();
      state.SkipWithError(error.c_str());
      break;
    }
  }
  if (!error.empty()) return;
  std::ranges::sort(crowd->milliseconds);
  state.counters["acknowledged_per_s"] = static_cast<double>(crowd->acknowledged) / crowd->measured;
  state.counters["changes_per_turn"] = static_cast<double>(crowd->acknowledged) / static_cast<double>(crowd->turns);
  state.counters["p99_ms"] =
      crowd->milliseconds.empty() ? 0 : crowd->milliseconds[crowd->milliseconds.size() * 99 / 100];
}
BENCHMARK(WalletChanges)->Args({2000, 1})->Args({2000, 0})->Iterations(1)->Unit(benchmark::kSecond);

const bool kFigures = AddFigures({
    {"WalletChanges/2000/1", "acknowledged_per_s", "acknowledged wallet changes a second, 2000 players at 4 a second",
     "", Figure::Aim::kAtLeast, 3000},
});

}  // namespace
}  // namespace kestrune::server
