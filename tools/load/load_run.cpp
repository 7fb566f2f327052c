#include "load/load_run.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <mutex>
#include <ostream>

#include "load/attack.h"
#include "load/crowd.h"
#include "load/server_process.h"
#include "net/server_url.h"

namespace kestrune::load {
namespace {

using namespace std::chrono_literals;

// The server lets so many accounts be made from one address at once, so each group of players comes from an
// address of its own, as players on their own machines would.
constexpr int kPlayersPerAddress = 20;
// Who plays with whom, over and over: strangers in random matches, and friends in private rooms of two and three.
constexpr struct {
  int size;
  bool random;
} kCompanies[] = {{4, true}, {2, false}, {4, true}, {3, false}};
constexpr char kPassword[] = "load-test-password";
constexpr char kSessionsName[] = "sessions";
constexpr std::chrono::milliseconds kSample{100}, kGrace{3000};
constexpr auto kProgressEvery = 10s;
// Past what the players need to come in, sign in and have their rooms closed.
constexpr auto kLongestWaitForMatches = 60s;
constexpr double kTapAimMilliseconds = 20, kTapShare = 0.99;
constexpr std::int64_t kResidentAimKib = 1 << 20;
// All of the crowd on one processor.
constexpr double kProcessorAimCores = 1;
// Under an attack: what still lets the players' phones play, and the stalled connections' hold on memory.
constexpr double kAttackedTapAimMilliseconds = 100;
constexpr std::int64_t kStalledResidentAimKib = 380 << 10;  // Below 400 MB.

// Each player's session, by login, as the last run left it. A line is "login token".
class Sessions {
 public:
  explicit Sessions(std::filesystem::path file) : file_(std::move(file)) {
    // A token signs its player in as well as the password does: only the owner may read them.
    std::ofstream(file_, std::ios::app).close();
    std::filesystem::permissions(file_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::ifstream lines(file_);
    std::string login, token;
    while (lines >> login >> token) tokens_[login] = token;
  }

  std::string Of(const std::string& login) const {
    std::lock_guard lock(mutex_);
    const auto found = tokens_.find(login);
    return found == tokens_.end() ? "" : found->second;
  }

  void Keep(const std::string& login, const std::string& token) {
    std::lock_guard lock(mutex_);
    tokens_[login] = token;
    std::ofstream(file_, std::ios::app) << login << ' ' << token << '\n';
  }

 private:
  std::filesystem::path file_;
  mutable std::mutex mutex_;
  std::map<std::string, std::string> tokens_;
};

std::string SourceAddress(int index) {
  const int group = index / kPlayersPerAddress;
  return fmt::format("127.1.{}.{}", group / 250, 1 + group % 250);
}

std::vector<PlayerPlan> Plans(int players, const Sessions& sessions) {
  std::vector<PlayerPlan> plans;
  for (int index = 0, kind = 0; index < players; kind = (kind + 1) % std::size(kCompanies)) {
    auto company = std::make_shared<Company>();
    company->size = std::min(kCompanies[kind].size, players - index);
    // A private room needs two; one left over looks for strangers.
    company->random = kCompanies[kind].random || company->size < 2;
    for (int seat = 0; seat < company->size; ++seat, ++index) {
      const std::string login = fmt::format("load-{:05}", index);
      plans.push_back({.index = index,
                       .login = login,
                       .password = kPassword,
                       .source = SourceAddress(index),
                       .token = sessions.Of(login),
                       .company = company,
                       .owner = seat == 0});
    }
  }
  return plans;
}

// Waits until `done` holds or `limit` has passed, saying how it goes now and then.
bool Await(std::chrono::steady_clock::duration limit, const std::function<bool()>& done,
           const std::function<void()>& tell) {
  const auto start = std::chrono::steady_clock::now();
  auto told = start;
  while (!done()) {
    const auto now = std::chrono::steady_clock::now();
    if (now - start > limit) return false;
    if (now - told >= kProgressEvery) {
      told = now;
      tell();
    }
    std::this_thread::sleep_for(kSample);
  }
  return true;
}

void SignUp(const Crowd::Settings& base, const std::vector<PlayerPlan>& newcomers, std::ostream& progress) {
  progress << fmt::format("Signing up {} players, which is done once for the data folder\n", newcomers.size())
           << std::flush;
  Census census;
  Crowd::Settings settings = base;
  settings.goal = Player::Goal::kSignUp;
  const int count = static_cast<int>(newcomers.size());
  Crowd crowd(settings, newcomers, census);
  // The slowest part is hashing: well under a second each on any machine that can carry the crowd.
  Await(
      std::chrono::seconds(60 + count), [&] { return census.done >= count; },
      [&] { progress << fmt::format("  {} of {} signed up\n", census.signed_up.load(), count) << std::flush; });
  const Tally tally = crowd.Finish(0ms);
  for (const auto& [what, times] : tally.faults) progress << fmt::format("  {}: {}\n", what, times);
}

// The accounts of an attack, signed up as the players are, and where each attacks from.
std::vector<PlayerPlan> IntruderPlans(Attack attack, const Sessions& sessions) {
  std::vector<PlayerPlan> plans;
  for (int index = 0; index < IntrudersOf(attack); ++index) {
    const std::string login = fmt::format("{}-{:05}", attack == Attack::kStall ? "stall" : "upload", index);
    plans.push_back({.index = index,
                     .login = login,
                     .password = kPassword,
                     .source = SignUpSource(attack, index),
                     .token = sessions.Of(login),
                     .company = std::make_shared<Company>()});
  }
  return plans;
}

std::string Milliseconds(double value) { return std::isinf(value) ? "none" : fmt::format("{:.1f}", value); }

}  // namespace

LoadReport RunLoad(const LoadOptions& options, std::ostream& progress) {
  std::filesystem::create_directories(options.data);
  Sessions sessions(options.data / kSessionsName);

  std::optional<ServerProcess> started;
  std::uint16_t port = 0;
  std::optional<pid_t> server;
  if (options.address.empty()) {
    const int core = options.server_core.value_or(LastCore());
    AvoidCore(core);
    started.emplace(options.server_program, options.data, core);
    port = started->port();
    server = started->id();
  } else {
    const net::ServerUrl url = net::ServerUrl::Parse(options.address);
    if (url.secure || url.host != "127.0.0.1") throw std::invalid_argument("the load goes to ws://127.0.0.1 only");
    port = url.port;
    server = ListeningProcess(port);
    if (options.server_core) AvoidCore(*options.server_core);
  }

  Crowd::Settings settings{.port = port,
                           .entry_fee = FetchEntryFee(port),
                           .threads = std::max(1, options.threads),
                           .starts_per_second = options.players_per_second,
                           .keep_token = [&](const PlayerPlan& plan) { sessions.Keep(plan.login, plan.token); }};
  std::vector<PlayerPlan> plans = Plans(options.players, sessions);
  std::vector<PlayerPlan> newcomers;
  std::ranges::copy_if(plans, std::back_inserter(newcomers), [](const PlayerPlan& plan) { return plan.token.empty(); });
  std::vector<PlayerPlan> intruders = IntruderPlans(options.attack, sessions);
  std::ranges::copy_if(intruders, std::back_inserter(newcomers), [](const auto& plan) { return plan.token.empty(); });
  if (!newcomers.empty()) {
    SignUp(settings, newcomers, progress);
    plans = Plans(options.players, sessions);
    intruders = IntruderPlans(options.attack, sessions);
  }

  LoadReport report{.players = options.players};
  Census census;
  Crowd crowd(settings, plans, census);
  const auto coming_in = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(options.players / std::max(1.0, options.players_per_second)));
  report.all_in = Await(
      coming_in + kLongestWaitForMatches, [&] { return census.in_matches >= options.players; },
      [&] {
        progress << fmt::format("  {} signed in, {} in matches\n", census.signed_in.load(), census.in_matches.load())
                 << std::flush;
      });
  progress << fmt::format("{} of {} players are in matches; measuring for {} s\n", census.in_matches.load(),
                          options.players, options.seconds)
           << std::flush;

  std::vector<Intruder> attack;
  for (const PlayerPlan& plan : intruders) {
    if (!plan.token.empty()) attack.push_back({plan.login, plan.token, AttackSource(options.attack, plan.index)});
  }
  std::optional<Attackers> attackers;
  if (!attack.empty()) {
    progress << fmt::format("{} accounts attack while the players play\n", attack.size()) << std::flush;
    attackers.emplace(options.attack, port, std::move(attack));
  }

  census.measuring = true;
  const std::optional<double> processor_before = server ? ProcessorSeconds(*server) : std::nullopt;
  const auto start = std::chrono::steady_clock::now();
  const auto end = start + std::chrono::duration<double>(options.seconds);
  report.least_in_matches = census.in_matches;
  while (std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(kSample);
    report.least_in_matches = std::min(report.least_in_matches, census.in_matches.load());
  }
  census.measuring = false;
  report.seconds_measured = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (server) {
    report.server_peak_kib = PeakResidentKib(*server);
    const std::optional<double> processor_after = ProcessorSeconds(*server);
    if (processor_before && processor_after) report.server_processor_seconds = *processor_after - *processor_before;
  }
  report.host_load = HostLoad();
  report.attack = options.attack;
  if (attackers) {
    const Attackers::Counts& counts = attackers->counts();
    report.attack_requests = counts.sent;
    report.attackers_cut_off = counts.cut_off;
    report.attack_busy = counts.refused_busy;
    report.attack_accepted = counts.accepted;
    attackers.reset();
  }

  report.tally = crowd.Finish(kGrace);
  std::ranges::sort(report.tally.tap_milliseconds);
  return report;
}

std::vector<Figure> Figures(const LoadReport& report, int players_aimed_at) {
  std::vector<Figure> figures;
  const std::string under = report.attack == Attack::kStall     ? "beside 300 connections that do not read: "
                            : report.attack == Attack::kAvatars ? "beside 250 accounts uploading pictures: "
                                                                : "";
  const double tap_aim = under.empty() ? kTapAimMilliseconds : kAttackedTapAimMilliseconds;
  const std::int64_t resident_aim = report.attack == Attack::kStall ? kStalledResidentAimKib : kResidentAimKib;
  figures.push_back({under + "players in live matches", std::to_string(report.least_in_matches),
                     std::to_string(players_aimed_at), report.least_in_matches >= players_aimed_at});

  // Unanswered taps sort last, as if they were answered never.
  const std::vector<float>& times = report.tally.tap_milliseconds;
  const std::size_t count = times.size() + report.tally.unanswered_taps;
  const auto at = [&](double share) -> double {
    if (count == 0) return INFINITY;
    const auto rank = static_cast<std::size_t>(std::ceil(share * count)) - (share > 0 ? 1 : 0);
    return rank < times.size() ? times[rank] : INFINITY;
  };
  const double p99 = at(kTapShare);
  figures.push_back(
      {under + "dice taps answered, ms p50/p99/worst",
       fmt::format("{}/{}/{} of {}", Milliseconds(at(0.5)), Milliseconds(p99), Milliseconds(at(1)), count),
       fmt::format("p99 within {:g}", tap_aim), p99 <= tap_aim});

  const auto peak = report.server_peak_kib;
  figures.push_back({under + "server resident at peak, MB",
                     peak ? fmt::format("{:.0f}", *peak / 1024.0) : "not known",
                     fmt::format("under {}", resident_aim / 1024), peak && *peak < resident_aim});

  const auto& processor = report.server_processor_seconds;
  const double cores = processor && report.seconds_measured > 0 ? *processor / report.seconds_measured : INFINITY;
  const std::string load = report.host_load ? fmt::format(", host load {:.1f}", *report.host_load) : "";
  figures.push_back({under + "server processor, cores",
                     std::isinf(cores) ? "not known"
                                       : fmt::format("{:.2f}, {:.3f} per 1,000 players{}", cores,
                                                     cores * 1000 / std::max(report.players, 1), load),
                     fmt::format("under {:g}", kProcessorAimCores), cores < kProcessorAimCores});
  return figures;
}

}  // namespace kestrune::load
