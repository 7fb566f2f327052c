// The characters as pictures: posed, lit, and drawn round with ink like the rest of the interface's artwork.
#include <map>
#include <tuple>

#include "engine/frame.h"
#include "scenes/figures/anatomy.h"
#include "scenes/figures/character.h"
#include "scenes/figures/figure.h"

namespace kestrune {
namespace figures {
namespace {

struct Framing {
  Vec3 centre;
  float height;  // Of what is in view there.
  float ink_width;
};

constexpr Framing kCloseUp{{0, 0.53f, 0}, 0.66f, 0.009f};
constexpr Framing kFullLength{{0, 0.43f, 0}, 0.96f, 0.007f};
constexpr Pose kSitting{.head = {0, 0, 4}, .weapon = {0, 0, -14}};

constexpr float kFieldOfView = 20;
constexpr Vec3 kViewpoint{-0.26f, 0.14f, 1};

std::vector<Mat4> JointMatrices(const Pose& pose) {
  std::array<JointPose, kJointCount> joints;
  Strike(pose, joints);
  std::vector<Mat4> matrices;
  for (const Bone& bone : kBones) {
    const JointPose& joint = joints[matrices.size()];
    const Mat4 about_pivot =
        Compose(bone.pivot + joint.offset, Euler(joint.turn), joint.scale) * Compose(-bone.pivot, kNoRotation, Vec3(1));
    matrices.push_back(matrices.empty() ? about_pivot : matrices[bone.parent] * about_pivot);
  }
  return matrices;
}

// The mesh swollen and turned inside out, so that it shows only round the edges. Corners that meet swell together.
std::shared_ptr<const Mesh> Outline(Mesh mesh, float width) {
  std::map<std::tuple<float, float, float>, Vec3> outwards;
  const auto place = [](const Vertex& vertex) {
    return std::tuple(vertex.position.x, vertex.position.y, vertex.position.z);
  };
  for (const Vertex& vertex : mesh.vertices) outwards.try_emplace(place(vertex), 0).first->second += vertex.normal;
  for (Vertex& vertex : mesh.vertices) {
    const Vec3 out = outwards.at(place(vertex));
    // The features of the face are not drawn round, and the two sides of a flat shape cancel out.
    if (vertex.joint < kOpenEyes) vertex.position += out * (width / std::max(glm::length(out), 1.f));
    vertex.colour = kInk;
    vertex.glow = 1;
  }
  std::ranges::reverse(mesh.indices);
  return std::make_shared<const Mesh>(std::move(mesh));
}

Sprite Photograph(const Character& character, const Pose& pose, const Framing& framing) {
  const float distance = framing.height / 2 / std::tan(glm::radians(kFieldOfView / 2));
  const auto material = std::make_shared<const Material>();
  const std::vector<Mat4> joints = JointMatrices(pose);
  return Sprite(std::make_shared<const WorldView>(WorldView{
      .camera =
          CameraView{framing.centre + glm::normalize(kViewpoint) * distance, LookRotation(-kViewpoint), kFieldOfView},
      .lighting = {.direction = glm::normalize(Vec3(-0.45f, -0.55f, -0.7f)),
                   .key = Hex(0x756A54),
                   .sky = Hex(0xAEB0C8),
                   .ground = Hex(0x988498)},
      .meshes = {{Outline(*character.mesh, framing.ink_width), material, joints}, {character.mesh, material, joints}},
  }));
}

template <class Take>
PerColour<Sprite> Gallery(Take take) {
  PerColour<Sprite> pictures;
  for (const Colour colour : kColours) pictures[colour] = take(CharacterOf(colour));
  return pictures;
}

}  // namespace
}  // namespace figures

Sprite Portrait(Colour colour) {
  using namespace figures;
  static const auto kPictures = Gallery([](const Character& sitter) { return Photograph(sitter, kSitting, kCloseUp); });
  return kPictures[colour];
}

Sprite FullLengthPortrait(Colour colour) {
  using namespace figures;
  static const auto kPictures =
      Gallery([](const Character& sitter) { return Photograph(sitter, sitter.proud, kFullLength); });
  return kPictures[colour];
}

}  // namespace kestrune
