/*
 * Works out one view from the live virtual camera, or from the node without one, and uses it both
 * for drawing and for converting between screen and world. Blended gives the view before fitting
 * and View widens it for tall screens. Update notices a change of live camera and records where
 * the blend starts, so the getters can stay const.
 */
#include "engine/world/camera.h"

#include <cmath>
#include <limits>

#include "engine/application.h"

namespace kestrune {
namespace {

constexpr int kUnderEveryCanvas = std::numeric_limits<int>::min();

// Half of what the view takes in at a distance of 1.
Vec2 HalfExtent(const CameraView& view) {
  // Dividing by the height makes the field of view vertical: 90 degrees on 1600 by 800 gives (2,
  // 1).
  const Vec2 screen = Screen::Size();
  return std::tan(glm::radians(view.field_of_view) / 2) * screen / screen.y;
}

}  // namespace

Ref<VirtualCamera> Camera::Live() const {
  Ref<VirtualCamera> live;
  for (const Ref<VirtualCamera>& candidate : VirtualCamera::Shown()) {
    // Among equal priorities the later one in the list wins.
    if (!live || candidate->priority >= live->priority) live = candidate;
  }
  return live;
}

CameraView Camera::View() const {
  CameraView view = Blended();
  const float taller = Screen::Size().y / Screen::kLayout.y;
  // What is seen grows with the tangent, not the angle: 60 degrees on a screen 1.5 times as tall
  // becomes about 82.
  view.field_of_view = 2 * glm::degrees(std::atan(std::tan(glm::radians(view.field_of_view) / 2) * taller));
  return view;
}

CameraView Camera::Blended() const {
  const Ref<VirtualCamera> live = Live();
  const CameraView to = live ? live->View() : CameraView{node().WorldPosition(), node().WorldRotation()};
  if (blend_time_ <= 0) return to;
  if (live != followed_) return last_view_.value_or(to);  // The blend starts with the next update.
  // The first camera has nothing to blend from and shows at once.
  if (!blend_from_) return to;
  const float t = SmoothStep(Clamp01(static_cast<float>(Time::Now() - blend_start_) / blend_time_));
  return {Lerp(blend_from_->position, to.position, t), glm::slerp(blend_from_->rotation, to.rotation, t),
          Lerp(blend_from_->field_of_view, to.field_of_view, t), to.near};
}

void Camera::Update() {
  if (blend_time_ <= 0) return;
  if (const Ref<VirtualCamera> live = Live(); std::exchange(followed_, live) != live) {
    // This may itself be a view from the middle of a blend, so interrupting one causes no jump.
    blend_from_ = last_view_;
    blend_start_ = Time::Now();
  }
  // Has to follow the switch above, as Blended returns the old view while followed_ is out of
  // date.
  last_view_ = Blended();
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Vec3 origin = View().position;
  return {origin, glm::normalize(ScreenToWorld(point, 1) - origin)};
}

Vec3 Camera::ScreenToWorld(Vec2 point, float depth) const {
  const CameraView view = View();
  // Maps the screen to -1 to 1, then to a point at distance 1. Depth is measured along the view
  // direction, not along the ray.
  return view.position + view.rotation * Vec3((2.f * point / Screen::Size() - 1.f) * HalfExtent(view), 1) * depth;
}

Vec2 Camera::WorldToViewport(Vec3 point) const {
  const CameraView view = View();
  const Vec3 seen = glm::inverse(view.rotation) * (point - view.position);
  // The reverse of ScreenToWorld. Points level with the eye or behind it are turned away before
  // the division, which would fail or mirror them.
  return seen.z > 0 ? Vec2(seen) / seen.z / HalfExtent(view) / 2.f + 0.5f : Vec2(-1);
}

Vec2 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Screen::Size(); }

void Camera::Draw(DrawContext& context) {
  context.frame.background = background_;
  context.frame.world.camera = View();
  if (const Ref<VirtualCamera> live = Live()) {
    DrawContext screen{.frame = context.frame, .layer = kUnderEveryCanvas};
    screen.AddFlat({.content = ImageDraw{}, .rect = {Vec2(0), Screen::Size()}, .tint = live->overlay});
  }
}

}  // namespace kestrune
