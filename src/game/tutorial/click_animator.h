// The pointer guide: a finger that taps again and again on a target, with a circle that pulses and a ripple that
// spreads under it, until the player has done what it shows. It runs in real time, also while the match is paused.
#pragma once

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
  };

  explicit ClickAnimator(View view) : view_(std::move(view)) {}

  // Taps an element of the screen near its edge, or where the board camera sees a node of the world.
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
  // Near an element's edge, or where the board camera sees a node.
  void Place(const Node& targetObject, TutorialStep::OBJECTTYPE type) const;
  // The fingertip on `tip`: `side` is 1 when the hand reaches to the right of it, and -1 to the left.
  void PlaceFinger(Vec3 tip, float side) const;

  View view_;
  Job clickcoroutine;
  Vec3 circle_scale_{1};  // What a pulse starts from and ends on.
};

}  // namespace kestrune
