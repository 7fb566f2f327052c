// The older camera rig, which has no touch handling. It turns its node to the local colour's seat, orbits on request,
// and can put back a stored view. It must not share a node with the board camera, which would be turned twice.
#pragma once

#include "engine/world/virtual_camera.h"
#include "rules/colour.h"

namespace kestrune {

class CameraScript final : public Behaviour {
 public:
  explicit CameraScript(Ref<VirtualCamera> cam) : cam_(std::move(cam)) {}

  void ResetCamera() const { node().SetWorldPosition(Pos).SetRotation(rot_); }
  // The first press starts the orbit, the second stops it, and the third turns the view by the seat's angle again.
  void ContinueRotate();

  Vec3 Pos{0, 33, -29};

 private:
  void Start() override;
  void Update() override;

  Ref<VirtualCamera> cam_;
  Quat rot_{kNoRotation};
  Colour rotD_ = Colour::kRed;
  int rotCheck_ = 0;
};

}  // namespace kestrune
