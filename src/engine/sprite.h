// A picture that an image, a particle or a piece of text can show. It is a cheap value that only says what to draw;
// the renderer makes the pixels, at the size at which they are shown.
#pragma once

#include <memory>
#include <string>
#include <variant>

#include "engine/math.h"

namespace kestrune {

struct WorldView;

class Sprite {
 public:
  // The bytes of a PNG or JPEG file. It keeps its shape in any rectangle.
  using Encoded = std::shared_ptr<const std::string>;
  // A little 3D scene, drawn once on a clear background: a portrait.
  using Still = std::shared_ptr<const WorldView>;
  using Source = std::variant<std::monostate, std::string, Encoded, Still>;

  // No picture. An image without one is a plain rectangle of its colour.
  Sprite() = default;
  // Sprite("icons/coin") is assets/art/icons/coin.svg.
  explicit Sprite(std::string art) : source_(std::move(art)) {}
  explicit Sprite(Encoded file) : source_(std::move(file)) {}
  explicit Sprite(Still view) : source_(std::move(view)) {}

  // The same artwork cut into nine. Its edges, `border` wide in the SVG's own units, keep their size in screen units
  // while the middle stretches; they shrink in proportion when the rectangle is too small for them.
  Sprite Sliced(Insets border) const {
    Sprite sliced = *this;
    sliced.border_ = border;
    return sliced;
  }

  explicit operator bool() const { return source_.index() != 0; }
  const Source& source() const { return source_; }
  const Insets& border() const { return border_; }
  bool operator==(const Sprite&) const = default;

 private:
  Source source_;
  Insets border_;
};

}  // namespace kestrune
