/*
 * Advances the current state and the one fading out, blends their poses and applies the result to
 * the joints on top of their rest placement. Play cuts and CrossFade keeps the old state running
 * beneath the new one. Posing happens in Update or in Draw, depending on the options, but cues are
 * given in Update either way.
 */
#include "engine/world/animator.h"

#include <cmath>
#include <stdexcept>

namespace kestrune {

// Throws if there are no states. The playing states are pointers into the list that states_ keeps
// alive.
Animator::Animator(AnimationStates states, const std::vector<Ref<Node>>& joints, Options options)
    : states_(std::move(states)), options_(options), current_{&states_->at(0)} {
  for (const Ref<Node>& joint : joints)
    joints_.push_back({joint, joint->position(), joint->rotation(), joint->scale()});
}

void Animator::Play(std::string_view name, Seconds start) {
  current_ = {&Find(name), start};
  fading_ = {};
}

void Animator::CrossFade(std::string_view name, Seconds duration) {
  if (state() == name) return;
  // The old state keeps its time. If it was still fading in, the one before it is dropped.
  fading_ = std::exchange(current_, {&Find(name)});
  fade_duration_ = duration;
}

void Animator::Update() {
  const Seconds step = Time::Delta(options_.timeline) * speed_;
  const Instant before = std::exchange(current_.time, current_.time + step);
  fading_.time += step;
  if (!options_.only_when_drawn) Pose();
  GiveCues(before, current_.time);
}

void Animator::Draw(DrawContext&) {
  if (options_.only_when_drawn) Pose();
}

void Animator::GiveCues(Instant from, Instant to) {
  const AnimationState& state = *current_.state;
  for (const AnimationState::Cue& cue : state.cues) {
    // Finds the first lap whose cue is not before `from`. With duration 2, a cue at 0.5 and a step
    // from 4.4 to 4.6, ceil(1.95) is 2 and the cue falls at 4.5. The end of the step is left out,
    // so a cue on the border is not given twice.
    const Instant laps = state.loops ? std::ceil((from - cue.time) / state.duration) : 0;
    const Instant next = cue.time + laps * state.duration;
    if (from <= next && next < to && alive()) cue.action();
  }
}

void Animator::Pose() {
  Sample(current_, pose_);
  // The new state's own clock measures the fade, so speed affects the fade too.
  if (fading_.state && current_.time < fade_duration_) {
    Sample(fading_, fading_pose_);
    const auto t = static_cast<float>(current_.time / fade_duration_);
    for (std::size_t i = 0; i < pose_.size(); ++i) {
      const JointPose &from = fading_pose_[i], &to = pose_[i];
      pose_[i] = {Lerp(from.offset, to.offset, t), Lerp(from.turn, to.turn, t), Lerp(from.scale, to.scale, t)};
    }
  }
  for (std::size_t i = 0; i < joints_.size(); ++i) {
    const Joint& rest = joints_[i];
    // Built from the stored rest placement, not the current one, so poses do not add up from frame
    // to frame.
    rest.node->SetPosition(rest.position + pose_[i].offset)
        .SetRotation(rest.rotation * Euler(pose_[i].turn))
        .SetScale(rest.scale * pose_[i].scale);
  }
}

void Animator::Sample(const Playing& playing, std::vector<JointPose>& pose) const {
  const AnimationState& state = *playing.state;
  // Resets both size and values, so a state need write only the joints it moves.
  pose.assign(joints_.size(), {});
  const Instant time =
      state.loops ? std::fmod(playing.time, state.duration) : std::clamp<Instant>(playing.time, 0, state.duration);
  if (state.pose) state.pose(static_cast<Seconds>(time), pose);
}

const AnimationState& Animator::Find(std::string_view name) const {
  const auto state = std::ranges::find(*states_, name, &AnimationState::name);
  if (state == states_->end()) throw std::out_of_range(fmt::format("there is no animation state \"{}\"", name));
  return *state;
}

}  // namespace kestrune
