// Where a token is seen, as against where the rules have it: it glides from square to square, faces the way it goes,
// and stands smaller and to one side when it shares a square.
#pragma once

#include "engine/node.h"

namespace kestrune {

class TokenBody {
 public:
  static constexpr Seconds kGlideTime = 0.3f;

  explicit TokenBody(Node& node) : node_(node), target_(node.position()), currPos_(target_) {}

  Vec3 target() const { return target_; }

  // Turns towards a place and glides there.
  void SetTarget(Vec3 target);
  void JumpTo(Vec3 target);
  void Face(Vec3 point);
  void FaceBoard() { Face(Vec3(0)); }
  // Each frame.
  void Glide();

  // As one of `count` that stand in a circle on their square.
  void StandInGroup(int place, int count);
  void Shrink();
  void StandAlone(Seconds growing_time);

 private:
  Node& node_;
  Vec3 target_, currPos_;
  Instant timestarted_ = -kGlideTime;
  Vec3 groupOffset_{0};
  bool settled_ = false;  // Nothing has changed since the last glide ended.
};

}  // namespace kestrune
