// The board camera. It turns the view to the local colour's seat, lets the player drag and pinch it, and glides back
// when they stop. It dips the light when a home is frozen, and orbits the board after the match. It sits on the
// unparented node of the virtual camera.
#pragma once

#include <string>

#include "engine/input.h"
#include "engine/world/virtual_camera.h"
#include "rules/colour.h"

namespace kestrune {

class PanPinchCameraMovement final : public Behaviour {
 public:
  struct Settings {
    std::string mainVirtualCameraName = "MainVirtualCam";
    float defaultFOV = 15;
    float minFOV = 20, maxFOV = 60;
    float panSpeed = 0.1f;  // At the widest view; half of it at the narrowest.
    float zoomSpeed = 0.8f;
    float smoothSpeed = 5;
    float movementThreshold = 0.1f;
    bool debugMode = false;
  };

  explicit PanPinchCameraMovement(Settings settings) : settings_(std::move(settings)) {}

  bool rot_cont = false;  // Orbits, and ignores touches.

 private:
  void Start() override;
  void Update() override;

  void RotateD(Colour seat);
  Routine InitializeCamera();
  void ValidateVirtualCameras() const;
  void ResetToDefaultPosition();

  void Orbit();
  void HandleTouches();
  // False if the touch lies on the interface, which keeps the camera still until every finger has lifted.
  bool BeginGesture(const Touch& touch);
  bool IsTouchOverUI(Vec2 touchPosition) const;
  void HandleZooming(const Touch& first, const Touch& second);
  void HandlePanning(const Touch& touch);
  void CheckForReset();
  void ReportLargeMove();

  void OnFreeHomePowerupActivated();
  Tween TweenFieldOfView(float from, float to, Seconds duration);

  Settings settings_;
  Ref<VirtualCamera> virtualCamera_;
  bool isInitialized_ = false;
  Vec3 defaultCameraPosition_{0}, targetPosition_{0}, lastPosition_{0};
  Rect reach_;  // Of the target position's x and z.

  Vec2 touchStartPos_{0};
  Instant lastPanTime_ = 0;
  bool isZooming_ = false;
  bool isReset_ = false;  // The view has been moved, and has yet to glide back.
  bool istouchStartedfromUi_ = false;
  Job resetPosTween_, resetFovTween_;
};

}  // namespace kestrune
