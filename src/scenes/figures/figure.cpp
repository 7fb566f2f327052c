#include "scenes/figures/figure.h"

#include <cmath>
#include <numbers>

#include "scenes/figures/animations.h"

namespace kestrune {
namespace figures {
namespace {

std::vector<Ref<Node>> AddJoints(Node& figure) {
  std::vector<Ref<Node>> joints;
  for (const Bone& bone : kBones) {
    const bool root = joints.empty();
    Node& parent = root ? figure : *joints[bone.parent];
    joints.push_back(parent.AddChild("Joint").SetPosition(root ? bone.pivot : bone.pivot - kBones[bone.parent].pivot));
  }
  return joints;
}

// Steps of the golden ratio keep any number of siblings out of step with one another.
float IdlePhase(const Node& owner) {
  return owner.has_parent() ? std::fmod(static_cast<float>(owner.sibling_index()) * std::numbers::phi_v<float>, 1.f)
                            : 0;
}

}  // namespace

const Character& CharacterOf(Colour colour) {
  static const PerColour<Character> kCast{{Viking(), JungleRani(), Knight(), Magician()}};
  return kCast[colour];
}

}  // namespace figures

Figure AddFigure(Node& parent, Colour colour) {
  const figures::Character& character = figures::CharacterOf(colour);
  Node& node = parent.AddChild("Figure");
  const std::vector<Ref<Node>> joints = figures::AddJoints(node);
  // Before the renderer, so that the joints are posed by the time it draws.
  Animator& animator = node.Add<Animator>(figures::Animations(character, figures::IdlePhase(parent)), joints,
                                          Animator::Options{.only_when_drawn = true});
  MeshRenderer& body = node.Add<MeshRenderer>(character.mesh, std::make_shared<Material>("figure"));
  body.SetJoints(joints);
  return {animator, body};
}

}  // namespace kestrune
