// Puts a text that changes often, such as a clock, together from pictures of its characters, so that each character
// is painted once rather than the whole text at every change. A character's shadow, outline and letter are three
// pictures: all the shadows go under all the outlines, and those under all the letters, as when the text is painted
// whole.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/math.h"
#include "engine/text.h"

namespace kestrune {

class TextComposer {
 public:
  // A picture to paint of one character: a text of its own, laid out in a box as large as the whole text's.
  struct Piece {
    std::shared_ptr<const TextBlock> text;
    float x = 0;  // Of its box from the whole text's, in pixels.
  };

  struct Composed {
    std::vector<Piece> pieces;  // From the bottom.
    // The first time that a style is composed in a box at a scale: the pieces of every character that it may be made
    // of, to be painted now, so that none of them is painted later in the frame that first shows it.
    std::vector<Piece> ready;
  };

  // `box` is in pixels, of which there are `scale` to each of the style's units. Nothing when the text has to be
  // painted whole: it has a caret, marks, sprites or a character not in `style.composed_from`, or would not fit.
  std::optional<Composed> Compose(const TextBlock& text, Vec2 box, float scale);

 private:
  struct Character {
    std::vector<std::shared_ptr<const TextBlock>> layers;  // From the bottom; the letter last.
    std::map<float, float> widths;                         // In pixels, by scale.
  };
  struct Style {
    TextStyle style;
    std::size_t layers = 0;
    std::map<std::string, Character> characters;
    std::vector<glm::vec3> readied;  // The box and scale of each time that all its characters were made ready.
    // What the font puts between each pair of characters beyond their widths, less than nothing where it sets them
    // closer, in pixels, by scale.
    std::map<std::tuple<std::string, std::string, float>, float> kerning;
  };

  Style& StyleOf(const TextStyle& style);
  Character& CharacterOf(Style& style, const std::string& character);
  float WidthOf(Character& character, Vec2 box, float scale);
  float KerningOf(Style& style, const std::string& first, const std::string& second, Vec2 box, float scale);

  std::vector<Style> styles_;
};

}  // namespace kestrune
