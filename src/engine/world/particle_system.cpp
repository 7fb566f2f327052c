/*
 * Computes particles afresh for each picture from a seed, a number and an age. Play fixes the seed
 * and starts the clock, Living finds the numbers whose births are recent enough, and Make derives
 * each particle from its own random sequence. Update only records where the node has been, which
 * TrailOffset uses to leave particles behind.
 */
#include "engine/world/particle_system.h"

#include <cmath>
#include <glm/matrix.hpp>
#include <limits>

#include "engine/random.h"

namespace kestrune {
namespace {

constexpr int kLowestFullQuality = 2;

// A direction at most `degrees` away from kForward.
Vec3 Stray(Random& random, float degrees) {
  // An even pick of z spreads directions evenly over the cap of the sphere; 180 degrees gives z
  // from -1 to 1, the whole sphere. Rounding could push 1 - z * z below zero, hence the max.
  const float z = random.Between(std::cos(glm::radians(degrees)), 1);
  const float angle = random.Between(0, 2 * kPi), reach = std::sqrt(std::max(0.f, 1 - z * z));
  return {reach * std::cos(angle), reach * std::sin(angle), z};
}

}  // namespace

void ParticleSystem::OnEnable() {
  if (settings_.plays_when_shown) Play();
}

void ParticleSystem::Play() {
  playing_.emplace(settings_.timeline);
  last_birth_ = settings_.duration.value_or(std::numeric_limits<Seconds>::infinity());
  // The old seed goes into the new one, so playing again within a frame does not simply reuse the
  // frame and name.
  seed_ = Random(seed_ + Time::Frame() + std::hash<std::string>()(node().name())).Next();
  trail_.clear();
}

void ParticleSystem::Stop() {
  // The min keeps a late or repeated Stop from extending the births.
  if (playing_) last_birth_ = std::min(last_birth_, playing_->elapsed());
}

void ParticleSystem::Update() {
  if (!settings_.leaves_trail) return Behaviour::Update();
  // While the clock stands still, no second footprint is added for the same time.
  if (!playing_ || (!trail_.empty() && trail_.back().time == playing_->elapsed())) return;
  trail_.push_back({playing_->elapsed(), node().WorldPosition()});
  while (trail_.front().time < playing_->elapsed() - settings_.life.high) trail_.pop_front();
}

void ParticleSystem::Draw(DrawContext& context) {
  if (!playing_) return;
  auto particles = Living(context.frame.quality_level < kLowestFullQuality ? 2 : 1);
  if (context.layer) {
    // One rectangle, scaled, so that the renderer needs the picture in a few sizes only.
    const float side = settings_.size.high;
    for (const auto& particle : particles) {
      context.AddFlat(
          {.content = ImageDraw{.sprite = settings_.sprite, .additive = settings_.blend == Blend::kAdditive},
           .matrix = Compose(particle.position, Euler(0, 0, particle.angle), Vec3(particle.size / side)),
           .rect = {Vec2(-side / 2), Vec2(side / 2)},
           .tint = particle.colour});
    }
  } else if (!particles.empty()) {
    for (auto& particle : particles) particle.position = TransformPoint(context.matrix, particle.position);
    context.frame.world.particles.push_back({settings_.sprite, settings_.blend, std::move(particles)});
  }
}

std::vector<ParticlesDraw::Particle> ParticleSystem::Living(int stride) const {
  std::vector<ParticlesDraw::Particle> particles;
  const Instant now = playing_->elapsed();
  const auto add = [&](std::int64_t number, Instant birth) {
    // Going by number rather than by place in the list drops the same particles in every picture,
    // so none flicker.
    if (number % stride != 0) return;
    if (auto particle = Make(number, static_cast<Seconds>(now - birth))) {
      particles.emplace_back(*particle).position += TrailOffset(birth);
    }
  };
  // Anything born earlier has outlived even the longest life. Once this passes 0 the whole burst
  // is gone.
  const Instant earliest = std::max(0.0, now - settings_.life.high);
  for (int i = 0; i < settings_.burst && earliest == 0; ++i) add(i, 0);
  if (const Instant rate = settings_.rate; rate > 0) {
    const auto last = static_cast<std::int64_t>(std::min(now, last_birth_) * rate);
    // With a rate of 10, a longest life of 1 and now at 2.55, i runs from 15 to 25. Number 15,
    // born at 1.5, is already 1.05 old, and Make turns it away.
    for (auto i = static_cast<std::int64_t>(earliest * rate); i <= last; ++i) {
      add(settings_.burst + i, static_cast<Instant>(i) / rate);
    }
  }
  return particles;
}

std::optional<ParticlesDraw::Particle> ParticleSystem::Make(std::uint64_t number, Seconds age) const {
  const Settings& s = settings_;
  // The picks below must keep their order and not depend on age, or a particle would change its
  // traits from one picture to the next.
  Random random(Random(seed_ + number).Next());
  const auto pick = [&](Range range) { return random.Between(range.low, range.high); };
  const float t = age / pick(s.life);
  // Written this way round, it also rejects the NaN of 0 / 0 when both age and life are 0.
  if (!(t < 1)) return std::nullopt;

  Vec3 position = Stray(random, 180) * s.area;
  // The cube root fills the ball evenly: a pick of 0.125 lands at half the radius, which encloses
  // an eighth of the volume.
  position *= std::cbrt(random.Between(0, 1));
  Vec3 velocity = LookRotation(s.direction) * Stray(random, s.spread);
  velocity *= pick(s.speed);
  // How long it would have had to fly at its first speed to get this far, and the same for the pull of gravity.
  const float flown = s.drag > 0 ? (1 - std::exp(-s.drag * age)) / s.drag : age;
  const float fallen = s.drag > 0 ? (age - flown) / s.drag : age * age / 2;

  Rgba colour = s.colours.at(random.Range(0, static_cast<int>(s.colours.size())));
  colour = Lerp(colour, s.end_colour.value_or(colour), t);
  // With fades of 0.1 and 0.4, alpha is halved at t = 0.05 and again at t = 0.8. A fade of 0 never
  // reaches its division.
  colour.a *= (t < s.fade_in ? t / s.fade_in : 1) * (1 - t < s.fade_out ? (1 - t) / s.fade_out : 1);
  const float spin = pick(s.spin);
  return ParticlesDraw::Particle{.position = position + velocity * flown + s.gravity * fallen,
                                 .size = pick(s.size) * Lerp(1.f, s.end_scale, t),
                                 .angle = spin == 0 ? 0 : random.Between(0, 360) + spin * age,
                                 .colour = colour};
}

Vec3 ParticleSystem::TrailOffset(Instant birth) const {
  // The first footprint at or after the birth. If there is none, the particle stays with the node.
  const auto then = std::ranges::lower_bound(trail_, birth, {}, &Footprint::time);
  return then == trail_.end() ? Vec3(0) : TransformPoint(glm::inverse(node().WorldMatrix()), then->position);
}

}  // namespace kestrune
