// Sparks, smoke and confetti, in the world or, below a canvas, in the interface. Nothing is simulated: where a particle
// is follows from its number and its age, worked out only when it is drawn. So a run without pictures pays nothing,
// and a single picture in the middle of one is still right.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/frame.h"
#include "engine/node.h"

namespace kestrune {

class ParticleSystem final : public Behaviour {
 public:
  // Each particle draws its own value from between the two.
  struct Range {
    float low = 0, high = low;
  };

  struct Settings {
    Sprite sprite;
    Blend blend = Blend::kAlpha;
    Timeline timeline = Timeline::kGame;
    bool plays_when_shown = true;

    int burst = 0;                      // Born at the start.
    float rate = 0;                     // Born every second after it,
    std::optional<Seconds> duration{};  // for this long, or until stopped.
    Range life{1};

    Vec3 area{0};  // The radii of the ball in which they are born.
    Vec3 direction{kUp};
    float spread = 180;  // How many degrees they may stray from it.
    Range speed{1};
    Vec3 gravity{0};
    float drag = 0;
    bool leaves_trail = false;  // Particles stay behind when the node moves.

    Range size{0.2f};
    float end_scale = 1;
    Range spin{};                           // Degrees a second.
    std::vector<Rgba> colours{kWhite};      // Each picks one,
    std::optional<Rgba> end_colour{};       // and turns into this.
    float fade_in = 0.1f, fade_out = 0.4f;  // Shares of its life.
  };

  explicit ParticleSystem(Settings settings) : settings_(std::move(settings)) {}

  // Starts afresh.
  void Play();
  // No more are born; those that are there live on.
  void Stop();
  void SetColour(Rgba colour) { settings_.colours = {colour}; }
  const Sprite& sprite() const { return settings_.sprite; }

  void Draw(DrawContext& context) override;

 private:
  struct Footprint {
    Instant time;
    Vec3 position;
  };

  void OnEnable() override;
  void OnDisable() override { playing_.reset(); }
  void Update() override;
  // Every one, or with a stride of 2 every other one.
  std::vector<ParticlesDraw::Particle> Living(int stride) const;
  // In the node's space. Nothing if its life is over.
  std::optional<ParticlesDraw::Particle> Make(std::uint64_t number, Seconds age) const;
  Vec3 TrailOffset(Instant birth) const;

  Settings settings_;
  std::optional<Stopwatch> playing_;
  Instant last_birth_ = 0;
  std::uint64_t seed_ = 0;
  std::deque<Footprint> trail_;
};

}  // namespace kestrune
