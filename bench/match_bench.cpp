#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <fstream>

#include "desktop/render/gl.h"
#include "desktop/render/offscreen.h"
#include "engine/frame.h"
#include "figures.h"
#include "game/match/control_manager.h"
#include "game/online/multiplayer_manager.h"
#include "game/scene_names.h"
#include "sim/autoplayer.h"
#include "sim/table.h"

namespace kestrune::sim {
namespace {

constexpr glm::ivec2 kPixels{1280, 720};

using Clock = std::chrono::steady_clock;
double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Of this thread alone: the game's own work, apart from what the renderer's threads do for it.
double ThreadMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) * 1e-6;
}

// The processor time of every thread of the process so far: the renderer's own threads too.
double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A line of /proc/self/status, such as "VmRSS" for what is resident now or "VmHWM" for the most that ever was.
double ResidentMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field) && line[field.size()] == ':') return std::stod(line.substr(field.size() + 1)) / 1024;
  }
  return 0;
}

double Percentile(std::vector<double>& values, int percent) {
  std::ranges::sort(values);
  return values.at(values.size() * percent / 100);
}

// Runs `body` once for each iteration. What it throws ends the benchmark with an error, which the table shows; then
// this returns false.
template <class Body>
bool Measure(benchmark::State& state, Body body) {
  for (auto _ : state) {
    try {
      body();
    } catch (const std::exception& error) {
      state.SkipWithError(error.what());
      return false;
    }
  }
  return true;
}

// Four players, one of them tapping.
struct RunningMatch {
  explicit RunningMatch(SimulatorOptions options = {}) : simulator(std::move(options)) {
    Table(simulator, phone).StartMatch(MatchMode::kComputer, 4, Colour::kRed);
  }

  // From here on the computer plays every colour.
  void LeaveToTheComputer() {
    const Device::Scope scope(phone.device());
    Match().HandEverySeatToTheComputer();
    Match().turns.GiveTurn_SameTeam();
  }

  Simulator simulator;
  Phone& phone = simulator.phone();
  Autoplayer player{simulator, phone, 1};
};

// From the launch to the winner. The aim is 500 times faster than real time.
void HeadlessMatch(benchmark::State& state) {
  double played = 0;
  for (auto _ : state) {
    RunningMatch match;
    while (match.player.playing()) match.player.Act();
    played += match.simulator.elapsed();
  }
  state.counters["game_seconds"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
}
BENCHMARK(HeadlessMatch)->Unit(benchmark::kMillisecond);

// A frame of the game and the listing of what to draw, over a whole match of four computer players.
void MatchFrameBeforeDrawing(benchmark::State& state) {
  std::vector<double> times;
  for (auto _ : state) {
    RunningMatch match;
    match.LeaveToTheComputer();
    const Device::Scope scope(match.phone.device());
    while (match.player.playing()) {
      const auto start = Clock::now();
      match.simulator.Step();
      benchmark::DoNotOptimize(match.phone.device().Draw());
      times.push_back(MillisecondsSince(start));
    }
  }
  state.counters["p99_ms"] = Percentile(times, 99);
  state.counters["median_ms"] = Percentile(times, 50);
  state.counters["worst_ms"] = times.back();
}
BENCHMARK(MatchFrameBeforeDrawing)->Iterations(1)->Unit(benchmark::kMillisecond);

// At 1280x720 and one quality level, five minutes into a match. The aim is under 150 draw calls.
void MatchFrameDrawn(benchmark::State& state) {
  Offscreen offscreen(kPixels);
  RunningMatch match;
  match.player.Play(300);
  const Device::Scope scope(match.phone.device());
  Application::SetQualityLevel(static_cast<int>(state.range()));
  int most_calls = 0;
  bool all_drawn = true;  // The sea moves with time, so no frame looks as the last did.
  const auto draw = [&] {
    match.simulator.Step();
    all_drawn = offscreen.renderer.Draw(match.phone.device().Draw(), kPixels) && all_drawn;
    glFinish();
    most_calls = std::max(most_calls, offscreen.renderer.stats().draw_calls);
  };
  for (int warm_up = 0; warm_up < 5; ++warm_up) draw();
  const double processor = ProcessorSeconds();
  for (auto _ : state) draw();
  if (!all_drawn) return state.SkipWithError("a frame was not drawn, as it looked as the last did");
  // What a frame costs whatever else the machine is doing: the time it would take on one core.
  state.counters["processor_ms"] = (ProcessorSeconds() - processor) * 1e3 / static_cast<double>(state.iterations());
  state.counters["fps"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["draw_calls"] = most_calls;
  state.counters["triangles"] = offscreen.renderer.stats().triangles;
}
BENCHMARK(MatchFrameDrawn)->DenseRange(0, 5)->Iterations(100)->UseRealTime()->Unit(benchmark::kMillisecond);

// A whole match of four computer players at the default quality, from its first drawn frame to the winner, measured
// by the clock. Every frame is played; every `state.range()`th is drawn too, as on a slow screen, so that what a
// frame paints, uploads or compiles for the first time still lands in a drawn frame.
void DrawnMatch(benchmark::State& state) {
  Offscreen offscreen(kPixels);
  double worst = 0;
  Measure(state, [&] {
    RunningMatch match;
    match.LeaveToTheComputer();
    const Device::Scope scope(match.phone.device());
    // The match's first picture paints all that it shows; that is part of its loading.
    offscreen.renderer.Draw(match.phone.device().Draw(), kPixels);
    glFinish();
    for (std::int64_t frame = 1; match.player.playing(); ++frame) {
      const auto start = Clock::now();
      match.simulator.Step();
      if (frame % state.range() == 0) {
        offscreen.renderer.Draw(match.phone.device().Draw(), kPixels);
        glFinish();
      }
      worst = std::max(worst, MillisecondsSince(start));
    }
    state.counters["worst_frame_ms"] = worst;
  });
}
BENCHMARK(DrawnMatch)->Arg(30)->Iterations(1)->Unit(benchmark::kSecond);

// The game's processor time in each frame of the first minute of a match of four computer players: its step, the
// listing of what to draw, and the renderer's own preparing of it, apart from the drawing that a graphics card would
// do. That preparing is the same at every quality level, so the world is drawn at the lowest, to be quick.
void GameWork(benchmark::State& state) {
  constexpr int kFrames = 60 * 60;
  Offscreen offscreen(kPixels);
  std::vector<double> work;
  const bool measured = Measure(state, [&] {
    RunningMatch match;
    match.LeaveToTheComputer();
    const Device::Scope scope(match.phone.device());
    offscreen.renderer.Draw(match.phone.device().Draw(), kPixels);  // Its loading.
    for (int frame = 0; frame < kFrames && match.player.playing(); ++frame) {
      const double start = ThreadMilliseconds(), network = match.simulator.network_seconds();
      match.simulator.Step();
      Frame drawn = match.phone.device().Draw();
      // The server, which shares the thread here, is not the game's work.
      const double game = ThreadMilliseconds() - start - (match.simulator.network_seconds() - network) * 1e3;
      drawn.quality_level = Application::kLowestQuality;
      offscreen.renderer.Draw(drawn, kPixels);
      glFinish();
      work.push_back(game + offscreen.renderer.stats().preparing_seconds * 1e3);
    }
  });
  if (!measured || work.empty()) return;
  state.counters["p99_ms"] = Percentile(work, 99);
  state.counters["median_ms"] = Percentile(work, 50);
  state.counters["worst_ms"] = work.back();
}
BENCHMARK(GameWork)->Iterations(1)->Unit(benchmark::kSecond);

// A screen left alone, drawn as the window draws it, 60 frames a second: the processor time of the whole process, the
// renderer's threads too but less the simulator's server, in cores, over ten seconds. It presents as a window on screen
// does where the display can show a part of it: a frame drawn in part is copied into it only where it changed.
enum StillScreenKind { kTermsPage, kMenu, kPausedMatch };
void StillScreen(benchmark::State& state) {
  constexpr int kFrames = 600;
  constexpr Seconds kSettling = 3;
  Offscreen offscreen(kPixels, Renderer::Window::kShowsInPart);
  Measure(state, [&] {
    Simulator simulator;
    Phone& phone = simulator.phone();
    const auto kind = static_cast<StillScreenKind>(state.range());
    Table table(simulator, phone, kind == kTermsPage ? Table::Player::kNew : Table::Player::kReturning);
    if (kind == kTermsPage) {
      simulator.WaitUntil("the terms", [&] { return phone.CanTap("Terms/Card/Accept"); });
    } else if (kind == kMenu) {
      table.WaitForMenu();
    } else {
      table.StartMatch(MatchMode::kComputer, 4, Colour::kRed);
      phone.Tap("Pause");
    }
    const Device::Scope scope(phone.device());
    double drawn_frames = 0, drawn_pixels = 0;
    const auto frame = [&] {
      simulator.Step();
      if (offscreen.renderer.Draw(phone.device().Draw(), kPixels)) ++drawn_frames;
      drawn_pixels += offscreen.renderer.stats().drawn_pixels;
      glFinish();
    };
    for (int settling = 0; settling < kSettling / Simulator::kFrame; ++settling) frame();
    drawn_frames = drawn_pixels = 0;
    const double start = ProcessorSeconds(), network = simulator.network_seconds();
    for (int i = 0; i < kFrames; ++i) frame();
    const double used = ProcessorSeconds() - start - (simulator.network_seconds() - network);
    state.counters["cores"] = used / (kFrames * Simulator::kFrame);
    // How much of the window was drawn again: in how many frames, and what share of its pixels on average.
    state.counters["drawn_frames"] = drawn_frames / kFrames;
    state.counters["drawn_share"] = drawn_pixels / (kFrames * double(kPixels.x) * kPixels.y);
  });
}
BENCHMARK(StillScreen)->DenseRange(kTermsPage, kPausedMatch)->Iterations(1)->Unit(benchmark::kSecond);

// Fifty matches one after another by one player, each from the menu to the winner and back, drawn now and then at the
// lowest quality. Resident sizes are read back at the menu.
void MatchesInARow(benchmark::State& state) {
  constexpr int kMatches = 50, kFramesPerPicture = 300;
  Offscreen offscreen(kPixels);
  Measure(state, [&] {
    Simulator simulator({.server = {.opening_balance = 1'000'000, .guests = true}});
    Phone& phone = simulator.phone();
    Table table(simulator, phone);
    std::uint64_t frames = 0;
    simulator.after_step = [&] {
      if (++frames % kFramesPerPicture) return;
      Frame frame = phone.Inside([&] { return phone.device().Draw(); });
      frame.quality_level = Application::kLowestQuality;
      phone.Inside([&] { offscreen.renderer.Draw(frame, kPixels); });
    };
    std::vector<double> resident;
    for (int match = 1; match <= kMatches; ++match) {
      table.StartMatch(MatchMode::kComputer, 4, kColours[match % kColourCount]);
      Autoplayer player(simulator, phone, match);
      while (player.playing()) player.Act();
      simulator.Wait(4);
      phone.CloseAdvert();
      if (phone.Sees("TAP TO CONTINUE")) phone.TapAt(Screen::kLayout / 2.f);
      simulator.Wait(1);
      phone.CloseAdvert();
      phone.Tap("Results/Card/Menu");
      table.WaitForMenu();
      phone.CloseAdvert();
      // The simulator keeps every line that the game and the server log; the game itself writes them to a file.
      phone.ports.log.Clear();
      simulator.network().log.clear();
      resident.push_back(ResidentMegabytes("VmRSS"));
    }
    state.counters["resident_mb_1"] = resident.at(0);
    state.counters["resident_mb_10"] = resident.at(9);
    state.counters["resident_mb_50"] = resident.at(kMatches - 1);
    // A trend, not the noise of one reading: the least-squares slope from the tenth match on.
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int match = 10; match <= kMatches; ++match) {
      const double x = match, y = resident.at(match - 1);
      n += 1, sx += x, sy += y, sxx += x * x, sxy += x * y;
    }
    state.counters["growth_mb_per_10"] = 10 * (n * sxy - sx * sy) / (n * sxx - sx * sx);
    state.counters["peak_resident_mb"] = ResidentMegabytes("VmHWM");
  });
}
BENCHMARK(MatchesInARow)->Iterations(1)->Unit(benchmark::kSecond);

// The game's own work from the tap on Play to the match's first picture: every frame's step, and the drawing of that
// picture on this thread, which paints its pictures and texts and readies its shaders. The time of the frames in
// between, which only animate or wait, is left out, as is the server's.
void MenuToMatch(benchmark::State& state) {
  Offscreen offscreen(kPixels);
  Measure(state, [&] {
    Simulator simulator;
    Phone& phone = simulator.phone();
    Table(simulator, phone).WaitForMenu();
    simulator.WaitUntil("signing in", [&] { return phone.Inside([] { return MultiplayerManager::isSignIn(); }); });
    phone.Tap("Modes/Computer");
    phone.Tap("4 Players");
    phone.Tap("Characters/Red");
    // The menu as the player sees it, with what it shows already painted.
    phone.Inside([&] { offscreen.renderer.Draw(phone.device().Draw(), kPixels); });
    glFinish();

    const double network = simulator.network_seconds();
    double work = ThreadMilliseconds();
    phone.Tap("SetUp/Card/Play");
    work = ThreadMilliseconds() - work;
    const auto in_match = [&] { return phone.device().scenes().current().name == kMatchScene.name; };
    for (int frame = 0; !in_match(); ++frame) {
      if (frame > 60 * 60) throw Failure("the match did not start");
      const double start = ThreadMilliseconds();
      simulator.Step();
      work += ThreadMilliseconds() - start;
    }
    const double start = ThreadMilliseconds();
    phone.Inside([&] { offscreen.renderer.Draw(phone.device().Draw(), kPixels); });
    glFinish();
    work += ThreadMilliseconds() - start;
    // The server shares the thread here, but is not the game's work.
    work -= (simulator.network_seconds() - network) * 1e3;
    state.counters["work_ms"] = work;
  });
}
BENCHMARK(MenuToMatch)->Iterations(1)->Unit(benchmark::kMillisecond);

const bool kFigures = AddFigures({
    {"MatchFrameDrawn/1", "fps", "frames a second, 4 players at 1280x720, low quality", "", Figure::Aim::kAtLeast, 75},
    {"MatchFrameDrawn/5", "fps", "frames a second, 4 players at 1280x720, default quality", "", Figure::Aim::kAtLeast,
     45},
    {"GameWork", "median_ms", "game processor time a frame, median", "ms", Figure::Aim::kUnder, 1},
    {"GameWork", "p99_ms", "game processor time a frame, 99th percentile", "ms", Figure::Aim::kUnder, 1},
    {"GameWork", "worst_ms", "game processor time a frame, worst", "ms", Figure::Aim::kUnder, 1},
    {"DrawnMatch/30", "worst_frame_ms", "worst frame of a drawn match after its loading", "ms", Figure::Aim::kUnder,
     100},
    {"MenuToMatch", "work_ms", "the game's work from the tap on Play to the match's first frame", "ms",
     Figure::Aim::kUnder, 500},
    {"StillScreen/0", "cores", "processor use of the terms page over the menu, left alone", "cores",
     Figure::Aim::kUnder, 0.5},
    {"StillScreen/1", "cores", "processor use of the menu, left alone", "cores", Figure::Aim::kUnder, 0.5},
    {"StillScreen/2", "cores", "processor use of a paused match", "cores", Figure::Aim::kUnder, 0.5},
    {"MatchesInARow", "peak_resident_mb", "most resident memory, 50 matches", "MB", Figure::Aim::kUnder, 300},
    {"MatchesInARow", "resident_mb_1", "resident memory after match 1", "MB", Figure::Aim::kUnder, 300},
    {"MatchesInARow", "resident_mb_10", "resident memory after match 10", "MB", Figure::Aim::kUnder, 300},
    {"MatchesInARow", "resident_mb_50", "resident memory after match 50", "MB", Figure::Aim::kUnder, 300},
    {"MatchesInARow", "growth_mb_per_10", "resident growth from match 10 to 50, per 10 matches", "MB",
     Figure::Aim::kUnder, 2},
});

}  // namespace
}  // namespace kestrune::sim
