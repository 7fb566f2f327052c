// The missile of the older powers. It flies in an arc from a home to a token, following it if it moves, and kills it
// with any of its colour that share its square.
#pragma once

#include "engine/audio_source.h"
#include "engine/world/particle_system.h"
#include "game/match/token_script.h"

namespace kestrune {

class HomingMissile final : public Behaviour {
 public:
  struct View {
    Ref<MeshRenderer> body;
    Ref<ParticleSystem> trail;
    Ref<AudioSource> audio;
    Ref<Node> deathParticle;
  };

  explicit HomingMissile(View view) : view_(std::move(view)) {}

  void LaunchMissile(Vec3 initPos, TokenScript& missile_target, Rgba col);

  bool go = false;     // It is flying.
  bool onhit = false;  // It has hit, in the tutorial.

 private:
  void FixedUpdate() override;
  void Hit();

  View view_;
  Ref<TokenScript> target_;
  Vec3 start_{0};
  Seconds elapsed_ = 0;
};

}  // namespace kestrune
