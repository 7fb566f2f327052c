// Models a mesh out of simple shapes. The builder is a pen: it has a place, a paint and a joint, and each change gives
// a new pen that draws into the same mesh, so nothing has to be put back.
//
//   MeshBuilder model;
//   const MeshBuilder head = model.Joint(kHead).At(0, 0.6f, 0);
//   head.Paint(kSkin).Sphere(0.2f);
//   for (const MeshBuilder& side : head.BothSides()) side.At(0.08f, 0, 0.18f).Paint(kBlack, 1).Sphere(0.03f);
//   auto mesh = model.Build();
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/mesh.h"

namespace kestrune {

class MeshBuilder {
 public:
  struct TubePoint {
    Vec3 centre;
    float radius;
  };

  // Pens.

  [[nodiscard]] MeshBuilder At(Vec3 offset) const { return Moved(Compose(offset, kNoRotation, Vec3(1))); }
  [[nodiscard]] MeshBuilder At(float x, float y, float z) const { return At({x, y, z}); }
  [[nodiscard]] MeshBuilder Turned(float x, float y, float z) const { return Moved(glm::mat4_cast(Euler(x, y, z))); }
  [[nodiscard]] MeshBuilder Scaled(float x, float y, float z) const {
    return Moved(Compose(Vec3(0), kNoRotation, {x, y, z}));
  }
  [[nodiscard]] MeshBuilder Scaled(float scale) const { return Scaled(scale, scale, scale); }
  // This pen and its mirror image in x.
  [[nodiscard]] std::array<MeshBuilder, 2> BothSides() const { return {*this, Scaled(-1, 1, 1)}; }
  // `count` pens, turned evenly about y.
  [[nodiscard]] std::vector<MeshBuilder> Around(int count) const;

  [[nodiscard]] MeshBuilder Paint(Rgba colour, float gloss = 0, float glow = 0) const;
  // Each shape goes from this colour at its bottom to the paint at its top.
  [[nodiscard]] MeshBuilder ShadedFrom(Rgba bottom) const;
  [[nodiscard]] MeshBuilder Joint(int joint) const;
  // Every triangle flat, like a cut gem.
  [[nodiscard]] MeshBuilder Faceted() const;

  // Shapes. Boxes, spheres and rings are centred on the pen; the others stand on it.

  void Box(Vec3 size, float bevel = 0) const;
  void Sphere(float radius, int segments = 12) const { Ellipsoid(Vec3(radius), segments); }
  void Ellipsoid(Vec3 radii, int segments = 12) const;
  void Torus(float radius, float thickness, int segments = 14) const;
  void Cylinder(float radius, float height, int segments = 12) const { Cone(radius, radius, height, segments); }
  void Cone(float bottom_radius, float top_radius, float height, int segments = 12) const;
  // A profile of (radius, y) points, from the bottom up, swept about y. Its sharp corners stay sharp.
  void Lathe(const std::vector<Vec2>& profile, int segments = 12) const;
  // An outline in the x-y plane, which may be concave, given a depth along z about z = 0.
  void Extrude(std::vector<Vec2> outline, float depth) const;
  // Along a path; give the ends a radius of 0 to close them.
  void Tube(const std::vector<TubePoint>& path, int segments = 7) const;
  // Flat, facing up, with uv from -1 to 1 across it.
  void Disc(float radius, int segments = 24) const;

  std::shared_ptr<const Mesh> Build() const { return std::make_shared<const Mesh>(*mesh_); }

 private:
  MeshBuilder Moved(const Mat4& by) const;
  // Takes positions, normals and uv from `shape`, and everything else from the pen.
  void Add(Mesh shape) const;

  std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
  Mat4 place_{1};
  Vertex paint_;
  std::optional<Rgba> bottom_colour_;
  bool faceted_ = false;
};

}  // namespace kestrune
