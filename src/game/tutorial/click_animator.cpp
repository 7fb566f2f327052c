#include "game/tutorial/click_animator.h"

#include <limits>

#include "engine/application.h"
#include "engine/world/camera.h"

namespace kestrune {
namespace {

// How far inside the target's edge the fingertip taps, at most.
constexpr float kInside = 16;

float Area(const Rect& rect) { return rect.empty() ? 0 : rect.size().x * rect.size().y; }

// A node to keep clear is there to be seen: shown, and with its picture on, as the dialog box is only while it speaks.
bool Shows(const Ref<Node>& node) {
  if (!node || !node->shown()) return false;
  const Ref<Image> picture = node->Get<Image>();
  return !picture || picture->enabled();
}

// How far in front of a token's foot, towards the camera, the tip taps: inside its picking box, and below its body, so
// that the ring round the tip covers only its foot.
constexpr float kFrontOfFoot = 0.2f;

// Where a tap lands on the target: an element's rect, or the front of a token's foot as the board camera sees it.
Rect ScreenRectOf(const Node& target, TutorialStep::OBJECTTYPE type) {
  if (type == TutorialStep::OBJECTTYPE::isUI) return target.WorldRect();
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return {};
  const Vec3 foot = target.WorldPosition();
  Vec3 towards = camera->View().position - foot;
  towards.y = 0;
  const Vec2 point =
      camera->WorldToScreen(glm::length(towards) > 0 ? foot + glm::normalize(towards) * kFrontOfFoot : foot);
  return {point, point};
}

}  // namespace

void ClickAnimator::Awake() {
  circle_scale_ = view_.highlightCircle->node().scale();
  view_.fingerImage->SetOverrideSprite(view_.fingernotclicked);
  ToggleClickAnimation(false);
}

Routine ClickAnimator::ShowClickGuide(Ref<Node> targetObject, TutorialStep::OBJECTTYPE type) {
  ToggleClickAnimation(true);
  isuserresponded = false;
  Place(*targetObject, type);
  while (!isuserresponded) {
    co_await WaitReal(pauseBetweenClicks);
    // Each tap lands where the target is now: a seat grows when its colour is handed the turn.
    if (targetObject) Place(*targetObject, type);
    clickcoroutine.Cancel();
    clickcoroutine = Run(AnimateOneClick());
    co_await Finished(clickcoroutine);
  }
  ToggleClickAnimation(false);
}

// The hand reaches out from the target on the side where it covers the least of what matters: never the guide or its
// words, and as little as it can of the target itself, such as the name on a card; it stays on the screen. The tip taps
// just inside the edge on that side, where a tap answers. Of two sides alike it takes the one that faces the middle of
// the screen, where there is room for the hand, and reaches down rather than up.
void ClickAnimator::Place(const Node& targetObject, TutorialStep::OBJECTTYPE type) const {
  const Rect target = ScreenRectOf(targetObject, type);
  const Vec2 inside = glm::min(Vec2(kInside), target.size() / 4.f);
  const Rect screen{Vec2(0), Screen::Size()};
  const float inward = target.centre().x > screen.centre().x ? -1 : 1;
  std::vector<Rect> clear;
  for (const Ref<Node>& node : view_.keepClear) {
    if (Shows(node)) clear.push_back(node->WorldRect());
  }

  // From a side, at the middle of its height, or from below, at the middle of the foot.
  const Vec2 middle = target.centre(), foot{middle.x, target.min.y + inside.y};
  const auto side = [&](float reach) {
    return Vec2(reach > 0 ? target.max.x - inside.x : target.min.x + inside.x, middle.y);
  };
  const std::pair<Vec2, Vec2> ways[] = {{side(inward), {inward, -1}}, {side(-inward), {-inward, -1}},
                                        {foot, {inward, -1}},         {foot, {-inward, -1}},
                                        {side(inward), {inward, 1}},  {side(-inward), {-inward, 1}}};
  float least = std::numeric_limits<float>::max();
  Vec2 best_tip = middle, best_reach{inward, -1};
  for (const auto& [tip, reach] : ways) {
    PlaceFinger(tip, reach);
    const Rect hand = view_.fingerImage->node().WorldRect();
    float cost = Area(hand.Intersection(target));
    if (hand.Intersection(screen) != hand) cost += Area(hand);
    for (const Rect& keep : clear) cost += 10 * Area(hand.Intersection(keep));
    if (cost < least) {
      least = cost;
      best_tip = tip;
      best_reach = reach;
    }
  }
  PlaceFinger(best_tip, best_reach);
  view_.highlightCircle->node().SetWorldPosition(Vec3(best_tip, 0));
  view_.rippleEffect->node().SetWorldPosition(Vec3(best_tip, 0));
}

void ClickAnimator::PlaceFinger(Vec2 tip, Vec2 reach) const {
  // The picture's hand reaches right and down from its tip.
  view_.fingerImage->node().SetScale({reach.x, -reach.y, 1}).SetWorldPosition(Vec3(tip, 0));
}

void ClickAnimator::ToggleClickAnimation(bool show) const {
  view_.fingerImage->SetActive(show);
  view_.rippleEffect->SetActive(show);
}

Routine ClickAnimator::AnimateOneClick() {
  view_.fingerImage->ClearOverrideSprite();
  co_await WaitReal(clickAnimDuration / 3);
  Run(ShowRippleEffect());
  Run(PulseCircle());
  co_await WaitReal(clickAnimDuration * 0.5f);
  view_.fingerImage->SetOverrideSprite(view_.fingernotclicked);
}

Routine ClickAnimator::PulseCircle() {
  constexpr Seconds kHalf = 0.1f;
  Node& circle = view_.highlightCircle->node();
  const Vec3 start = circle_scale_, peak = circle_scale_ * 1.3f;
  const auto grow = [&](float t) { circle.SetScale(Lerp(start, peak, t)); };
  const auto shrink = [&](float t) { circle.SetScale(Lerp(peak, start, t)); };
  co_await Over(kHalf, Timeline::kReal, grow);
  co_await Over(kHalf, Timeline::kReal, shrink);
}

Routine ClickAnimator::ShowRippleEffect() {
  Image& ripple = *view_.rippleEffect;
  ripple.SetActive(true);
  ripple.node().SetScale(0);
  ripple.SetAlpha(rippleStartAlpha);
  const auto grow = [&](float u) { ripple.node().SetScale(rippleMaxScale * SmoothStep(u)); };
  const auto fade = [&](float u) { ripple.SetAlpha(rippleStartAlpha * (1 - u)); };
  co_await Over(rippleGrowDuration, Timeline::kReal, grow);
  co_await Over(rippleFadeDuration, Timeline::kReal, fade);
  ripple.SetActive(false);
}

}  // namespace kestrune
