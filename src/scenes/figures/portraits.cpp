// The characters as pictures: posed, lit, and drawn round with ink like the rest of the interface's artwork.
#include "engine/frame.h"

#include "scenes/figures/character.h"
#include "scenes/figures/figure.h"
#include "scenes/figures/retouch.h"

namespace kestrune {
namespace figures {
namespace {

struct Framing {
  Vec3 centre;
  float height;  // Of what is in view there.
};

constexpr Framing kCloseUp{{-0.02f, 0.525f, 0}, 0.63f};
constexpr Framing kFullLength{{0.02f, 0.42f, 0}, 0.94f};
// With the weapon lowered out of the picture.
constexpr Pose kSitting{.head = {0, 0, 4}, .right_arm = {0, 0, -18}, .weapon = {0, 0, -90}};

constexpr float kInkWidth = 0.008f;
// The ink is pushed this share of its distance further from the eye, so that small things on a surface get none.
constexpr float kInkSetBack = 0.012f;
constexpr float kFieldOfView = 20;
constexpr Vec3 kViewpoint{-0.26f, 0.14f, 1};
constexpr Vec3 kKeyLight{-0.4f, -0.5f, -0.75f};
constexpr Rgba kWarmKey = Hex(0x756A54), kCoolFill = Hex(0xB4B6CC), kBounce = Hex(0xA08C9C);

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

// `model` holds the figure and its outline.
Sprite Photograph(const std::array<std::shared_ptr<const Mesh>, 2>& model, const Pose& pose, const Framing& framing) {
  const float distance = framing.height / 2 / std::tan(glm::radians(kFieldOfView / 2));
  const Vec3 eye = framing.centre + glm::normalize(kViewpoint) * distance;
  const auto material = std::make_shared<const Material>();
  const auto& [mesh, ink] = model;
  const MeshDraw figure{mesh, material, JointMatrices(pose)};
  MeshDraw outline{ink, material, figure.joints};
  for (Mat4& joint : outline.joints) joint = Compose(-eye * kInkSetBack, kNoRotation, Vec3(1 + kInkSetBack)) * joint;
  return Sprite(std::make_shared<const WorldView>(WorldView{
      .camera = CameraView{eye, LookRotation(-kViewpoint), kFieldOfView},
      .lighting = {.direction = glm::normalize(kKeyLight), .key = kWarmKey, .sky = kCoolFill, .ground = kBounce},
      .meshes = {outline, figure},
  }));
}

struct Pictures {
  Sprite close_up, full_length;
};

Pictures TakePictures(Colour colour) {
  const Character& character = CharacterOf(colour);
  const auto mesh = std::make_shared<const Mesh>(Rounded(*character.mesh));
  const std::array model{mesh, std::make_shared<const Mesh>(Outline(*mesh, kInkWidth))};
  return {Photograph(model, kSitting, kCloseUp), Photograph(model, character.proud, kFullLength)};
}

const Pictures& PicturesOf(Colour colour) {
  static const PerColour<Pictures> kGallery = [] {
    PerColour<Pictures> gallery;
    std::ranges::transform(kColours, gallery.begin(), TakePictures);
    return gallery;
  }();
  return kGallery[colour];
}

}  // namespace
}  // namespace figures

Sprite Portrait(Colour colour) { return figures::PicturesOf(colour).close_up; }

Sprite FullLengthPortrait(Colour colour) { return figures::PicturesOf(colour).full_length; }

}  // namespace kestrune
