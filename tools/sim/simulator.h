// Any number of phones running the real game and the real server in one process, on one virtual clock. A seed replays a
// run exactly.
#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <string>

#include "app/game.h"
#include "sim/phone.h"

namespace kestrune {
struct Offscreen;
class ArtLibrary;
}  // namespace kestrune

namespace kestrune::sim {

struct SimulatorOptions {
  std::uint64_t seed = 1;
  glm::ivec2 pixels{1280, 720};
  std::function<void(Device&)> install = [](Device& device) { InstallGame(device); };
  // Where the server takes guests, the phones sign in without asking, as with the server inside the game.
  server::Settings server{.guests = true};
};

class Simulator {
 public:
  static constexpr Seconds kFrame = 1.f / 60;

  explicit Simulator(SimulatorOptions options = {});
  ~Simulator();

  // A new name is a fresh install, which is started.
  Phone& phone(const std::string& name = "main");

  // One frame on every phone.
  void Step();
  void Wait(Seconds duration);
  // Throws Failure, naming `what`, if it has not happened within `limit`.
  void WaitUntil(std::string_view what, const std::function<bool()>& happened, Seconds limit = 60);
  // Moves the calendar on, with no frames in between.
  void SkipTime(double seconds);
  double elapsed() const { return static_cast<double>(frames_) * kFrame; }

  // Called after every frame, for checks that must see each moment.
  std::function<void()> after_step;

  Network& network() { return network_; }
  // The processor time that the server and the wires have taken of this thread so far: none of it is the phones'.
  double network_seconds() const { return network_.server_seconds(); }
  const SimulatorOptions& options() const { return options_; }
  void Photograph(const Frame& frame, const std::filesystem::path& file);
  std::string PaintSprite(const Sprite& sprite);

 private:
  SimulatorOptions options_;
  std::uint64_t frames_ = 0;
  double skipped_ = 0;
  std::unique_ptr<Offscreen> offscreen_;  // Started for the first picture.
  std::unique_ptr<ArtLibrary> art_;       // And this for the first sprite.
  Network network_;
  std::map<std::string, Phone> phones_;
};

}  // namespace kestrune::sim
