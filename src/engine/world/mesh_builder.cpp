/*
 * Builds shapes as small meshes about their own origin, then has Add place, paint and append them
 * to the target mesh. The settings are on the pen: methods such as Paint and Moved return a
 * changed copy and leave the original as it was, while the copies go on writing to the same mesh.
 * Most round shapes are laid out as rings of equal size for JoinRings to connect. Shape normals
 * need only the right direction, since AddTriangle takes the winding from them and Add brings them
 * to length 1.
 */
#include "engine/world/mesh_builder.h"

#include <cmath>
#include <glm/matrix.hpp>
#include <numeric>
#include <stdexcept>

namespace kestrune {
namespace {

// Profile corners sharper than this (a cosine) are not smoothed over.
constexpr float kCreaseCosine = 0.6f;

void AddTriangle(Mesh& mesh, std::size_t a, std::size_t b, std::size_t c) {
  const auto &va = mesh.vertices[a], &vb = mesh.vertices[b], &vc = mesh.vertices[c];
  const Vec3 facing = glm::cross(vb.position - va.position, vc.position - va.position);
  // Skips triangles without area, which lets shapes collapse rings or corners to a point without
  // special cases.
  if (glm::dot(facing, facing) < 1e-18f) return;
  // The normals say which side is the front, so no shape has to get its own winding right.
  if (glm::dot(facing, va.normal + vb.normal + vc.normal) < 0) std::swap(b, c);
  for (const std::size_t index : {a, b, c}) mesh.indices.push_back(static_cast<std::uint32_t>(index));
}

void AddQuad(Mesh& mesh, std::size_t a, std::size_t b, std::size_t c, std::size_t d) {
  AddTriangle(mesh, a, b, c);
  AddTriangle(mesh, a, c, d);
}

// Joins the vertices, taken as rings of `segments` each, into a skin.
void JoinRings(Mesh& mesh, std::size_t segments) {
  // Stops before the last ring, which has none after it. Within a ring the last vertex joins back
  // to the first.
  for (std::size_t ring = 0; ring + segments < mesh.vertices.size(); ring += segments) {
    for (std::size_t i = 0; i < segments; ++i) {
      const std::size_t next = (i + 1) % segments;
      AddQuad(mesh, ring + i, ring + next, ring + segments + next, ring + segments + i);
    }
  }
}

Vec2 OnCircle(float turns) { return {std::cos(2 * kPi * turns), std::sin(2 * kPi * turns)}; }
Vec2 OnCircle(int step, int steps) { return OnCircle(static_cast<float>(step) / static_cast<float>(steps)); }

// Positive when b lies anticlockwise of a.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Cuts an anticlockwise outline into triangles, one convex corner with nothing inside it at a time.
std::vector<std::array<std::size_t, 3>> Triangulate(const std::vector<Vec2>& outline) {
  std::vector<std::size_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::array<std::size_t, 3>> triangles;
  // Counts the corners refused in a row. After a full round without a cut it gives up, so an
  // outline that crosses itself ends with fewer triangles and not in an endless loop. A plain
  // outline of n corners gives n - 2.
  for (std::size_t i = 0, tried = 0; left.size() >= 3 && tried < left.size();) {
    i %= left.size();
    const std::array corner{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
    const auto inside = [&](std::size_t index) {
      const Vec2 p = outline[index];
      // The corner's own points do not count, but others on its edges do.
      return std::ranges::count(corner, index) == 0 && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
             Cross(a - c, p - c) >= 0;
    };
    // Above 0 is a left turn, which is convex in an anticlockwise outline.
    if (Cross(b - a, c - b) > 0 && std::ranges::none_of(left, inside)) {
      triangles.push_back(corner);
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
      tried = 0;
    } else {
      ++i, ++tried;
    }
  }
  return triangles;
}

// Gives each triangle three vertices of its own with the normal of its face, so that no shading
// runs across an edge. It relies on AddTriangle having set the winding.
Mesh Flattened(const Mesh& smooth) {
  Mesh flat;
  for (std::size_t i = 0; i < smooth.indices.size(); i += 3) {
    const auto corner = [&](std::size_t k) { return smooth.vertices[smooth.indices[i + k]]; };
    const Vec3 normal = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
    for (std::size_t k = 0; k < 3; ++k) {
      flat.indices.push_back(static_cast<std::uint32_t>(flat.vertices.size()));
      flat.vertices.emplace_back(corner(k)).normal = normal;
    }
  }
  return flat;
}

}  // namespace

// Spreads copies of the pen evenly over a full turn: 4 gives 0, 90, 180 and 270 degrees.
std::vector<MeshBuilder> MeshBuilder::Around(int count) const {
  std::vector<MeshBuilder> pens;
  for (int i = 0; i < count; ++i)
    pens.push_back(Turned(0, 360.f * static_cast<float>(i) / static_cast<float>(count), 0));
  return pens;
}

MeshBuilder MeshBuilder::Paint(Rgba colour, float gloss, float glow) const {
  MeshBuilder pen = *this;
  pen.paint_.colour = colour;
  pen.paint_.gloss = gloss;
  pen.paint_.glow = glow;
  // A new paint is plain, so ShadedFrom has to come after Paint.
  pen.bottom_colour_.reset();
  return pen;
}

MeshBuilder MeshBuilder::ShadedFrom(Rgba bottom) const {
  MeshBuilder pen = *this;
  pen.bottom_colour_ = bottom;
  return pen;
}

MeshBuilder MeshBuilder::Joint(int joint) const {
  if (joint < 0 || joint >= Mesh::kMaxJoints) throw std::out_of_range("a mesh cannot have that many joints");
  MeshBuilder pen = *this;
  pen.paint_.joint = static_cast<std::uint32_t>(joint);
  return pen;
}

MeshBuilder MeshBuilder::Faceted() const {
  MeshBuilder pen = *this;
  pen.faceted_ = true;
  return pen;
}

MeshBuilder MeshBuilder::Moved(const Mat4& by) const {
  MeshBuilder pen = *this;
  // Multiplied on the right, so the move is made in the pen's own axes, before the moves it
  // already has.
  pen.place_ *= by;
  return pen;
}

// Each corner has one vertex on each of its three faces. The strips between them take their normals from the faces,
// which makes a single chamfer look round.
void MeshBuilder::Box(Vec3 size, float bevel) const {
  Mesh box;
  for (int corner = 0; corner < 8; ++corner) {
    // Bits 0, 1 and 2 of the number choose the side in x, y and z: corner 5 is (1, -1, 1).
    const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
    for (int axis = 0; axis < 3; ++axis) {
      Vec3 normal{0};
      normal[axis] = sign[axis];
      // Pulls the corner in by the bevel and pushes it back out along one axis: size 2 and bevel
      // 0.1 give (1, 0.9, 0.9) on the x face. With no bevel the three vertices coincide, and the
      // strips vanish in AddTriangle.
      box.vertices.push_back({.position = sign * (size / 2.f - bevel) + normal * bevel, .normal = normal});
    }
  }
  const auto at = [](int corner, int axis) { return static_cast<std::size_t>(corner) * 3 + axis; };
  for (int corner = 0; corner < 8; ++corner) {
    AddTriangle(box, at(corner, 0), at(corner, 1), at(corner, 2));
    for (int axis = 0; axis < 3; ++axis) {
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      const int along = 1 << axis, along_u = 1 << u, along_v = 1 << v;
      // The strip along an edge, between the two faces that meet there. Starting from the lower
      // end makes each of the 12 edges once.
      if (!(corner & along)) AddQuad(box, at(corner, u), at(corner | along, u), at(corner | along, v), at(corner, v));
      // What follows is a whole face, built from the one of its corners where both bits are clear.
      if (corner & (along_u | along_v)) continue;
      AddQuad(box, at(corner, axis), at(corner | along_u, axis), at(corner | along_u | along_v, axis),
              at(corner | along_v, axis));
    }
  }
  Add(std::move(box));
}

void MeshBuilder::Ellipsoid(Vec3 radii, int segments) const {
  const int rings = std::max(segments * 2 / 3, 2);
  Mesh ball;
  for (int ring = 0; ring <= rings; ++ring) {
    // Half a turn from top to bottom: x is the height and y the width of the ring.
    const Vec2 pole = OnCircle(ring, 2 * rings);
    for (int i = 0; i < segments; ++i) {
      // The sine of half a turn is not exactly 0 in floats, so the poles are set to 0 to make
      // their triangles collapse.
      const Vec2 round = OnCircle(i, segments) * (ring % rings == 0 ? 0 : pole.y);
      const Vec3 direction{round.x, pole.x, round.y};
      // Dividing by the radii tilts the normal to suit a stretched ball; the bare direction would
      // be right only for a sphere.
      ball.vertices.push_back({.position = direction * radii, .normal = direction / radii});
    }
  }
  JoinRings(ball, segments);
  Add(std::move(ball));
}

void MeshBuilder::Torus(float radius, float thickness, int segments) const {
  constexpr int kSides = 6;
  std::vector<TubePoint> circle;
  for (int i = 0; i <= segments; ++i) {
    // The remainder makes the last point exactly equal to the first, which is how Tube knows a
    // closed path.
    const Vec2 point = OnCircle(i % segments, segments) * radius;
    circle.push_back({{point.x, 0, point.y}, thickness});
  }
  Tube(circle, kSides);
}

void MeshBuilder::Cone(float bottom_radius, float top_radius, float height, int segments) const {
  // The profile starts and ends on the axis, which closes both ends. A radius of 0 repeats a
  // point, which Lathe drops.
  Lathe({{0, 0}, {bottom_radius, 0}, {top_radius, height}, {0, height}}, segments);
}

void MeshBuilder::Lathe(const std::vector<Vec2>& profile, int segments) const {
  Mesh turned;
  const auto add_ring = [&](Vec2 point, Vec2 heading) {
    for (int i = 0; i < segments; ++i) {
      const Vec2 round = OnCircle(2 * i + 1, 2 * segments);  // Half a step on, so that four segments make a square.
      // The normal is the heading turned to the right: going up, (0, 1), faces outwards, (1, 0). A
      // profile must therefore have the outside on its right.
      turned.vertices.push_back({.position = {round.x * point.x, point.y, round.y * point.x},
                                 .normal = {round.x * heading.y, -heading.x, round.y * heading.y}});
    }
  };
  std::vector<Vec2> points;
  // Repeated points have no heading, and normalizing a zero length would spoil the normals.
  std::ranges::unique_copy(profile, back_inserter(points));
  const auto heading = [&](std::size_t from) { return glm::normalize(points.at(from + 1) - points[from]); };
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec2 in = heading(i == 0 ? 0 : i - 1), out = heading(std::min(i, points.size() - 2));
    // A sharp corner gets two rings in one place, one for each heading, so the light breaks there.
    // A right angle has cosine 0 and is sharp; the limit of 0.6 is about 53 degrees.
    if (glm::dot(in, out) < kCreaseCosine) {
      add_ring(points[i], in);
      add_ring(points[i], out);
    } else {
      add_ring(points[i], glm::normalize(in + out));
    }
  }
  JoinRings(turned, segments);
  Add(std::move(turned));
}

void MeshBuilder::Extrude(std::vector<Vec2> outline, float depth) const {
  const std::size_t count = outline.size();
  float area = 0;
  for (std::size_t i = 0; i < count; ++i) area += Cross(outline[i], outline[(i + 1) % count]);
  // The sum is twice the signed area, negative for a clockwise outline. Both Triangulate and the
  // side normals below need it anticlockwise.
  if (area < 0) std::ranges::reverse(outline);

  Mesh slab;
  const auto triangles = Triangulate(outline);
  for (const float side : {-1.f, 1.f}) {
    const std::size_t first = slab.vertices.size();
    for (const Vec2 point : outline) slab.vertices.push_back({Vec3(point, side * depth / 2), kForward * side});
    for (const auto& [a, b, c] : triangles) AddTriangle(slab, first + a, first + b, first + c);
  }
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 from = outline[i], to = outline[(i + 1) % count];
    const std::size_t first = slab.vertices.size();
    for (const Vec3 corner :
         {Vec3(from, -depth / 2), Vec3(to, -depth / 2), Vec3(to, depth / 2), Vec3(from, depth / 2)}) {
      // The edge turned to the right, which is outwards: (1, 0) gives (0, -1). Sides share no
      // vertices, so their edges stay hard.
      slab.vertices.push_back({corner, {to.y - from.y, from.x - to.x, 0}});
    }
    AddQuad(slab, first, first + 1, first + 2, first + 3);
  }
  Add(std::move(slab));
}

void MeshBuilder::Tube(const std::vector<TubePoint>& path, int segments) const {
  Mesh tube;
  const std::size_t last = path.size() - 1;
  const bool closed = path.at(0).centre == path[last].centre;
  // Any direction square to the first stretch will do as a start. A path of one point throws here.
  Vec3 across = LookRotation(path.at(1).centre - path[0].centre) * kUp;
  for (std::size_t i = 0; i <= last; ++i) {
    // In a closed path the last point repeats the first, so the neighbours across the seam are the
    // second to last and the second. At an open end the point stands in for its missing neighbour.
    const TubePoint& before = path[i > 0 ? i - 1 : closed ? last - 1 : 0];
    const TubePoint& after = path[i < last ? i + 1 : closed ? 1 : last];
    const Vec3 along = glm::normalize(after.centre - before.centre);
    // Leans the normals towards the thin end: from radius 2 to 1 over a distance of 1 the lean is
    // 1, or 45 degrees.
    const float taper = (before.radius - after.radius) / glm::distance(after.centre, before.centre);
    across = glm::normalize(across - along * glm::dot(across, along));  // Carried along, so that it never twists.
    for (int k = 0; k < segments; ++k) {
      const Vec2 round = OnCircle(k, segments);
      const Vec3 out = across * round.x + glm::cross(along, across) * round.y;
      tube.vertices.push_back({path[i].centre + out * path[i].radius, out + along * taper});
    }
  }
  JoinRings(tube, segments);
  Add(std::move(tube));
}

void MeshBuilder::Disc(float radius, int segments) const {
  Mesh disc;
  // The inner ring lies wholly at the centre, so one half of each quad has no area and is dropped.
  // The uv is 0 there and has length 1 at the rim.
  for (const float reach : {0.f, 1.f}) {
    for (int i = 0; i < segments; ++i) {
      const Vec2 uv = OnCircle(i, segments) * reach;
      disc.vertices.push_back({.position = Vec3(uv.x, 0, uv.y) * radius, .uv = uv});
    }
  }
  JoinRings(disc, segments);
  Add(std::move(disc));
}

void MeshBuilder::Add(Mesh shape) const {
  if (faceted_) shape = Flattened(shape);
  const Bounds bounds = shape.bounds();
  // The inverse transpose keeps normals square to the surface when the scale is uneven.
  const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(place_)));
  const auto first = static_cast<std::uint32_t>(mesh_->vertices.size());
  for (const Vertex& source : shape.vertices) {
    // Starts as a copy of the paint, which brings colour, gloss, glow and joint; the lines below
    // fill in what belongs to the shape.
    Vertex& vertex = mesh_->vertices.emplace_back(paint_);
    vertex.position = TransformPoint(place_, source.position);
    vertex.normal = glm::normalize(normal_matrix * source.normal);
    vertex.uv = source.uv;
    // Measured before placing, so the shading turns with the shape: 0 at its own bottom, 1 at its
    // top.
    const float height = Clamp01((source.position.y - bounds.min.y) / bounds.size().y);
    if (bottom_colour_) vertex.colour = Lerp(*bottom_colour_, paint_.colour, height);
  }
  if (glm::determinant(place_) < 0) std::ranges::reverse(shape.indices);  // A mirror turns triangles inside out.
  for (const std::uint32_t index : shape.indices) mesh_->indices.push_back(first + index);
}

}  // namespace kestrune
