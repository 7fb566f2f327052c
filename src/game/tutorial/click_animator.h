// The pointer guide: a finger that taps again and again on a target, with a circle that pulses and a ripple that
// spreads under it, until the player has done what it shows. It runs in real time, also while the match is paused.
#pragma once

#include <vector>

#include "engine/routine.h"
#include "engine/widgets/image.h"
#include "game/tutorial/tutorial_step.h"

namespace kestrune {

class ClickAnimator final : public Behaviour {
 public:
  struct View {
    Ref<Image> fingerImage;
    Sprite fingerclicked, fingernotclicked;  // Only the second is put on; the press shows the image's own.
    Ref<Image> highlightCircle;
    Ref<Image> rippleEffect;
    // The guide and its dialog box: the hand covers none of them, whatever it points at.
    std::vector<Ref<Node>> keepClear;
  };

  explicit ClickAnimator(View view) : view_(std::move(view)) {}

  // Taps an element of the screen just inside one of its edges, or a token of the world at its foot, with the hand
  // reaching away from it.
  Routine ShowClickGuide(Ref<Node> targetObject, TutorialStep::OBJECTTYPE type);
  void ToggleClickAnimation(bool show) const;  // The finger and the ripple, not the circle.
  Routine AnimateOneClick();
  Routine PulseCircle();
  Routine ShowRippleEffect();

  Seconds clickAnimDuration = 0.5f, pauseBetweenClicks = 0.5f;
  Seconds rippleGrowDuration = 0.3f, rippleFadeDuration = 0.2f;
  float rippleMaxScale = 1.5f, rippleStartAlpha = 0.7f;
  bool isuserresponded = false;  // Ends the loop after the tap under way.

 private:
  void Awake() override;
  void Place(const Node& targetObject, TutorialStep::OBJECTTYPE type) const;
  // The fingertip on `tip`, the hand reaching towards `reach`: x 1 to the right and -1 to the left, y 1 up and -1 down.
  void PlaceFinger(Vec2 tip, Vec2 reach) const;

  View view_;
  Job clickcoroutine;
  Vec3 circle_scale_{1};  // What a pulse starts from and ends on.
};

}  // namespace kestrune
