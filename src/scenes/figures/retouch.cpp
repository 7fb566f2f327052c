#include "scenes/figures/retouch.h"

#include <unordered_map>

#include "scenes/figures/anatomy.h"

namespace kestrune::figures {
namespace {

// Adds up vectors by place. The vertices on either side of a crease must move as one, or the surface would tear.
class Welds {
 public:
  void Add(Vec3 place, Vec3 vector) { sums_.try_emplace(Key(place), 0).first->second += Vec4(vector, 1); }
  Vec3 Mean(Vec3 place) const {
    const Vec4 sum = sums_.at(Key(place));
    return Vec3(sum) / sum.w;
  }

 private:
  // Its cell in a grid a hundred-thousandth of a unit fine, which reaches ten units each way.
  static std::int64_t Key(Vec3 place) {
    constexpr std::int64_t kCells = 1 << 21;
    const glm::ivec3 cell(place * 1e5f);
    return (cell.x * kCells + cell.y) * kCells + cell.z;
  }

  std::unordered_map<std::int64_t, Vec4> sums_;
};

Vertex Midway(const Vertex& a, const Vertex& b) {
  Vertex middle = a;
  middle.position = (a.position + b.position) / 2.f;
  middle.normal = glm::normalize(a.normal + b.normal);
  middle.colour = (a.colour + b.colour) / 2.f;
  return middle;
}

// From the middle of an edge to the middle of the cubic curve that is square to the normals at both its ends.
Vec3 Bulge(const Vertex& a, const Vertex& b) {
  const Vec3 edge = b.position - a.position;
  return (b.normal * glm::dot(edge, b.normal) - a.normal * glm::dot(edge, a.normal)) / 8.f;
}

}  // namespace

Mesh Rounded(const Mesh& mesh) {
  Mesh fine{.vertices = mesh.vertices};
  Welds bulges;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto middle = static_cast<std::uint32_t>(fine.vertices.size());
    for (std::uint32_t k = 0; k < 3; ++k) {
      const std::uint32_t corner = mesh.indices[i + k];
      const Vertex &from = mesh.vertices[corner], &to = mesh.vertices[mesh.indices[i + (k + 1) % 3]];
      bulges.Add(fine.vertices.emplace_back(Midway(from, to)).position, Bulge(from, to));
      fine.indices.insert(fine.indices.end(), {corner, middle + k, middle + (k + 2) % 3});
    }
    fine.indices.insert(fine.indices.end(), {middle, middle + 1, middle + 2});
  }
  for (Vertex& added : std::span(fine.vertices).subspan(mesh.vertices.size()))
    added.position += bulges.Mean(added.position);
  return fine;
}

Mesh Outline(Mesh mesh, float width) {
  constexpr float kKnifeEdge = 0.6f;  // Normals that disagree more than this swell less.
  Welds normals;
  for (const Vertex& vertex : mesh.vertices) normals.Add(vertex.position, vertex.normal);
  for (Vertex& vertex : mesh.vertices) {
    const Vec3 out = normals.Mean(vertex.position);
    vertex.position += out * (width / std::max(glm::length(out), kKnifeEdge));
    vertex.colour = kInk;
    vertex.glow = 1;
  }
  std::ranges::reverse(mesh.indices);
  return mesh;
}

}  // namespace kestrune::figures
