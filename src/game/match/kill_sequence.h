// The close-up of a kill: the victims step aside, the camera cuts in, the killer strikes, and the camera cuts back.
#pragma once

#include <vector>

#include "engine/world/virtual_camera.h"
#include "game/match/token_script.h"

namespace kestrune {

class ControlManager;

class KillSequence : public Owner {
 public:
  struct View {
    Ref<VirtualCamera> cutSceneCam;  // Hidden, and of a higher priority than the board's.
    PerColour<Ref<Node>> hitEffects;
  };

  static constexpr int kKillExperience = 10;

  KillSequence(ControlManager& match, const View& view);

  void StartCameraAnim(TokenScript& killer, std::vector<Ref<TokenScript>> victims);
  bool iskilling() const { return view_.cutSceneCam->node().active(); }

 private:
  static void PrepareDie(TokenScript& victim, const TokenScript& killer);
  void Strike(TokenScript& killer, const std::vector<Ref<TokenScript>>& victims);
  void Slash(const TokenScript& killer) const;
  void ResetCamera(TokenScript& killer);

  ControlManager& match_;
  const View& view_;
};

}  // namespace kestrune
