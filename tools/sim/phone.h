// One simulated phone: its storage, and the game while that is running. It can be used only as a player could use it.
// What cannot be done throws Failure, and so does an error in the game's log.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/headless/headless_ports.h"
#include "sim/network.h"

namespace kestrune::sim {

class Simulator;

class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class LoggedError : public Failure {
 public:
  using Failure::Failure;
};

class Phone {
 public:
  Phone(Simulator& simulator, std::string name, std::uint64_t seed);

  void Start();
  // As the player closes the window: the game may finish what it is doing, for a while.
  void Close();
  // As the system does it: the game is told nothing.
  void Kill();
  bool running() const { return device_.has_value(); }

  // A control or something in the world, by its name, the end of its path, or a text on it.
  void Tap(std::string_view wanted);
  void TapAt(Vec2 point);
  void Drag(Vec2 from, Vec2 to);
  void Type(std::string text) { Send(input::TextTyped{std::move(text)}); }
  void Press(Key key) { Send(input::KeyPressed{key}); }
  // Takes one frame.
  void Send(InputEvent event);

  bool CanTap(std::string_view wanted);
  // Closes the advertisement that shows, if one does, by its close button: Back would close the panel under it too.
  // An interstitial shows its button after a moment, so this waits up to 10 s for it.
  void CloseAdvert();
  // Whether some visible text has `text` in it.
  bool Sees(std::string_view text);
  // Every visible text and tappable thing, one to a line.
  std::string DescribeScreen();
  void Shot(const std::filesystem::path& file);

  // Calls `function` with this phone's device current: for looking inside, in tests.
  template <class Function>
  auto Inside(Function function) {
    const Device::Scope scope(device());
    return function();
  }
  Device& device();

  // For the simulator.
  void Tick();

  HeadlessPorts ports;
  Uplink uplink;

 private:
  void CheckLog();

  Simulator& simulator_;
  std::string name_;
  Random seeds_;
  std::optional<Device> device_;
};

}  // namespace kestrune::sim
