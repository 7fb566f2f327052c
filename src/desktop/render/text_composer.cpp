/*
 * Splits a plain text into characters and works out where each one goes, from widths and kerning
 * measured with TextWidth. Compose first turns away what it cannot handle, then looks up the
 * style's stored characters, making and measuring those not met before, and returns pieces in
 * painting order. Nothing is painted here: the pieces share their text blocks with the store, so
 * the same character yields the same block every time.
 */
#include "desktop/render/text_composer.h"

#include <algorithm>

#include "desktop/render/text_painter.h"
#include "engine/utf8.h"

namespace kestrune {
namespace {

float Share(Align align) { return align == Align::kStart ? 0 : align == Align::kCentre ? 0.5f : 1; }

std::vector<std::string> CharactersOf(std::string_view text) {
  std::vector<std::string> characters;
  for (int i = 0;; ++i) {
    const std::size_t start = CharacterOffset(text, i);
    if (start == text.size()) return characters;
    characters.emplace_back(text.substr(start, CharacterOffset(text, i + 1) - start));
  }
}

bool Plain(const TextRun& run) { return !run.colour && !run.bold && !run.struck && !run.sprite; }

}  // namespace

std::optional<TextComposer::Composed> TextComposer::Compose(const TextBlock& text, Vec2 box, float scale) {
  if (text.caret || text.runs.size() != 1 || !Plain(text.runs.front())) return std::nullopt;
  const std::vector<std::string> characters = CharactersOf(text.runs.front().text);
  const std::string_view set = text.style.composed_from;
  const auto in_set = [&](const std::string& character) { return set.find(character) != std::string_view::npos; };
  if (set.empty() || !std::ranges::all_of(characters, in_set)) return std::nullopt;
  // Painted whole, such a text would be shrunk to the box's height, which the pieces are not.
  if (text.style.size * scale > box.y) return std::nullopt;

  Style& style = StyleOf(text.style);
  Composed composed;
  // Kerning is measured for every ordered pair as well, so a set of 11 characters takes 121
  // measurements here, once for each box and scale, rather than a few in later frames.
  if (const glm::vec3 readied(box, scale); std::ranges::find(style.readied, readied) == style.readied.end()) {
    style.readied.push_back(readied);
    const std::vector<std::string> all = CharactersOf(set);
    for (const std::string& character : all) {
      for (const auto& layer : CharacterOf(style, character).layers) composed.ready.push_back({layer});
      for (const std::string& next : all) KerningOf(style, character, next, box, scale);
    }
  }

  // With widths of 10 and 12 and a kerning of -1, the characters start at 0 and 9 and the pen ends
  // at 21. Centred in a box 41 wide, `left` is 10, so the pieces go to 10 and 19.
  std::vector<float> starts;
  float pen = 0;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    if (i > 0) pen += KerningOf(style, characters[i - 1], characters[i], box, scale);
    starts.push_back(pen);
    pen += WidthOf(CharacterOf(style, characters[i]), box, scale);
  }
  if (pen > box.x) return std::nullopt;
  const float left = (box.x - pen) * Share(text.style.horizontal);
  // Layer by layer rather than character by character, or the shadow of one letter would fall on
  // the letter before it.
  for (std::size_t layer = 0; layer < style.layers; ++layer) {
    for (std::size_t i = 0; i < characters.size(); ++i)
      composed.pieces.push_back({style.characters.at(characters[i]).layers.at(layer), left + starts[i]});
  }
  return composed;
}

// The reference holds only until another style is added, as that can move the whole vector.
TextComposer::Style& TextComposer::StyleOf(const TextStyle& style) {
  const auto found = std::ranges::find(styles_, style, &Style::style);
  if (found != styles_.end()) return *found;
  // Has to count the same layers, under the same conditions, as CharacterOf makes.
  const std::size_t layers = 1 + (style.outline > 0) + (style.shadow_colour.a > 0);
  return styles_.emplace_back(Style{.style = style, .layers = layers});
}

TextComposer::Character& TextComposer::CharacterOf(Style& style, const std::string& character) {
  const auto found = style.characters.find(character);
  if (found != style.characters.end()) return found->second;

  // Aligned to the start, the character begins at the left of its box, so that a piece's `x` alone
  // places it.
  TextStyle alone = style.style;
  alone.horizontal = Align::kStart;
  alone.wrap = false;
  alone.composed_from = {};
  Character made;
  const auto add = [&](const TextStyle& look) {
    made.layers.push_back(std::make_shared<const TextBlock>(TextBlock{.runs = {{.text = character}}, .style = look}));
  };
  TextStyle layer = alone;
  layer.colour = kTransparent;
  if (alone.shadow_colour.a > 0) {
    layer.outline_colour = kTransparent;  // The shadow is of the letter grown by its outline all the same.
    add(layer);
  }
  if (alone.outline > 0) {
    layer.outline_colour = alone.outline_colour;
    layer.shadow_colour = kTransparent;
    add(layer);
  }
  alone.outline = 0;
  alone.shadow_colour = kTransparent;
  add(alone);
  return style.characters.emplace(character, std::move(made)).first->second;
}

float TextComposer::WidthOf(Character& character, Vec2 box, float scale) {
  const auto found = character.widths.find(scale);
  if (found != character.widths.end()) return found->second;
  return character.widths[scale] = TextWidth(*character.layers.back(), box, scale);
}

float TextComposer::KerningOf(Style& style, const std::string& first, const std::string& second, Vec2 box,
                              float scale) {
  const auto key = std::tuple(first, second, scale);
  const auto found = style.kerning.find(key);
  if (found != style.kerning.end()) return found->second;
  Character& one = CharacterOf(style, first);
  Character& other = CharacterOf(style, second);
  const TextBlock pair{.runs = {{.text = first + second}}, .style = one.layers.back()->style};
  // What the pair measures beyond its two characters: 21 for a pair of 10 and 12 gives -1.
  return style.kerning[key] = TextWidth(pair, box, scale) - WidthOf(one, box, scale) - WidthOf(other, box, scale);
}

}  // namespace kestrune
