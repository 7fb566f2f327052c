/*
 * Keeps the server and all phones on one clock: each Step() moves the network by one frame, then
 * every phone, and Wait() and WaitUntil() are only repeated steps. Errors in the server's or a
 * phone's log come out of Step() as exceptions.
 */
#include "sim/simulator.h"

#include <cmath>

#include "desktop/package_files.h"
#include "desktop/render/art_library.h"
#include "desktop/render/offscreen.h"

namespace kestrune::sim {

Simulator::Simulator(SimulatorOptions options)
    : options_(std::move(options)), network_(options_.server, options_.seed) {
  // Starts the server's calendar at the date that a fresh phone has.
  network_.utc = HeadlessHost().utc;
}

// Defined here because the unique_ptr members need the complete types to delete them.
Simulator::~Simulator() = default;

Phone& Simulator::phone(const std::string& name) {
  // By name, so that a phone's dice do not depend on which others there are.
  std::uint64_t seed = options_.seed;
  for (const char letter : name) seed = Random(seed + letter).Next();
  const auto [entry, is_new] = phones_.try_emplace(name, *this, name, seed);
  Phone& phone = entry->second;
  if (is_new) {
    // A phone added late is brought up to the others' date before its game starts.
    phone.ports.host.utc += elapsed() + skipped_;
    phone.Start();
  }
  return phone;
}

void Simulator::Step() {
  ++frames_;
  // Only lines added during this frame are checked.
  const std::size_t logged = network_.log.size();
  network_.Advance(kFrame);
  for (const std::string& line : std::span(network_.log).subspan(logged)) {
    if (line.starts_with("error")) throw LoggedError("the server logged: " + line);
  }
  for (auto& [name, phone] : phones_) phone.Tick();
  if (after_step) after_step();
}

void Simulator::Wait(Seconds duration) {
  for (long frames = std::lround(duration / kFrame); frames > 0; --frames) Step();
}

void Simulator::WaitUntil(std::string_view what, const std::function<bool()>& happened, Seconds limit) {
  // What has already happened costs no frame.
  for (const double deadline = elapsed() + limit; !happened(); Step()) {
    if (elapsed() > deadline) throw Failure(fmt::format("waited {} s in vain for {}", limit, what));
  }
}

// Frames and elapsed() stay as they are.
void Simulator::SkipTime(double seconds) {
  skipped_ += seconds;
  network_.utc += seconds;
  for (auto& [name, phone] : phones_) phone.ports.host.utc += seconds;
}

std::string Simulator::PaintSprite(const Sprite& sprite) {
  if (!art_) art_ = std::make_unique<ArtLibrary>(FindAssets() / "art");
  return PaintSpritePng(*art_, sprite);
}

void Simulator::Photograph(const Frame& frame, const std::filesystem::path& file) {
  if (!offscreen_) offscreen_ = std::make_unique<Offscreen>();
  offscreen_->renderer.Capture(frame, options_.pixels).SavePng(file);
}

}  // namespace kestrune::sim
