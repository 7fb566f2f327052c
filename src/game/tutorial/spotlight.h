// The tutorial's dark overlay over the whole screen, with one hole that shows what a step is about. The hole is cut by
// the overlay's shader from five properties of its material, which this class animates in real time, so that it
// moves while the match is paused. The overlay also stops touches on the interface below it while it blocks.
#pragma once

#include <memory>

#include "engine/material.h"
#include "engine/routine.h"
#include "engine/widgets/image.h"
#include "game/tutorial/tutorial_step.h"

namespace kestrune {

class Spotlight : public Owner {
 public:
  enum class OBJECTSHAPE { isCircle, isRectangle };

  // Sizes are in screen heights. The hole's sizes are its half extents: an element's own, and a margin.
  static constexpr float kAllDark = -1;   // No hole.
  static constexpr float kNoOverlay = 5;  // A hole far larger than the screen.
  static constexpr Seconds kFadeTime = 0.6f, kShrinkTime = 1;

  struct View {
    Ref<Image> BlackBg;                           // Covers the screen, drawn with highlightMaterial.
    std::shared_ptr<Material> highlightMaterial;  // Shader "spotlight".
  };

  Spotlight(Owner& owner, View view);

  void InitializeHighlightMaterial();
  void HideBlackBackground();
  Routine FadeInOutBlackBackground(bool isfadeout);
  // Each of these four ends the animation under way, if any. A mesh's hole lies round its renderer, and a hole follows
  // its target until another animation begins.
  // Logs "Missing references for highlighting." when the target, or for a mesh the board camera, is missing.
  void HighlightObject(Ref<Node> targetObject, TutorialStep::OBJECTTYPE type, OBJECTSHAPE shape);
  Routine LerpHighlightShape(OBJECTSHAPE shape, Vec2 targetSize);

  // Whether the overlay stops touches on the interface below it.
  void SetBlocking(bool blocks) const;
  bool blocking() const;

  // From the screen's units, and from the world through the board camera, to the shader's 0..1 with y up.
  Vec2 CanvasToScreenCoords(Vec2 canvasCoords) const;
  Vec2 WorldToShaderPosition(Vec3 worldPosition) const;
  Vec2 CalculateObjectSize(const Node& targetObject, TutorialStep::OBJECTTYPE type) const;
  // What a hole round an element shows, in the screen's units: the element, and what shows on it and beyond it.
  static Rect ElementRect(const Node& element);

  Material& material() const { return *view_.highlightMaterial; }
  float shapeChangeDuration = 0.5f;  // The share of the shrink given to the change of shape.

 private:
  // Makes the animation that calls it the latest one, and returns its number.
  int TakeOver();
  Routine FollowTarget(Ref<Node> targetObject, TutorialStep::OBJECTTYPE type, int animation);
  // The middle of an element, or of a mesh as the board camera sees it.
  Vec2 CentreOf(const Node& targetObject, TutorialStep::OBJECTTYPE type) const;
  void SetSize(Vec2 size) const;

  View view_;
  int animation_ = 0;  // The latest; an older one sees that it is no longer and stops.
};

}  // namespace kestrune
