#include "desktop/render/mesh_pass.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <ranges>
#include <tuple>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>
#include <glm/vector_relational.hpp>

namespace kestrune {
namespace {

// How far a point is lifted off its surface, in shadow-map texels, so that it does not shade itself.
constexpr float kShadowLift = 1.5f;
// The kept shadows of the casters that stand still are drawn again, to take in those that have come to rest since,
// when these are more than one caster in this many.
constexpr std::ptrdiff_t kNewlySettledShare = 4;
// How far apart, in the world, two solids' boxes must be for the order in which they are drawn not to matter. Of two
// surfaces at one depth in the depth buffer, the one drawn later shows; up to the far plane, the depth buffer tells
// apart points this far from each other many times over.
constexpr float kApart = 0.1f;

Mat4 LookFrom(Vec3 position, Quat rotation) { return glm::inverse(Compose(position, rotation, Vec3(1))); }

float Opacity(const MeshDraw& draw) { return draw.material->GetFloat("_Alpha", 1); }
bool IsSolid(const MeshDraw& draw) { return draw.material->blend() == Blend::kOpaque && Opacity(draw) >= 1; }

// Whether the material holds `property` away from the shader's default. The software renderer works out both sides of
// a branch, so what such a property turns on, ice or char, is compiled into a variant of its own, for the materials
// that need it.
bool AwayFromDefault(const Material& material, const Material::Properties& defaults, std::string_view property) {
  const auto given = material.properties().find(property);
  if (given == material.properties().end()) return false;
  const auto fallback = defaults.find(property);
  return given->second != (fallback == defaults.end() ? Material::Properties::mapped_type(0.f) : fallback->second);
}

bool Overlap(const Bounds& a, const Bounds& b) {
  return glm::all(glm::lessThan(a.min, b.max + kApart)) && glm::all(glm::lessThan(b.min, a.max + kApart));
}

// Whether `box`, taken to clip space by `to_clip`, lies wholly beyond one of the planes that bound what is drawn.
bool OutOfSight(const Bounds& box, const Mat4& to_clip) {
  std::array<int, 6> beyond{};
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 point(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                     corner & 4 ? box.max.z : box.min.z);
    const Vec4 clip = to_clip * Vec4(point, 1);
    for (int axis = 0; axis < 3; ++axis) {
      beyond[2 * axis] += clip[axis] < -clip.w;
      beyond[2 * axis + 1] += clip[axis] > clip.w;
    }
  }
  return std::ranges::any_of(beyond, [](int corners) { return corners == 8; });
}

}  // namespace

Mat4 ViewProjection(const CameraView& camera, float aspect) {
  return glm::perspectiveLH_NO(glm::radians(camera.field_of_view), aspect, camera.near, camera.far) *
         LookFrom(camera.position, camera.rotation);
}

MeshPass::ShadowMap::ShadowMap(int side) : side(side), depth(gl::MakeTexture(GL_DEPTH_COMPONENT16, glm::ivec2(side))) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

void MeshPass::Draw(const WorldView& world, const Quality& quality, const Mat4& view_projection,
                    const Target& target) {
  std::erase_if(meshes_, [](const auto& entry) { return entry.first.expired(); });
  const std::vector<const MeshDraw*> moving = BeginShadows(world, quality);
  // Handed over in parts, the triangles of the shadows of what moves are prepared while the driver's threads would
  // have nothing to fill in, unless they are given what needs no shadows first.
  const bool shadows_between = shadow_taps_ > 0 && hand_over_ > 0;
  const Order order = Arrange(world, view_projection, shadows_between);
  const bool any_early = std::ranges::any_of(order, [](const auto& entry) { return entry.second; });
  const auto bind = [&](bool clear) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.size.x, target.size.y);
    if (!clear) return;
    glClearColor(target.background.r, target.background.g, target.background.b, target.background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  };
  if (any_early) {
    bind(true);
    DrawInOrder(order, true, world, view_projection);
    glFlush();
  }
  DrawShadows(moving);
  bind(!any_early);
  if (shadow_taps_ > 0) glBindTexture(GL_TEXTURE_2D, shadow_map_->depth);
  DrawInOrder(order, any_early ? std::optional(false) : std::nullopt, world, view_projection);
}

std::vector<const MeshDraw*> MeshPass::BeginShadows(const WorldView& world, const Quality& quality) {
  const Lighting& light = world.lighting;
  shadow_taps_ = light.shadow_strength > 0 ? quality.shadow_taps : 0;
  hand_over_ = quality.hand_over;
  if (shadow_taps_ == 0) return {};
  const int side = quality.shadow_side;
  if (!shadow_map_ || shadow_map_->side != side) shadow_map_.emplace(side);

  const float r = light.shadow_radius;
  sun_view_ =
      glm::orthoLH_NO(-r, r, -r, r, -2 * r, 2 * r) * LookFrom(light.shadow_centre, LookRotation(light.direction));
  std::vector<const MeshDraw*> casters;
  for (const MeshDraw& draw : world.meshes) {
    if (draw.casts_shadow && draw.material->blend() == Blend::kOpaque && Opacity(draw) >= 0.5f &&
        InSight(draw, sun_view_))
      casters.push_back(&draw);
  }

  // A texel's depth is the nearest of all that cast there, whatever the order in which they are drawn, so the casters
  // that stand still can be drawn once, and their depths copied into each frame's map before the others are drawn.
  std::vector<Caster> seen;
  seen.reserve(casters.size());
  for (const MeshDraw* draw : casters) seen.push_back({draw->mesh, draw->joints});
  // Those that have not moved since the last frame are likely to stand still for a while. The kept ones are drawn
  // afresh when one of them has moved, or when many more have come to rest.
  const std::vector<bool> settled = Unmoved(last_casters_, seen);
  std::vector<bool> still = Unmoved(still_casters_, seen);
  const auto count = [](const std::vector<bool>& flags) { return std::ranges::count(flags, true); };
  const bool still_kept = still_shadows_ && still_shadows_->side == side && still_sun_view_ == sun_view_ &&
                          count(still) == std::ssize(still_casters_) &&
                          count(settled) - count(still) <= std::ssize(casters) / kNewlySettledShare;
  if (!still_kept) {
    still = settled;
    if (!still_shadows_ || still_shadows_->side != side) still_shadows_.emplace(side);
    still_sun_view_ = sun_view_;
    still_casters_.clear();
    BindShadows(*still_shadows_, true);
    for (std::size_t i = 0; i < casters.size(); ++i) {
      if (!still[i]) continue;
      DrawShadow(*casters[i]);
      still_casters_.push_back(seen[i]);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
  }
  // The copy waits for what the driver is still drawing, so it comes before anything else is handed over.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, still_shadows_->framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, shadow_map_->framebuffer);
  glBlitFramebuffer(0, 0, side, side, 0, 0, side, side, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  last_casters_ = std::move(seen);
  std::vector<const MeshDraw*> moving;
  for (std::size_t i = 0; i < casters.size(); ++i) {
    if (!still[i]) moving.push_back(casters[i]);
  }
  return moving;
}

void MeshPass::DrawShadows(const std::vector<const MeshDraw*>& moving) {
  if (shadow_taps_ == 0) return;
  BindShadows(*shadow_map_, false);
  for (const MeshDraw* draw : moving) DrawShadow(*draw);
  glDisable(GL_POLYGON_OFFSET_FILL);
  if (hand_over_ > 0) glFlush();
}

std::vector<bool> MeshPass::Unmoved(const std::vector<Caster>& before, const std::vector<Caster>& now) {
  // Each caster of `before` answers for one of `now` at most; a mesh may be drawn in several places.
  std::multimap<const Mesh*, const Caster*> earlier;
  for (const Caster& caster : before) earlier.emplace(caster.mesh.get(), &caster);
  std::vector<bool> unmoved(now.size(), false);
  for (std::size_t i = 0; i < now.size(); ++i) {
    const auto [first, last] = earlier.equal_range(now[i].mesh.get());
    const auto same =
        std::find_if(first, last, [&](const auto& entry) { return entry.second->joints == now[i].joints; });
    if (same == last) continue;
    unmoved[i] = true;
    earlier.erase(same);
  }
  return unmoved;
}

void MeshPass::BindShadows(const ShadowMap& map, bool clear) {
  glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
  glViewport(0, 0, map.side, map.side);
  if (clear) glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2, 2);
}

void MeshPass::DrawShadow(const MeshDraw& draw) {
  UseSurface("depth", draw, sun_view_, 0);
  Submit(draw);
}

MeshPass::Order MeshPass::Arrange(const WorldView& world, const Mat4& view_projection, bool shadows_between) {
  // Solids go from the front to the back by their middles, but one round the eye, such as the sky, goes after them
  // all: its middle may be near, but what shows of it is far, and mostly hidden by the others.
  struct Entry {
    std::tuple<bool, bool, float> key;
    const MeshDraw* draw;
    std::optional<Bounds> bounds;  // In the world, of a solid; none where it is not known.
  };
  std::vector<Entry> entries;
  const Vec3 eye = world.camera->position;
  for (const MeshDraw& draw : world.meshes) {
    if (Opacity(draw) <= 0 || !InSight(draw, view_projection)) continue;
    const Bounds& local = Upload(draw.mesh).bounds;
    const Bounds bounds = local.Transformed(draw.joints.at(0));
    const float distance = SquaredDistance(TransformPoint(draw.joints.at(0), local.centre()), eye);
    const bool solid = IsSolid(draw);
    const bool round_eye =
        glm::all(glm::lessThanEqual(bounds.min, eye)) && glm::all(glm::lessThanEqual(eye, bounds.max));
    entries.push_back({{!solid, solid && round_eye, solid ? distance : -distance}, &draw, std::nullopt});
    if (solid && shadows_between) entries.back().bounds = WorldBounds(draw);
  }
  // Of two at one distance, the one listed first goes first, as it always has.
  std::ranges::sort(entries, {}, [](const Entry& entry) { return std::pair(entry.key, entry.draw); });

  // A solid that takes no shadows may go before the solids ahead of it that stay where they are only where it cannot
  // meet one of them at a depth that both share, and so the same solid shows wherever they overlap on the screen.
  Order order;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& entry = entries[i];
    const bool early =
        entry.bounds && !Surface(entry.draw->material->shader(), *entry.draw, shadow_taps_).Has("u_shadow_map") &&
        std::ranges::none_of(std::views::iota(std::size_t{0}, i), [&](std::size_t ahead) {
          return !order[ahead].second && (!entries[ahead].bounds || Overlap(*entry.bounds, *entries[ahead].bounds));
        });
    order.emplace_back(entry.draw, early);
  }
  return order;
}

void MeshPass::DrawInOrder(const Order& order, std::optional<bool> early, const WorldView& world,
                           const Mat4& view_projection) {
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glDepthFunc(GL_LEQUAL);
  std::size_t unhanded = 0;  // Triangles given since the driver was last handed what it has.
  for (const auto& [draw, is_early] : order) {
    if (early && is_early != *early) continue;
    Shade(*draw, world, view_projection);
    const bool has_inside = draw->material->blend() == Blend::kOpaque;
    glDepthMask(has_inside);
    (IsSolid(*draw) ? glDisable : glEnable)(GL_BLEND);
    if (has_inside && !IsSolid(*draw)) {
      // A fading figure lays down its depth first, so that only its outside shows.
      glColorMask(false, false, false, false);
      Submit(*draw);
      glColorMask(true, true, true, true);
    }
    Submit(*draw);
    unhanded += draw->mesh->indices.size() / 3;
    if (hand_over_ > 0 && unhanded >= static_cast<std::size_t>(hand_over_)) {
      glFlush();
      unhanded = 0;
    }
  }
  glDepthMask(true);
}

Shader& MeshPass::Surface(const std::string& name, const MeshDraw& draw, int shadow_taps) {
  const int joints = std::min<int>(std::ssize(draw.joints), Mesh::kMaxJoints);
  const Material& material = *draw.material;
  const Material::Properties& defaults = shaders_.Defaults("surface", name);
  const auto defines = fmt::format(
      "#define JOINTS {}\n#define SHADOW_TAPS {}\n#define ADDITIVE {:d}\n#define ICED {:d}\n#define CHARRED {:d}\n",
      joints > 1 ? Mesh::kMaxJoints : 1, shadow_taps, material.blend() == Blend::kAdditive,
      AwayFromDefault(material, defaults, "_IceFactor"), AwayFromDefault(material, defaults, "_Cutoff"));
  return shaders_.Get("surface", name, defines);
}

Shader& MeshPass::UseSurface(const std::string& name, const MeshDraw& draw, const Mat4& view_projection,
                             int shadow_taps) {
  const int joints = std::min<int>(std::ssize(draw.joints), Mesh::kMaxJoints);
  Shader& shader = Surface(name, draw, shadow_taps);
  shader.Use(draw.material.get());
  shader.Set("u_joints", draw.joints.data(), joints);
  shader.Set("u_view_projection", &view_projection);
  return shader;
}

void MeshPass::Shade(const MeshDraw& draw, const WorldView& world, const Mat4& view_projection) {
  const Lighting& light = world.lighting;
  Shader& shader = UseSurface(draw.material->shader(), draw, view_projection, shadow_taps_);
  shader.Set("u_eye", world.camera->position);
  shader.Set("u_time", static_cast<float>(world.time));
  shader.Set("u_to_sun", -light.direction);
  shader.Set("u_key", Vec3(light.key));
  shader.Set("u_sky", Vec3(light.sky));
  shader.Set("u_ground", Vec3(light.ground));
  if (shadow_taps_ == 0) return;
  const float texel = 1.f / static_cast<float>(shadow_map_->side);
  shader.Set("u_sun_view", &sun_view_);
  shader.Set("u_shadow", Vec3(light.shadow_strength, texel, kShadowLift * texel * 2 * light.shadow_radius));
}

void MeshPass::Submit(const MeshDraw& draw) {
  const auto count = static_cast<int>(draw.mesh->indices.size());
  glBindVertexArray(Upload(draw.mesh).layout);
  glFrontFace(glm::determinant(draw.joints[0]) < 0 ? GL_CCW : GL_CW);
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
  stats_.Count(count);
}

bool MeshPass::InSight(const MeshDraw& draw, const Mat4& to_clip) {
  const GpuMesh& gpu = Upload(draw.mesh);
  if (draw.joints.size() == 1) return !OutOfSight(gpu.bounds, to_clip * draw.joints[0]);
  // The shader moves each vertex by its own joint; one beyond those given is not placed by this draw.
  const std::size_t given = std::min<std::size_t>(draw.joints.size(), Mesh::kMaxJoints);
  return std::ranges::any_of(gpu.parts, [&](const auto& part) {
    return part.first >= given || !OutOfSight(part.second, to_clip * draw.joints[part.first]);
  });
}

std::optional<Bounds> MeshPass::WorldBounds(const MeshDraw& draw) {
  const GpuMesh& gpu = Upload(draw.mesh);
  if (draw.joints.size() == 1) return gpu.bounds.Transformed(draw.joints[0]);
  const std::size_t given = std::min<std::size_t>(draw.joints.size(), Mesh::kMaxJoints);
  std::optional<Bounds> all;
  for (const auto& [joint, bounds] : gpu.parts) {
    if (joint >= given) return std::nullopt;
    const Bounds part = bounds.Transformed(draw.joints[joint]);
    all = all ? Bounds{glm::min(all->min, part.min), glm::max(all->max, part.max)} : part;
  }
  return all;
}

const MeshPass::GpuMesh& MeshPass::Upload(const std::shared_ptr<const Mesh>& mesh) {
  const auto [entry, added] = meshes_.try_emplace(mesh);
  GpuMesh& gpu = entry->second;
  if (!added) return gpu;
  gpu.bounds = mesh->bounds();
  for (const Vertex& vertex : mesh->vertices) {
    const auto part = std::ranges::find(gpu.parts, vertex.joint, &std::pair<std::uint32_t, Bounds>::first);
    if (part == gpu.parts.end()) {
      gpu.parts.emplace_back(vertex.joint, Bounds{vertex.position, vertex.position});
    } else {
      part->second = {glm::min(part->second.min, vertex.position), glm::max(part->second.max, vertex.position)};
    }
  }
  glBindVertexArray(gpu.layout);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(mesh->vertices) * sizeof(Vertex), mesh->vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(mesh->indices) * sizeof(std::uint32_t), mesh->indices.data(),
               GL_STATIC_DRAW);
  gl::Attribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
  gl::Attribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
  gl::Attribute(2, 4, sizeof(Vertex), offsetof(Vertex, colour));
  gl::Attribute(3, 4, sizeof(Vertex), offsetof(Vertex, uv));  // With gloss and glow.
  gl::Attribute(4, 1, sizeof(Vertex), offsetof(Vertex, joint), GL_UNSIGNED_INT);
  return gpu;
}

}  // namespace kestrune
