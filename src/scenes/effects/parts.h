// What the effects are put together from. Each part goes on a node of its own below `parent`, and starts when shown.
#pragma once

#include <string>
#include <vector>

#include "engine/ease.h"
#include "engine/world/mesh_builder.h"
#include "engine/world/particle_system.h"
#include "scenes/effects/moving_mesh.h"

namespace kestrune::effects {

inline constexpr Rgba kGold = Hex(0xFFD21F), kPaleGold = Hex(0xFFF3A6), kAmber = Hex(0xFF8A14);
inline constexpr Rgba kIce = Hex(0x4CC8FF), kFrost = Hex(0xDDF8FF);
inline constexpr Rgba kViolet = Hex(0x9A4DFF), kPink = Hex(0xFF5FC4), kInk = Hex(0x2A1D5C);

Node& AddHidden(Node& parent, std::string name);
// Hidden, and hides itself again that long after each showing.
Node& AddBrief(Node& parent, std::string name, Seconds duration);
// An empty node that much higher, to put parts on.
Node& Above(Node& parent, float height);

ParticleSystem& AddParticles(Node& parent, ParticleSystem::Settings settings);
void AddMesh(Node& parent, MovingMesh::Settings settings);

// A ring that races out over the ground.
void AddShockwave(Node& parent, Rgba colour, float radius, Seconds delay = 0);
// The jagged star of a comic-book blow.
void AddFlash(Node& parent, Rgba colour, float radius);
// A shaft of light that shoots up from the ground and thins away.
void AddShaft(Node& parent, Rgba colour, float radius, float height, Seconds duration);
// A turning circle of runes on the ground.
void AddRuneCircle(Node& parent, Rgba colour, float radius, Seconds duration);
// Stars thrown up like a fountain, to about `height`.
void AddStarFountain(Node& parent, std::vector<Rgba> colours, int count, float height);
// Stones that are thrown up, tumble and fall back, within about `reach`.
void AddFlyingRocks(Node& parent, float reach);

// Of radius 1, for shaders to draw on: one lies on the ground, the other stands facing -z.
std::shared_ptr<const Mesh> LyingDisc();
std::shared_ptr<const Mesh> StandingDisc();
// A six-sided spike standing on the pen.
void Shard(const MeshBuilder& pen, float radius, float height);

// From 0 to 1, always the same for a piece and evenly spread over the pieces. Each `trait` gives another series.
float Chance(int piece, int trait);
// A level direction.
Vec3 Heading(float degrees);
// Springs from 0 to 1 while `progress` goes from 0 to `by`.
inline float PopIn(float progress, float by) { return EaseOutBack(Clamp01(progress / by)); }
// Shrinks from 1 to 0 while `progress` goes from `from` to 1.
inline float ShrinkAway(float progress, float from) { return 1 - EaseInQuad(Clamp01((progress - from) / (1 - from))); }

}  // namespace kestrune::effects
