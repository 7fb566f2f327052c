// Shows a home freezing over under a beam, and thawing. The lost turn itself is the TurnOrder's matter.
#pragma once

#include "engine/world/collider.h"
#include "engine/world/mesh_renderer.h"

namespace kestrune {

class FreezeBase final : public Behaviour {
 public:
  struct View {
    Ref<MeshRenderer> baseRenderer;
    Ref<Node> powerupBeam;
    Ref<BoxCollider> collider;  // On while the beam is.
  };

  static inline StaticEvent<> OnFreezeBaseActivated;

  explicit FreezeBase(View view) : view_(std::move(view)) {}

  void FreezeTheBase();
  void Unfreeze();
  // At once, for a match that is resumed.
  void ShowFrozen() const { SetIceFactor(0); }

 private:
  void FadeIce(float from, float to);
  // 1 at rest, 0 when frozen over.
  void SetIceFactor(float factor) const { view_.baseRenderer->material().SetFloat("_IceFactor", factor); }
  void ShowBeam(bool shown) const;

  View view_;
};

}  // namespace kestrune
