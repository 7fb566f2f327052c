#include "sim/soak.h"

#include <atomic>
#include <ostream>
#include <thread>

#include "game/match/control_manager.h"
#include "game/match/resume_snapshot.h"
#include "game/records/game_manager.h"
#include "game/records/inventory.h"
#include "game/records/record_json.h"
#include "services/game_services_platform.h"
#include "sim/autoplayer.h"
#include "sim/table.h"

namespace kestrune::sim {
namespace {

constexpr double kLongestTurn = 90, kLongestMatch = 6 * 3600;
constexpr int kActsPerKill = 250;

enum Fault { kStuck, kDiverged, kLost, kError, kFaultCount };

struct Finding {
  Fault fault;
  std::string why;
};

// What a resumed match must have in common with the saved one.
std::string Essentials(RejoinGameData match) {
  match.gameTime = 0;
  for (Tokens& token : match.allTokens) {
    token.target = {};
    token.LastCount = 0;
  }
  return ToJsonText(match);
}

// Warnings that a sound run gives too: a save asked for before the sign-in, and the profile putting right a count of
// wins, which pass and play adds to but whose matches count as none.
bool Expected(std::string_view warning) {
  return warning.starts_with("Cannot save game: Not authenticated") || warning.starts_with("TotalWins exceeds");
}

class Trial {
 public:
  Trial(const SoakOptions& options, std::uint64_t seed)
      : mode_(options.mode == "local" ? MatchMode::kLocal : MatchMode::kComputer),
        faults_(options.faults),
        seed_(seed) {}

  void Run() {
    table_.StartMatch(mode_, 2 + static_cast<int>(seed_ % 3), kColours[seed_ / 3 % kColourCount]);
    PlayToTheEnd();
    CollectRewards();
    for (const auto& line : phone_.ports.log.lines) {
      if (line.level == LogLevel::kWarning && !Expected(line.text)) throw Finding{kError, line.text};
    }
  }

 private:
  void PlayToTheEnd() {
    Subscription progress = WatchProgress();
    while (player_.playing()) {
      player_.Act();
      if (simulator_.elapsed() > std::min(last_turn_ + kLongestTurn, kLongestMatch))
        throw Failure("the match does not go on");
      if (faults_ && random_.Range(0, kActsPerKill) == 0 && player_.playing()) {
        KillAndResume();
        progress = WatchProgress();
      }
    }
  }

  Subscription WatchProgress() {
    last_turn_ = simulator_.elapsed();
    return phone_.Inside(
        [&] { return ControlManager::OnAnyPlayerTurn.Subscribe([&](Colour) { last_turn_ = simulator_.elapsed(); }); });
  }

  void KillAndResume() {
    const std::string saved = phone_.Inside([] { return Essentials(GameManager::Instance()->LoadRejoinGameData()); });
    table_.Resume();
    const std::string resumed = phone_.Inside([] { return Essentials(TakeSnapshot(Match())); });
    if (resumed != saved) throw Finding{kDiverged, "saved\n" + saved + "\nbut resumed\n" + resumed};
  }

  // The player was new, so all that is stored comes from this match.
  void CollectRewards() {
    const auto [earned, won] = phone_.Inside([] {
      return std::pair(Match().exp_in_game, Match().turns.FinalState[Match().setup.myTeam] == kTokensPerColour);
    });
    simulator_.Wait(random_.Between(3.1f, 35));
    if (phone_.Sees("TAP TO CONTINUE")) phone_.TapAt(Screen::kLayout / 2.f);
    simulator_.Wait(random_.Between(0, 2));
    phone_.Tap("Results/Card/Menu");
    table_.WaitForMenu();

    const int stored = phone_.Inside([] {
      const PlayerData& player = GameManager::Instance()->playerdata;
      return player.PlayerExperience + (player.PlayerLevel - 1) * PlayerData::MaxXp(1);
    });
    const auto credits = std::ranges::count_if(phone_.ports.log.lines,
                                               [](const auto& line) { return line.text.starts_with("Wallet credit"); });
    if (stored != earned) throw Finding{kLost, fmt::format("earned {} experience but has {}", earned, stored)};
    if (credits != (won && mode_ == MatchMode::kComputer))
      throw Finding{kLost, fmt::format("was paid {} times", credits)};
  }

  MatchMode mode_;
  bool faults_;
  std::uint64_t seed_;
  Random random_{~seed_};
  Simulator simulator_{{.seed = seed_}};
  Phone& phone_ = simulator_.phone();
  Table table_{simulator_, phone_};
  Autoplayer player_{simulator_, phone_, seed_};
  double last_turn_ = 0;
};

// Ten game minutes of a fresh install in the hands of someone who taps anywhere, presses Back now and then, and
// drags. At the end, when all is quiet, the coins that the game holds must be those that the wallet holds.
class MonkeyTrial {
 public:
  MonkeyTrial(const SoakOptions& options, std::uint64_t seed) : faults_(options.faults), random_(seed) {
    simulator_.emplace(SimulatorOptions{.seed = seed});
    phone_ = &simulator_->phone();
  }

  void Run() {
    Table(*simulator_, *phone_).WaitForMenu();
    const double end = simulator_->elapsed() + kMonkeyTime;
    double last_seen = simulator_->elapsed();
    while (simulator_->elapsed() < end) {
      if (!phone_->running()) phone_->Start();  // It was quit from its own menu.
      Act();
      if (phone_->running() && phone_->DescribeScreen().find("\ntap ") != std::string::npos) last_seen = simulator_->elapsed();
      if (simulator_->elapsed() - last_seen > kLongestWithoutControls) throw Failure("there is nothing left to tap");
    }
    Settle();
  }

 private:
  static constexpr double kMonkeyTime = 10 * 60, kLongestWithoutControls = 60;
  static constexpr int kActsPerKill = 400;

  // The game may quit through its own menu half way through a gesture, which then goes nowhere.
  void Act() try {
    Gesture();
  } catch (const LoggedError&) {
    throw;
  } catch (const Failure&) {
    if (phone_->running()) throw;
  }

  void Gesture() {
    const Vec2 screen = phone_->Inside([] { return Screen::Size(); });
    const int choice = random_.Range(0, 100);
    if (choice < 85) {
      phone_->TapAt({random_.Between(0, screen.x), random_.Between(0, screen.y)});
    } else if (choice < 90) {
      phone_->Press(Key::kBack);
    } else if (choice < 95) {
      const auto point = [&] { return Vec2(random_.Between(0, screen.x), random_.Between(0, screen.y)); };
      phone_->Drag(point(), point());
    } else {
      simulator_->Wait(random_.Between(1, 4));
    }
    simulator_->Wait(random_.Between(0.05f, 0.6f));
    if (faults_ && random_.Range(0, kActsPerKill) == 0 && phone_->running()) {
      phone_->Kill();
      phone_->Start();
    }
  }

  // Gives the game time to hear the last answers, then compares its coins with the wallet's.
  void Settle() {
    if (phone_->running()) phone_->Kill();
    phone_->Start();
    Table(*simulator_, *phone_).WaitForMenu();
    simulator_->Wait(10);
    const auto [user, coins] =
        phone_->Inside([] { return std::pair(GameServicesPlatform::Instance().GetUserId(), Inventory::Coins()); });
    const auto row = simulator_->network().database().First("SELECT coins FROM wallets WHERE user = ?", user);
    const std::int64_t wallet = row ? row->Whole(0) : coins;
    if (wallet != coins) throw Finding{kLost, fmt::format("the game shows {} coins, but the wallet holds {}", coins, wallet)};
  }

  bool faults_;
  Random random_;
  std::optional<Simulator> simulator_;
  Phone* phone_ = nullptr;
};

std::optional<Finding> Try(const SoakOptions& options, std::uint64_t seed) try {
  if (options.mode == "monkey") {
    MonkeyTrial(options, seed).Run();
  } else {
    Trial(options, seed).Run();
  }
  return std::nullopt;
} catch (const Finding& finding) {
  return finding;
} catch (const LoggedError& error) {
  return Finding{kError, error.what()};
} catch (const Failure& failure) {
  return Finding{kStuck, failure.what()};
} catch (const std::exception& error) {
  return Finding{kError, error.what()};
}

}  // namespace

bool Soak(const SoakOptions& options, std::ostream& output) {
  std::vector<std::optional<Finding>> findings(options.matches);
  std::atomic<int> next = 0;
  const auto work = [&] {
    for (int match = next++; match < options.matches; match = next++)
      findings[match] = Try(options, options.seed + match);
  };
  std::vector<std::jthread> workers;
  while (workers.size() < std::max(std::thread::hardware_concurrency(), 1u)) workers.emplace_back(work);
  workers.clear();

  std::array<int, kFaultCount> totals{};
  for (int match = 0; match < options.matches; ++match) {
    if (!findings[match]) continue;
    ++totals[findings[match]->fault];
    output << fmt::format("{}\n  replay: kestrune-sim soak --mode {} --matches 1 --seed {}{}\n", findings[match]->why,
                          options.mode, options.seed + match, options.faults ? " --faults" : "");
  }
  output << fmt::format("matches={} stuck={} diverged={} lost={} errors={}\n", options.matches, totals[kStuck],
                        totals[kDiverged], totals[kLost], totals[kError]);
  return totals == decltype(totals){};
}

}  // namespace kestrune::sim
