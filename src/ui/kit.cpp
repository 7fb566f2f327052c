/*
 * Builds the interface's pieces by hanging nodes and widgets on a node of the caller's. Sized
 * makes the bare node, Picture and Text put an image or a label on it, and larger pieces are put
 * together from these. Buttons, tabs and icon toggles get a Face, which follows the control's
 * state by itself; the listeners here change its hue when a toggle's value changes. Several pieces
 * work out their children's places from the size passed in, once, so resizing a finished piece
 * does not lay it out again.
 */
#include "ui/kit.h"

#include "ui/face.h"

namespace kestrune::kit {
namespace {

constexpr float kIconShare = 0.6f;  // Of a button that has nothing else on it.
constexpr float kRowHeight = 96, kRowGap = 10;
// Between a card's edges and its close button, which stays on the card: off it, the button would sit on whatever of the
// screen shows round a dialog, such as the buttons at the top of a wide one.
constexpr float kCloseMargin = 4;
// With the present sizes a close button reaches 104 + 4 = 108 units in from the card's edge, which
// leaves 12 before the ribbon may begin.
static_assert(kCloseRoom > theme::kIconButton + kCloseMargin);

Sprite WellArt() { return Sprite("kit/well").Sliced(Insets::All(30)); }

Hue TabHue(bool on) { return on ? Hue::kGold : Hue::kPurple; }

Node& Sized(Node& parent, std::string name, Vec2 size) { return parent.AddChild(std::move(name)).SetSize(size); }

}  // namespace

Image& Picture(Node& parent, std::string name, Sprite sprite, Vec2 size) {
  return Sized(parent, std::move(name), size).Add<Image>(std::move(sprite));
}

Label& Text(Node& parent, std::string name, std::string text, Vec2 size, const TextStyle& style) {
  return Sized(parent, std::move(name), size).Add<Label>(style, std::move(text));
}

Label& Title(Node& parent, std::string name, std::string text, Vec2 size, Rgba colour) {
  return Text(parent, std::move(name), std::move(text), size, theme::Title(size.y * 0.66f, colour));
}

Node& Panel(Node& parent, std::string name, Vec2 size) {
  constexpr float kShadow = 24;
  Node& panel = Sized(parent, std::move(name), size);
  // An invisible image over the panel's exact rectangle takes the pointer, while the visible
  // artwork on "Back" reaches 24 units further on each side to make room for its shadow.
  panel.Add<Image>(Sprite(), kTransparent).SetBlocksPointer(true);
  panel.AddChild("Back").Stretch(Insets::All(-kShadow)).Add<Image>(Sprite("kit/panel").Sliced(Insets::All(76)));
  return panel;
}

Node& Well(Node& parent, std::string name, Vec2 size) {
  return Picture(parent, std::move(name), WellArt(), size).node();
}

Label& Ribbon(Node& parent, std::string title, float width) {
  Node& ribbon =
      Picture(parent, "Ribbon", Sprite("kit/ribbon").Sliced({.left = 120, .right = 120}), {width, 140}).node();
  // The insets are left, bottom, right and top. The larger one at the bottom lifts the text 13
  // units above the ribbon's middle.
  Node& text = ribbon.AddChild("Title").Stretch({100, 36, 100, 10});
  return text.Add<Label>(theme::Title(60, kWhite, LookOf(Hue::kGold).outline), std::move(title));
}

Label& CardTitle(Node& card, std::string title) {
  constexpr float kWidestRibbon = 780;
  // A node without size marks a point 4 units below the card's top edge. The ribbon is centred on
  // it, so nearly half of it stands above the card.
  Node& top = card.AddChild("Top").Place(anchor::kTop, {0, -4}, Vec2(0));
  // A card 900 wide gets a ribbon of 900 - 240 = 660, and one 1200 wide stops at 780. The card
  // must have its size by now.
  return Ribbon(top, std::move(title), std::min(card.Size().x - 2 * kCloseRoom, kWidestRibbon));
}

Image& Veil(Node& parent) {
  // The image goes on `parent` itself and not on a child, so `parent` must not have an image of
  // its own that is still needed.
  Image& veil = parent.Add<Image>(Sprite(), theme::kDim);
  veil.SetBlocksPointer(true);
  veil.SetStillsAmbient(true);
  return veil;
}

DialogParts Dialog(Node& parent, std::string name, std::string title, Vec2 size) {
  Node& root = parent.AddChild(std::move(name)).Stretch();
  Veil(root);
  Node& card = Panel(root, "Card", size);
  return {root, card, CardTitle(card, std::move(title))};
}

Button& TextButton(Node& parent, std::string name, std::string text, Hue hue, const std::string& icon, Vec2 size) {
  Button& button = Sized(parent, std::move(name), size).Add<Button>();
  Face& face = Face::AddTo(button, Face::Shape::kOblong, hue);
  // At the default size of 370 by 112 the icon is 71.68 wide and starts 24 from the left, so it
  // ends at 95.68. The caption, indented by the same width, starts at 99.68. With no icon the side
  // is 0 and the caption is centred.
  const float side = icon.empty() ? 0 : size.y * 0.64f;
  if (!icon.empty()) face.AddIcon(theme::Icon(icon), side).Place(anchor::kLeft, {24 + side / 2, 0}, Vec2(side));
  face.AddCaption(std::move(text), size.y * 0.45f, side);
  return button;
}

Button& IconButton(Node& parent, std::string name, const std::string& icon, Hue hue, float side) {
  Button& button = Sized(parent, std::move(name), Vec2(side)).Add<Button>();
  Face::AddTo(button, Face::Shape::kRound, hue).AddIcon(theme::Icon(icon), side * kIconShare);
  return button;
}

Button& CloseButton(Node& card) {
  Button& button = IconButton(card, "Close", "close", Hue::kRed);
  // The offset is that of the button's centre: 104 / 2 + 4 = 56 inwards from both edges. The
  // default side is used because the assertion on kCloseRoom counts on it.
  button.node().Place(anchor::kTopRight, -(button.node().Size() / 2.f + kCloseMargin), button.node().Size());
  return button;
}

Button& TileButton(Node& parent, std::string name, std::string text, Hue hue, Sprite picture, Vec2 size) {
  Button& button = Sized(parent, std::move(name), size).Add<Button>();
  Face& face = Face::AddTo(button, Face::Shape::kOblong, hue);
  face.AddIcon(std::move(picture), size.x - 16).SetPosition(0, 30);
  // Replaces the full stretch from AddCaption by a strip along the bottom, from 14 to 70 units
  // above the lower edge of the marks.
  face.AddCaption(std::move(text), 38).Stretch(anchor::kBottomLeft, anchor::kBottomRight, {18, 14, 18, -70});
  return button;
}

Node& Plaque(Node& parent, std::string name, std::string text, Hue hue, Vec2 size) {
  Button& button = TextButton(parent, std::move(name), std::move(text), hue, "", size);
  button.SetEnabled(false);
  // Hands back the node and not the button, so that callers treat it as a picture.
  return button.node();
}

Toggle& IconToggle(Node& parent, std::string name, const std::string& icon) {
  Toggle& toggle = Sized(parent, std::move(name), Vec2(theme::kIconButton)).Add<Toggle>();
  Face& face = Face::AddTo(toggle, Face::Shape::kRound, TabHue(false));
  face.AddIcon(theme::Icon(icon), theme::kIconButton * kIconShare);
  // The value sets the hue here, while hovering, pressing and disabling reach the face through its
  // own listener.
  face.Listen(toggle.OnValueChanged, [&face](bool on) { face.SetHue(TabHue(on)); });
  return toggle;
}

Toggle& Switch(Node& parent, std::string name, bool on) {
  constexpr Vec2 kSize{140, 72};
  // (140 - 72) / 2 = 34, which takes the knob's edge exactly to either end of the track.
  constexpr float kTravel = (kSize.x - kSize.y) / 2;
  Node& track = Picture(parent, std::move(name), Sprite("kit/switch_off"), kSize).node();
  const Ref<Image> lit = Picture(track, "Lit", Sprite("kit/switch_on"), kSize);
  const Ref<Node> knob = Picture(track, "Knob", Sprite("kit/knob"), Vec2(kSize.y)).node();
  // One share from 0 to 1 drives both the glow and the knob, so they cannot drift apart. The Refs
  // are captured by value because the listeners outlive this call.
  const auto show = [=](float share) {
    lit->SetAlpha(share);
    knob->SetPosition(Lerp(-kTravel, kTravel, share), 0);
  };
  // Shows the first value at once, without a slide.
  show(on);
  Toggle& toggle = track.Add<Toggle>(on);
  toggle.Listen(toggle.OnValueChanged, [=](bool now_on) {
    lit->CancelTweens();
    // Starting from the present alpha lets a switch that is flipped back halfway turn round where
    // it is. The slide is a tween of `lit` and the swell one of the knob, so cancelling either
    // leaves the other running.
    lit->TweenValue(lit->colour().a, now_on ? 1.f : 0.f, theme::kResponse, show).InRealTime();
  });
  toggle.Listen(toggle.OnStateChanged, [=](Control::State state) {
    const bool disabled = state == Control::State::kDisabled;
    lit->SetSaturation(disabled ? 0 : 1);
    knob->Get<Image>()->SetColour(disabled ? Hex(0x9A9AA4) : kWhite);
    knob->CancelTweens();
    knob->ScaleTo(state == Control::State::kHovered ? 1.1f : 1, theme::kResponse).InRealTime();
  });
  return toggle;
}

std::vector<Ref<Toggle>> Tabs(Node& parent, std::string name, const std::vector<std::string>& texts, float width) {
  Node& row = Well(parent, std::move(name), {width, 100});
  // The well keeps 6 units free at each end. With a width of 900 and three texts each tab has 888
  // / 3 = 296, the centres lie at 154, 450 and 746, and the tabs are 288 wide with gaps of 8.
  const float tab_width = (width - 12) / static_cast<float>(texts.size());
  std::vector<Ref<Toggle>> tabs;
  for (const std::string& text : texts) {
    const float x = 6 + tab_width * (static_cast<float>(tabs.size()) + 0.5f);
    Toggle& tab = row.AddChild(text).Place(anchor::kLeft, {x, 0}, {tab_width - 8, 86}).Add<Toggle>(tabs.empty());
    Face& face = Face::AddTo(tab, Face::Shape::kOblong, TabHue(tab.on()));
    face.AddCaption(text, 42);
    face.Listen(tab.OnValueChanged, [&face](bool on) { face.SetHue(TabHue(on)); });
    tabs.emplace_back(tab);
  }
  // A second loop, because each listener copies the whole vector, which is complete only now.
  for (const Ref<Toggle>& tab : tabs) {
    tab->Listen(tab->OnValueChanged, [tab, tabs](bool on) {
      // Switching off the one tab that is on turns it straight back on. When another tab is
      // chosen, it is already on before the old one is set off, so this test does not bring the
      // old one back.
      if (std::ranges::none_of(tabs, &Toggle::on)) return tab->SetOn(true);
      for (const Ref<Toggle>& other : tabs) {
        if (on && other != tab) other->SetOn(false);
      }
    });
  }
  return tabs;
}

Slider& Bar(Node& parent, std::string name, float width, float max) {
  // The cap is (64 - 20) / 2 = 22, half the height inside the rim, so the fill's ends can be
  // round. The track stops 32 from each end, which leaves the caps room to reach past it up to the
  // rim.
  constexpr float kHeight = 64, kRim = 10, kCap = (kHeight - 2 * kRim) / 2;
  Node& bar =
      Picture(parent, std::move(name), Sprite("kit/bar").Sliced({.left = 32, .right = 32}), {width, kHeight}).node();
  Node& fill = bar.AddChild("Track").Stretch({kRim + kCap, kRim, kRim + kCap, kRim}).AddChild("Fill");
  fill.Add<Image>(Sprite("kit/bar_fill").Sliced({.left = kCap, .right = kCap}));
  Slider& slider = bar.Add<Slider>(Slider::View{fill, {.left = kCap, .right = kCap}}, 0.f, max);
  // The bar shows a value and is not for dragging.
  slider.SetInteractable(false);
  return slider;
}

Label& Badge(Node& parent, std::string name, std::string text) {
  Node& badge = Picture(parent, std::move(name), Sprite("kit/badge"), Vec2(56)).node();
  return badge.Add<Label>(theme::Title(32, kWhite, LookOf(Hue::kRed).outline), std::move(text));
}

TextField& Field(Node& parent, std::string name, std::string placeholder, int character_limit, float width) {
  Node& field = Well(parent, std::move(name), {width, 92});
  const auto line = [&](const char* line_name, Rgba colour, std::string text) -> Label& {
    const TextStyle style{.size = 42, .colour = colour, .horizontal = Align::kStart, .wrap = false};
    return field.AddChild(line_name).Stretch({.left = 30, .right = 30}).Add<Label>(style, std::move(text));
  };
  // Braces evaluate from left to right, so "Text" is added before "Placeholder".
  const TextField::View view{line("Text", kWhite, ""), line("Placeholder", theme::kLilac, std::move(placeholder))};
  return field.Add<TextField>(view, character_limit);
}

ScrollView& List(Node& parent, std::string name, Vec2 size) {
  // The ScrollView sits on this inner node, not on the named well, so to place the list move the
  // parent of the returned piece's node.
  Node& view = Well(parent, std::move(name), size).AddChild("View").Stretch(Insets::All(12));
  return view.Add<ScrollView>(view.AddChild("Rows"), ScrollView::Axis::kVertical);
}

Node& AddRow(ScrollView& list, std::string name) {
  // The position comes from the number of children, so the content should hold nothing but rows.
  // With two rows present the third starts at 2 * 106 = 212, and the content becomes 308 long,
  // with no gap after the last row.
  const float top = static_cast<float>(list.content().child_count()) * (kRowHeight + kRowGap);
  Node& row = list.content().AddChild(std::move(name));
  row.Stretch(anchor::kTopLeft, anchor::kTopRight, {.bottom = -top - kRowHeight, .top = top});
  row.Add<Image>(Sprite("kit/row").Sliced(Insets::All(28)));
  list.SetContentLength(top + kRowHeight);
  return row;
}

}  // namespace kestrune::kit
