// Shows a sprite in its node's rectangle, whole or partly filled. An override sprite covers the image's own for a
// while, as a lost life does a heart.
#pragma once

#include "engine/frame.h"
#include "engine/node.h"
#include "engine/widgets/graphic.h"

namespace kestrune {

class Image final : public Graphic {
 public:
  explicit Image(Sprite sprite = {}, Rgba colour = kWhite) : Graphic(colour), look_{.sprite = std::move(sprite)} {}

  const Sprite& sprite() const { return look_.sprite; }
  const Sprite& shown_sprite() const { return override_ ? override_ : look_.sprite; }
  void SetSprite(Sprite sprite) { look_.sprite = std::move(sprite); }
  void SetOverrideSprite(Sprite sprite) { override_ = std::move(sprite); }
  void ClearOverrideSprite() { override_ = {}; }

  float fill() const { return look_.fill.amount; }
  void SetFill(float amount) { look_.fill.amount = Clamp01(amount); }
  void SetFillMethod(Fill::Method method) { look_.fill.method = method; }

  void SetKeepAspect(bool keep) { look_.keep_aspect = keep; }
  void SetCornerRadius(float radius) { look_.corner_radius = radius; }
  void SetSaturation(float saturation) { look_.saturation = saturation; }
  void SetAdditive(bool additive) { look_.additive = additive; }
  void SetWholePixels(bool whole) { look_.whole_pixels = whole; }
  void SetStillsAmbient(bool stills) { look_.stills_ambient = stills; }
  void SetMaterial(std::shared_ptr<const Material> material) { look_.material = std::move(material); }

  void Draw(DrawContext& context) override {
    if (fill() <= 0) return;
    DrawWith(context, shown_sprite());
  }
  // As if `sprite` were shown.
  void DrawWith(DrawContext& context, Sprite sprite) const {
    ImageDraw look = look_;
    look.sprite = std::move(sprite);
    context.AddFlat({.content = std::move(look), .rect = node().LocalRect(), .tint = colour()});
  }

 private:
  ImageDraw look_;
  Sprite override_;
};

}  // namespace kestrune
