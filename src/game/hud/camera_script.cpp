/*
 * Turns the node about the board's vertical axis, once to the seat at the start and later as a
 * press counter cycling through 0, 1 and 2 directs.
 */
#include "game/hud/camera_script.h"

#include "engine/application.h"
#include "game/hud/board_view.h"
#include "game/match/control_manager.h"
#include "game/powerups/power_up_script.h"
#include "game/records/game_manager.h"

namespace kestrune {

void CameraScript::ContinueRotate() {
  rotCheck_ = (rotCheck_ + 1) % 3;
  // This turn adds to wherever the orbit stopped.
  if (rotCheck_ == 0) TurnToSeat(node(), rotD_);
}

void CameraScript::Start() {
  Application::SetTargetFrameRate(kMatchFrameRate);
  // Read before the seat turn, so ResetCamera restores the unturned rotation.
  rot_ = node().rotation();
  Listen(PowerUpScript::OnPWRPClick, [](Colour, int) { Log::Debug("Orsolt came inside powerupbtnclick"); });
  Listen(ControlManager::OnGameOver, [this](Colour) { WidenAtGameOver(*cam_); });
  rotD_ = GameManager::Instance()->FirstUserTeam();
  TurnToSeat(node(), rotD_);
}

void CameraScript::Update() {
  if (rotCheck_ == 1) node().RotateAround(Vec3(0), kUp, kOrbitDegreesPerSecond * Time::Delta());
}

}  // namespace kestrune
