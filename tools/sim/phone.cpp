/*
 * Turns a player's actions into input events for one game, and runs the whole simulation on by a
 * frame for nearly every one. Names are resolved to a point by the screen reader, with this
 * phone's device current. The ports belong to the phone and the device is made anew by Start(), so
 * what the ports hold outlasts a closed or killed game. Simulator::Step() calls Tick(), which runs
 * the game's frame, ends a game that is due to quit and turns logged errors into exceptions.
 */
#include "sim/phone.h"

#include "desktop/assets.h"
#include "desktop/package_files.h"
#include "game/game_settings.h"
#include "sdk/install.h"
#include "sim/screen_reader.h"
#include "sim/simulator.h"

namespace kestrune::sim {
namespace {

// With the press and the release a drag takes 14 frames, a little under a quarter of a second.
constexpr int kDragFrames = 12;

// Exactly one thing of that name must be within reach.
Vec2 FindTapPoint(std::string_view wanted) {
  std::vector<Target> matches = Targets(wanted);
  if (matches.empty()) throw Failure(fmt::format("there is nothing to tap called \"{}\"", wanted));
  // False sorts before true, so things that can be tapped come first, then those with a telling
  // obstacle, then hidden ones. If nothing can be tapped, the failure thus names something
  // disabled or covered before something hidden.
  std::ranges::stable_sort(matches, {}, [](const Target& t) { return std::pair(!t.point, t.obstacle == "hidden"); });
  const Target& best = matches[0];
  if (!best.point) throw Failure(fmt::format("{} is {}", best.node->Path(), best.obstacle));
  // Only a second match that can be tapped makes the name ambiguous; hidden or covered namesakes
  // do no harm.
  if (matches.size() > 1 && matches[1].point) {
    throw Failure(fmt::format("\"{}\" could be {} or {}", wanted, best.node->Path(), matches[1].node->Path()));
  }
  return *best.point;
}

}  // namespace

// The uplink is declared before name_ and so is built first, while `name` still has its text; the
// move comes after. The handler set below keeps `this`, so a phone must stay at its address.
Phone::Phone(Simulator& simulator, std::string name, std::uint64_t seed)
    : uplink(simulator.network(), name), simulator_(simulator), name_(std::move(name)), seeds_(seed) {
  ports.log.least_level = LogLevel::kInfo;
  // The package's own files are on the phone, and need no network.
  ports.http.serve = [this](const HttpRequest& request) {
    return request.url.starts_with(kPackageAddress) ? ReadPackageFile(FindAssets(), request) : uplink.Fetch(request);
  };
  ports.host.photographer = std::bind_front(&Simulator::Photograph, &simulator);
  ports.host.painter = std::bind_front(&Simulator::PaintSprite, &simulator);
}

void Phone::Start() {
  if (running()) throw Failure("the game is already running on " + name_);
  // Each start draws the next seed: a restarted game gets new dice, but the same ones in every
  // replay.
  device_.emplace(ports.ports(), seeds_.Next());
  device_->Resize(simulator_.options().pixels);
  sdk::Install(*device_, {&uplink, fmt::format("ws://{}", Network::kHost), simulator_.options().server.guests});
  simulator_.options().install(*device_);
  Inside([] {
    if (game_settings->data_endpoint.empty()) game_settings->data_endpoint = fmt::format("http://{}", Network::kHost);
  });
  simulator_.Step();
}

// Only asks, then runs one frame. The game may still be running afterwards, until a Tick() finds
// that quitting is due.
void Phone::Close() {
  Inside(Application::RequestClose);
  simulator_.Step();
}

void Phone::Kill() {
  // Called for its check alone: it throws if no game is running.
  device();
  device_.reset();
}

Device& Phone::device() {
  if (!running()) throw Failure("the game is not running on " + name_);
  return *device_;
}

// The point is found before any frame runs, and a name that fails sends no event at all.
void Phone::Tap(std::string_view wanted) {
  TapAt(Inside([&] { return FindTapPoint(wanted); }));
}

void Phone::TapAt(Vec2 point) {
  // The press has a frame to itself; the release and the move away share the next, so a tap takes
  // two frames.
  Send(input::PointerPressed{point});
  // A finger, unlike a mouse, does not stay over what it touched.
  device().input().Push(input::PointerReleased{point});
  Send(input::PointerMoved{Vec2(-1)});
}

void Phone::Drag(Vec2 from, Vec2 to) {
  Send(input::PointerPressed{from});
  for (int i = 1; i <= kDragFrames; ++i) Send(input::PointerMoved{Lerp(from, to, static_cast<float>(i) / kDragFrames)});
  Send(input::PointerReleased{to});
}

void Phone::Send(InputEvent event) {
  device().input().Push(std::move(event));
  simulator_.Step();
}

// True also when several things match, where Tap() would throw because the name is ambiguous.
bool Phone::CanTap(std::string_view wanted) {
  const Device::Scope scope(device());
  return std::ranges::any_of(Targets(wanted), [](const Target& target) { return target.point.has_value(); });
}

void Phone::CloseAdvert() {
  constexpr std::string_view kClose = "AdScreen/Dialog/Card/Close";
  constexpr int kTries = 100;
  const auto showing = [] { return static_cast<bool>(Scenes().lasting_root().Find("AdScreen")); };
  // 100 rounds of 0.1 s make the 10 s. With no advert showing no frame is run, and one that still
  // shows at the end is left without a failure.
  for (int tries = 0; tries < kTries && Inside(showing); ++tries) {
    if (CanTap(kClose)) Tap(kClose);
    simulator_.Wait(0.1f);
  }
}

bool Phone::Sees(std::string_view text) {
  return std::ranges::any_of(Inside(VisibleTexts),
                             [&](const SeenText& seen) { return seen.text.find(text) != text.npos; });
}

std::string Phone::DescribeScreen() {
  const Device::Scope scope(device());
  std::string lines = fmt::format("scene {}\n", Scenes().current().name);
  for (auto [name, text] : VisibleTexts()) {
    // Line breaks inside a text become spaces, so that each text keeps to one line of the
    // description.
    std::ranges::replace(text, '\n', ' ');
    lines += fmt::format("text  {}  \"{}\"\n", name, text);
  }
  for (const Target& target : Targets()) {
    if (target.point) lines += fmt::format("tap   {}\n", target.node->Path());
  }
  return lines;
}

void Phone::Shot(const std::filesystem::path& file) {
  Inside([&] { Screen::Capture(file); });
  // No frame follows a picture, so errors logged while it was taken are looked for at once.
  CheckLog();
}

void Phone::Tick() {
  // The phone's calendar runs on even while the game is closed.
  ports.host.utc += Simulator::kFrame;
  if (!running()) return;
  device_->Tick(Simulator::kFrame);
  if (Inside(Application::QuitDue)) {
    device_->Shutdown();
    device_.reset();
  }
  CheckLog();
}

void Phone::CheckLog() {
  if (const auto errors = ports.log.TakeErrors(); !errors.empty())
    throw LoggedError(name_ + " logged: " + errors.front());
}

}  // namespace kestrune::sim
