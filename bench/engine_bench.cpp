#include <benchmark/benchmark.h>

#include <sstream>
#include <thread>

#include "engine/headless/headless_ports.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/world/animator.h"
#include "figures.h"
#include "support/virtual_display.h"

namespace kestrune {
namespace {

Routine Sway(Ref<Node> node) {
  while (true) co_await Over(1, [&](float t) { node->SetPosition(t, 0); });
}

// In each of the three ways in turn.
void Animate(Node& node, int way) {
  if (way == 0) node.ScaleTo(2, 1).Eased(EaseInOutSine).PingPong();
  if (way == 1) node.Run(Sway(node));
  if (way != 2) return;
  const AnimationState spin{"Spin", 1, true, [](Seconds t, auto pose) { pose[0].turn.z = 360 * t; }};
  node.Add<Animator>(std::make_shared<const std::vector<AnimationState>>(1, spin), std::vector<Ref<Node>>{node});
}

// 2,000 nodes, 50 of them animated. The aim is under 30 microseconds.
void HeadlessFrame(benchmark::State& state) {
  HeadlessPorts ports;
  Device device(ports.ports(), 1);
  const Device::Scope scope(device);
  Node& canvas = AddCanvas(Scenes().root(), "Canvas");
  for (int i = 0; i < 500; ++i) {
    Node& button = canvas.AddChild("Button").Add<Button>().node();
    button.AddChild("Face").Add<Image>();
    button.AddChild("Icon").Add<Image>();
    button.AddChild("Text").Add<Label>(TextStyle{}, "Text");
    if (i % 10 == 0) Animate(button, i % 3);
  }
  for (auto _ : state) device.Tick(1.f / 60);
}
BENCHMARK(HeadlessFrame)->Unit(benchmark::kMicrosecond);

// A fresh install under Xvfb, with no shader cache: from the start of the process to its log's line that the first
// frame is drawn. The aim is under a second.
void LaunchToFirstFrame(benchmark::State& state) {
  const VirtualDisplay display;
  double longest = 0;
  for (auto _ : state) {
    const TemporaryFolder data;
    const auto launched = std::chrono::steady_clock::now();
    const Process game(display.Setting() + "MESA_SHADER_CACHE_DISABLE=true " KESTRUNE_PROGRAM " --data-dir " +
                       data.path().string());
    const auto drawn = [&] {
      return ReadFile(data / "profiles/default/kestrune.log").find("First frame") != std::string::npos;
    };
    if (!Eventually(drawn)) state.SkipWithError("the game drew nothing");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - launched).count();
    state.SetIterationTime(seconds);
    longest = std::max(longest, seconds);
  }
  state.counters["longest_ms"] = longest * 1e3;
}
BENCHMARK(LaunchToFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The processor time of a fresh install's window under Xvfb, in cores, over ten seconds in which it shows the terms
// over the menu and nobody touches it. Measured from the outside, as the desktop sees it.
void TermsPageInAWindow(benchmark::State& state) {
  constexpr auto kSettling = std::chrono::seconds(3), kWatched = std::chrono::seconds(10);
  const VirtualDisplay display;
  for (auto _ : state) {
    const TemporaryFolder data;
    const Process game(display.Setting() + "SDL_AUDIODRIVER=none " KESTRUNE_PROGRAM " --data-dir " +
                       data.path().string());
    const auto shown = [&] {
      return ReadFile(data / "profiles/default/kestrune.log").find("Scene \"Menu\" loaded") != std::string::npos;
    };
    if (!Eventually(shown)) return state.SkipWithError("the menu never loaded");
    std::this_thread::sleep_for(kSettling);
    // Its user and system time, in clock ticks.
    const auto used = [&] {
      std::istringstream stat(ReadFile("/proc/" + std::to_string(game.id()) + "/stat"));
      std::string field;
      for (int skipped = 0; skipped < 13; ++skipped) stat >> field;
      double user = 0, system = 0;
      stat >> user >> system;
      return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
    };
    const double start = used();
    std::this_thread::sleep_for(kWatched);
    state.counters["cores"] = (used() - start) / std::chrono::duration<double>(kWatched).count();
  }
}
BENCHMARK(TermsPageInAWindow)->Iterations(1)->Unit(benchmark::kSecond);

const bool kFigures = AddFigures({
    {"TermsPageInAWindow", "cores", "processor use of a window showing the terms, left alone", "cores",
     Figure::Aim::kUnder, 0.5},
    {"LaunchToFirstFrame", "longest_ms", "launch to first frame, longest of 5", "ms", Figure::Aim::kUnder, 1000},
});

}  // namespace
}  // namespace kestrune
