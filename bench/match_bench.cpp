#include <benchmark/benchmark.h>

#include <chrono>

#include "desktop/render/gl.h"
#include "desktop/render/offscreen.h"
#include "engine/frame.h"
#include "game/match/control_manager.h"
#include "sim/autoplayer.h"
#include "sim/table.h"

namespace kestrune::sim {
namespace {

// Four players, one of them tapping.
struct RunningMatch {
  RunningMatch() { Table(simulator, phone).StartMatch(MatchMode::kComputer, 4, Colour::kRed); }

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

// A frame of the game and the listing of what to draw, over a whole match of four computer players. The aim is a 99th
// percentile under 1,000 microseconds.
void MatchFrameBeforeDrawing(benchmark::State& state) {
  std::vector<double> times;
  for (auto _ : state) {
    RunningMatch match;
    const Device::Scope scope(match.phone.device());
    Match().setup.UserTeam = {};
    Match().turns.GiveTurn_SameTeam();
    while (match.player.playing()) {
      const auto start = std::chrono::steady_clock::now();
      match.simulator.Step();
      benchmark::DoNotOptimize(match.phone.device().Draw());
      times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
  }
  std::ranges::sort(times);
  state.counters["median_us"] = times[times.size() / 2];
  state.counters["p99_us"] = times[times.size() * 99 / 100];
  state.counters["worst_us"] = times.back();
}
BENCHMARK(MatchFrameBeforeDrawing)->Iterations(1)->Unit(benchmark::kMillisecond);

// At 1280x720 and one quality level, five minutes into a match. The aim is under 150 draw calls.
void MatchFrameDrawn(benchmark::State& state) {
  constexpr glm::ivec2 kPixels{1280, 720};
  Offscreen offscreen(kPixels);
  RunningMatch match;
  match.player.Play(300);
  const Device::Scope scope(match.phone.device());
  Application::SetQualityLevel(static_cast<int>(state.range()));
  int most_calls = 0;
  const auto draw = [&] {
    match.simulator.Step();
    offscreen.renderer.Draw(match.phone.device().Draw(), kPixels);
    glFinish();
    most_calls = std::max(most_calls, offscreen.renderer.stats().draw_calls);
  };
  for (int warm_up = 0; warm_up < 5; ++warm_up) draw();
  for (auto _ : state) draw();
  state.counters["fps"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["draw_calls"] = most_calls;
  state.counters["triangles"] = offscreen.renderer.stats().triangles;
}
BENCHMARK(MatchFrameDrawn)->DenseRange(0, 5)->Iterations(100)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrune::sim
