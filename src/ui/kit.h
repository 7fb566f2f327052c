// The pieces that every screen is made from. Each call adds one node of that name to `parent`, centred and sensibly
// sized, ready to be placed. Icons are named as for theme::Icon. The kit makes no sounds.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_field.h"
#include "engine/widgets/toggle.h"
#include "ui/hue.h"
#include "ui/theme.h"

namespace kestrune::kit {

// Moves a piece that far from the middle of its parent, and hands it on.
template <std::derived_from<Behaviour> Piece>
Piece& At(float x, float y, Piece& piece) {
  piece.node().SetPosition(x, y);
  return piece;
}

Image& Picture(Node& parent, std::string name, Sprite sprite, Vec2 size);
Label& Text(Node& parent, std::string name, std::string text, Vec2 size, const TextStyle& style = theme::Body());
// One line in the title face, as large as the height of `size` allows.
Label& Title(Node& parent, std::string name, std::string text, Vec2 size, Rgba colour = theme::kGold);

// It stops the pointer.
Node& Panel(Node& parent, std::string name, Vec2 size);
// A dark hollow in a panel.
Node& Well(Node& parent, std::string name, Vec2 size);

// A golden ribbon with a title on it.
Label& Ribbon(Node& parent, std::string title, float width);
// What a card keeps free in each top corner for a close button, beside its title.
inline constexpr float kCloseRoom = 120;
// A ribbon over the top of a card, as wide as it may be beside a close button in either top corner.
Label& CardTitle(Node& card, std::string title);

// Dims all of `parent` under a dialog and keeps the pointer from it. While the veil is shown, decoration stands still
// (see Timeline::kAmbient): the dim hides that it stops, and a screen under a dialog then draws only what changes.
Image& Veil(Node& parent);

// A panel under a title ribbon, over a veil that keeps the pointer from the rest of `parent`.
struct DialogParts {
  Ref<Node> root;
  Ref<Node> card;
  Ref<Label> title;
};
DialogParts Dialog(Node& parent, std::string name, std::string title, Vec2 size);

Button& TextButton(Node& parent, std::string name, std::string text, Hue hue, const std::string& icon = {},
                   Vec2 size = theme::kButton);
Button& IconButton(Node& parent, std::string name, const std::string& icon, Hue hue = Hue::kPurple,
                   float side = theme::kIconButton);
// In the top right corner of a dialog's card, clear of its ribbon.
Button& CloseButton(Node& card);
// A large picture over a caption.
Button& TileButton(Node& parent, std::string name, std::string text, Hue hue, Sprite picture, Vec2 size);
// It looks like a TextButton, but is only a picture.
Node& Plaque(Node& parent, std::string name, std::string text, Hue hue, Vec2 size);
Toggle& IconToggle(Node& parent, std::string name, const std::string& icon);
Toggle& Switch(Node& parent, std::string name, bool on);
// A row of which exactly one is on, at first the first. Each is named by its text, and their parent is the new node.
std::vector<Ref<Toggle>> Tabs(Node& parent, std::string name, const std::vector<std::string>& texts, float width);

// A progress bar from 0 to `max`.
Slider& Bar(Node& parent, std::string name, float width, float max = 1);
// A small count, for the corner of something.
Label& Badge(Node& parent, std::string name, std::string text);
TextField& Field(Node& parent, std::string name, std::string placeholder, int character_limit, float width);

// Rows that scroll in a well, which is the new node.
ScrollView& List(Node& parent, std::string name, Vec2 size);
Node& AddRow(ScrollView& list, std::string name);

}  // namespace kestrune::kit
