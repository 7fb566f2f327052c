// Plays named animations on a few nodes, its joints: the limbs of a figure, or the picture of a die. An animation is a
// function of time that says how far each joint is from where it stood when the animator was made.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"

namespace kestrune {

struct JointPose {
  Vec3 offset{0};
  Vec3 turn{0};  // As for Euler.
  Vec3 scale{1};
};

struct AnimationState {
  struct Cue {
    Seconds time;
    Action action;
  };

  std::string name;
  Seconds duration = 1;
  bool loops = false;  // Otherwise it stays at its end.
  // Gets the time within the state and every joint at rest.
  std::function<void(Seconds, std::span<JointPose>)> pose;
  std::vector<Cue> cues{};
};

using AnimationStates = std::shared_ptr<const std::vector<AnimationState>>;

class Animator final : public Behaviour {
 public:
  struct Options {
    Timeline timeline = Timeline::kGame;
    // For joints below this node that nothing but the picture depends on: a run that is not drawn does not pose them.
    bool only_when_drawn = false;
  };

  // It starts in the first state.
  Animator(AnimationStates states, const std::vector<Ref<Node>>& joints, Options options);
  Animator(AnimationStates states, const std::vector<Ref<Node>>& joints) : Animator(std::move(states), joints, {}) {}

  // Starts a state from its beginning, or from `start` seconds into it. An unknown name throws.
  void Play(std::string_view name, Seconds start = 0);
  // Blends into a state. If it is the one that is playing, it just carries on.
  void CrossFade(std::string_view name, Seconds duration);
  const std::string& state() const { return current_.state->name; }

  // 0 holds the pose. Below 0, a state that does not loop runs backwards, giving no cues.
  void SetSpeed(float speed) { speed_ = speed; }

  void Draw(DrawContext& context) override;

 private:
  struct Playing {
    const AnimationState* state = nullptr;
    Instant time = 0;
  };
  struct Joint {
    Ref<Node> node;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };

  void Update() override;
  void GiveCues(Instant from, Instant to);
  void Pose();
  void Sample(const Playing& playing, std::vector<JointPose>& pose) const;
  const AnimationState& Find(std::string_view name) const;

  AnimationStates states_;
  std::vector<Joint> joints_;
  Options options_;
  Playing current_, fading_;
  Seconds fade_duration_ = 0;
  float speed_ = 1;
  std::vector<JointPose> pose_, fading_pose_;
};

}  // namespace kestrune
