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

  // Taps beside an element of the screen, or beside what the board camera sees of a node of the world.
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
  // Beside an element, or beside what the board camera sees of a node.
  void Place(const Node& targetObject, TutorialStep::OBJECTTYPE type) const;
  // Beside the target's edge at `edge`: `side` is 1 when the hand reaches to the right of it, and -1 to the left.
  // Returns where the fingertip taps.
  Vec3 PlaceFinger(Vec3 edge, float side) const;

  View view_;
  Job clickcoroutine;
  Vec3 circle_scale_{1};  // What a pulse starts from and ends on.
};

}  // namespace kestrune
