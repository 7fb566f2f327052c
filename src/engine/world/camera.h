// The eye through which a scene's world is drawn and pointed at. It follows the live VirtualCamera, cutting or
// blending when another takes over; with none it looks from its own node. On a screen narrower than 16:9 it sees more
// above and below rather than less at the sides.
#pragma once

#include "engine/frame.h"
#include "engine/world/virtual_camera.h"

namespace kestrune {

class Camera final : public Single<Camera> {
 public:
  explicit Camera(Rgba background = kBlack) : background_(background) {}

  // The camera of the running scene; false when it has none.
  static Ref<Camera> Main() { return Instance(); }

  // 0 cuts.
  void SetBlendTime(Seconds time) { blend_time_ = time; }
  Ref<VirtualCamera> Live() const;
  CameraView View() const;

  Ray ScreenPointToRay(Vec2 point) const;
  // The point that far in front of the camera which is seen at a screen point.
  Vec3 ScreenToWorld(Vec2 point, float depth) const;
  // From 0 to 1 across the screen. A point behind the camera lies off it.
  Vec2 WorldToViewport(Vec3 point) const;
  Vec2 WorldToScreen(Vec3 point) const;

  void Draw(DrawContext& context) override;

 private:
  void Awake() override { BecomeInstance(); }
  void Update() override;
  // The view before it is fitted to the screen.
  CameraView Blended() const;

  Rgba background_;
  Seconds blend_time_ = 0;
  Ref<VirtualCamera> followed_;
  std::optional<CameraView> last_view_, blend_from_;
  Instant blend_start_ = 0;
};

}  // namespace kestrune
