/*
 * Each frame Update either orbits the board or lets touches move targetPosition_, which the node
 * then follows smoothly; a pinch writes the field of view straight to the virtual camera. Start
 * turns the node to the seat and runs InitializeCamera, and Update does nothing until that has set
 * isInitialized_. Drags and the glide back both write targetPosition_, so a gesture cancels the
 * glide first. isReset_ and lastPanTime_ tell HandleTouches when to start the glide: 3 s after the
 * last move, with no finger down.
 */
#include "game/hud/pan_pinch_camera_movement.h"

#include "engine/application.h"
#include "engine/scene_manager.h"
#include "engine/widgets/pointer_router.h"
#include "game/hud/board_view.h"
#include "game/match/control_manager.h"
#include "game/match/freeze_base.h"
#include "game/match/sun.h"
#include "game/powerups/board_effects.h"
#include "game/records/game_manager.h"

namespace kestrune {
namespace {

constexpr Seconds RESET_DELAY = 3, kGlideBackTime = 2;
constexpr int kBoardPriority = 10;

// How far the camera may go from each seat, as (x, z).
constexpr PerColour<Rect> kReach{
    {{{{20, -20}, {23, -15}}, {{-20, -23}, {-15, -20}}, {{-23, 15}, {-20, 20}}, {{15, 20}, {20, 23}}}}};

std::string Text(Vec3 v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }

}  // namespace

void PanPinchCameraMovement::Start() {
  Application::SetTargetFrameRate(kMatchFrameRate);
  Listen(FreezeBase::OnFreezeBaseActivated, &PanPinchCameraMovement::OnFreeHomePowerupActivated);
  Listen(BoardEffects::OnHousesBurning, [this] { rot_cont = true; });
  Listen(ControlManager::OnGameOver, [this](Colour) {
    if (virtualCamera_) WidenAtGameOver(*virtualCamera_);
  });
  RotateD(GameManager::Instance()->FirstUserTeam());
  Run(InitializeCamera());
}

void PanPinchCameraMovement::RotateD(Colour seat) {
  Log::Debug("camera rotate for {}", ColourIndex(seat));
  TurnToSeat(node(), seat);
  reach_ = kReach[seat];
  // Read after TurnToSeat, because this position is the one to which the reset and the glide
  // return.
  defaultCameraPosition_ = targetPosition_ = node().position();
}

Routine PanPinchCameraMovement::InitializeCamera() {
  co_await EndOfFrame();
  if (const Ref<Node> carrier = Scenes().Find(settings_.mainVirtualCameraName))
    virtualCamera_ = carrier->Get<VirtualCamera>();
  ValidateVirtualCameras();
  if (!virtualCamera_) {
    Log::Error("Virtual Camera not found during initialization!");
    co_return;
  }
  ResetToDefaultPosition();
  isInitialized_ = true;
  if (settings_.debugMode) Log::Debug("Camera initialized successfully");
}

// Changes the cameras in spite of its const: the one whose node has the configured name gets
// priority 10, the others 0, even if InitializeCamera then gives up.
void PanPinchCameraMovement::ValidateVirtualCameras() const {
  const auto cameras = VirtualCamera::Shown();
  if (settings_.debugMode) Log::Debug("Found {} virtual cameras in scene", cameras.size());
  for (const Ref<VirtualCamera>& camera : cameras) {
    const Node& carrier = camera->node();
    if (settings_.debugMode)
      Log::Debug("Camera: {} Priority: {} Position: {}", carrier.name(), camera->priority, Text(carrier.position()));
    camera->priority = carrier.name() == settings_.mainVirtualCameraName ? kBoardPriority : 0;
  }
}

void PanPinchCameraMovement::ResetToDefaultPosition() {
  node().SetPosition(lastPosition_ = targetPosition_ = defaultCameraPosition_);
  virtualCamera_->field_of_view = settings_.defaultFOV;
  if (settings_.debugMode) Log::Debug("Camera reset to default position: {}", Text(defaultCameraPosition_));
}

void PanPinchCameraMovement::Update() {
  if (!isInitialized_) return;
  if (rot_cont) return Orbit();
  if (GameManager::Instance()->isTutorialActive) return;
  if (settings_.debugMode) ReportLargeMove();
  HandleTouches();
  // With a smoothSpeed of 5 and a frame of 0.02 s the node covers a tenth of the way left. The
  // clamp keeps a frame longer than 0.2 s from carrying it past the target.
  node().SetPosition(Lerp(node().position(), targetPosition_, Clamp01(settings_.smoothSpeed * Time::Delta())));
}

// Against the way the seats follow each other.
void PanPinchCameraMovement::Orbit() {
  node().RotateAround(Vec3(0), kUp, -kOrbitDegreesPerSecond * Time::Delta()).LookAt(kViewCentre);
  targetPosition_ = node().position();
}

void PanPinchCameraMovement::HandleTouches() {
  const auto touches = Input().touches();
  if (touches.empty()) {
    isZooming_ = istouchStartedfromUi_ = false;
    if (isReset_ && Time::Now() - lastPanTime_ >= RESET_DELAY) CheckForReset();
  } else if (!istouchStartedfromUi_) {
    if (touches.size() == 2) HandleZooming(touches[0], touches[1]);
    if (touches.size() == 1) HandlePanning(touches[0]);
  }
}

// Runs on every frame of a drag or pinch, so a finger that slides onto the interface ends the
// gesture too. A touch that is refused returns before the cancels and leaves a glide running.
bool PanPinchCameraMovement::BeginGesture(const Touch& touch) {
  istouchStartedfromUi_ = IsTouchOverUI(touch.position);
  if (istouchStartedfromUi_) return false;
  // A glide that is cut short has to be taken up again, even if this touch moves nothing.
  isReset_ |= resetPosTween_.running();
  resetPosTween_.Cancel();
  resetFovTween_.Cancel();
  return true;
}

bool PanPinchCameraMovement::IsTouchOverUI(Vec2 touchPosition) const {
  const auto hits = Pointer().HitsAt(touchPosition);
  if (hits.empty()) return false;
  Log::Debug("Hit: {} Layer: {}", hits.front()->name(), "UI");
  Log::Debug("Blocking UI detected");
  return true;
}

void PanPinchCameraMovement::HandleZooming(const Touch& first, const Touch& second) {
  if (!BeginGesture(first)) return;
  // Positive when the fingers close in, which widens the view. Fingers that spread from 200 to 210
  // apart give -10, and in a frame of 0.02 s that narrows it by 10 * 0.8 * 0.02 = 0.16 degrees.
  const float closing = glm::distance(first.position - first.delta, second.position - second.delta) -
                        glm::distance(first.position, second.position);
  float& view = virtualCamera_->field_of_view;
  view = std::clamp(view + closing * settings_.zoomSpeed * Time::Delta(), settings_.minFOV, settings_.maxFOV);
  isZooming_ = isReset_ = true;
  lastPanTime_ = Time::Now();  // A wheel cannot be held as two fingers can, so the view has to stay by itself.
}

void PanPinchCameraMovement::HandlePanning(const Touch& touch) {
  // isZooming_ lasts until all fingers have lifted, so the one left over from a pinch does not
  // drag the camera.
  if (isZooming_ || !BeginGesture(touch)) return;
  if (touch.phase == Touch::Phase::kBegan) {
    touchStartPos_ = touch.position;
    lastPanTime_ = Time::Now();
  }
  // touchStartPos_ moves on only when a step is taken, so slow movement below the threshold adds
  // up until it counts.
  const Vec2 moved = touch.position - touchStartPos_;
  if (touch.phase != Touch::Phase::kMoved || glm::length(moved) < settings_.movementThreshold) return;

  // The view rests at 15, below minFOV, which would give (15 - 20) / 40 = -0.125; the clamp turns
  // that into 0, the slowest speed. A view of 40 gives 0.5 and a speed of 0.075.
  const float wideness =
      Clamp01((virtualCamera_->field_of_view - settings_.minFOV) / (settings_.maxFOV - settings_.minFOV));
  const Vec2 step = moved * Lerp(settings_.panSpeed / 2, settings_.panSpeed, wideness) * Time::Delta();
  const Vec3 wanted = targetPosition_ - node().rotation() * Vec3(step.x, 0, step.y);
  // The second component is z here. Where the reach is x 20..23 and z -20..-15, a wish for (25,
  // -17) becomes (23, -17). The height stays the node's own, whatever the rotation made of the
  // step.
  const Vec2 allowed = glm::clamp(Vec2(wanted.x, wanted.z), reach_.min, reach_.max);
  targetPosition_ = {allowed.x, node().position().y, allowed.y};
  Log::Debug("x : {}:: y : {}", allowed.x, allowed.y);
  lastPanTime_ = Time::Now();
  isReset_ = true;
  touchStartPos_ = touch.position;
}

// Clearing isReset_ keeps HandleTouches from starting the glide anew on each frame. The position
// tween moves only the target, and the smoothing in Update carries the node after it.
void PanPinchCameraMovement::CheckForReset() {
  isReset_ = false;
  const auto aim = [this](Vec3 position) { targetPosition_ = position; };
  resetPosTween_ = TweenValue(node().position(), defaultCameraPosition_, kGlideBackTime, aim).Eased(EaseInOutSine);
  resetFovTween_ =
      TweenFieldOfView(virtualCamera_->field_of_view, settings_.defaultFOV, kGlideBackTime).Eased(EaseInOutSine);
}

void PanPinchCameraMovement::ReportLargeMove() {
  const Vec3 from = std::exchange(lastPosition_, node().position());
  if (glm::distance(from, lastPosition_) <= 1) return;
  Log::Warning("Large camera position change detected! Delta: {}", glm::distance(from, lastPosition_));
  Log::Warning("From {} to {}", Text(from), Text(lastPosition_));
}

// The light goes out at once, the view widens from 15 to 20 within 0.5 s and holds until 2.5 s,
// and by 3 s both are back.
void PanPinchCameraMovement::OnFreeHomePowerupActivated() {
  constexpr float kResting = 15, kWide = 20;
  constexpr Seconds kZoomTime = 0.5f, kHoldTime = 2;
  if (!virtualCamera_) return;
  Sun().intensity = 0;
  TweenFieldOfView(kResting, kWide, kZoomTime).Eased(EaseOutCirc);
  After(kZoomTime + kHoldTime, [this] {
    TweenFieldOfView(kWide, kResting, kZoomTime).Eased(EaseInCirc);
    if (!rot_cont) TweenSun(0, 1, kZoomTime).Eased(EaseInOutSine);  // The match may have ended in the meantime.
  });
}

Tween PanPinchCameraMovement::TweenFieldOfView(float from, float to, Seconds duration) {
  return TweenValue(from, to, duration, [this](float degrees) { virtualCamera_->field_of_view = degrees; });
}

}  // namespace kestrune
