/*
 * Builds the card on which a match is set up and joins its parts, in one view, with the mode
 * buttons that already stand on the home screen, which therefore has to be built first. Player
 * counts and heroes work alike: each is a purple button with a gold "Chosen" copy as its child,
 * and the view holds both, so a choice is marked by showing or hiding the copy. The copies are not
 * hidden here; whoever drives the view settles which are shown.
 */
#include "scenes/figures/figure.h"
#include "scenes/menu/menu_screens.h"
#include "ui/kit.h"

namespace kestrune::menu {
namespace {

using kit::At;
using kit::Hue;

constexpr Vec2 kCard{1400, 800};

decltype(MatchSetUp::View::playerCounts) AddPlayerCounts(Node& card) {
  Node& row = kit::Well(card, "Players", {1240, 120}).SetPosition(0, 232);
  At(-470, 0, kit::Text(row, "Label", "Players", {260, 60}, theme::FlushLeft(theme::Body(46))));
  constexpr Vec2 kSize{270, 96};
  decltype(MatchSetUp::View::playerCounts) counts;
  // Entry i stands for kFewestPlayers + i players. Buttons 270 wide step by 290 from -100, so a
  // third ends at 615, just inside the well's half width of 620, and a fourth would not fit.
  for (int i = 0; i < std::ssize(counts); ++i) {
    const std::string text = fmt::format("{} Players", MatchSetUp::kFewestPlayers + i);
    Button& button = At(-100 + 290 * static_cast<float>(i), 0, kit::TextButton(row, text, text, Hue::kPurple, "", kSize));
    counts[i] = {button, kit::Plaque(button.node(), "Chosen", text, Hue::kGold, kSize)};
  }
  return counts;
}

struct Characters {
  decltype(MatchSetUp::View::characters) choices;
  decltype(MatchSetUp::View::computerMarks) computer_marks;
};

Characters AddCharacters(Node& card) {
  Node& row = card.AddChild("Characters").SetPosition(0, -40);
  constexpr Vec2 kSize{290, 330};
  decltype(Characters::choices) choices;
  decltype(Characters::computer_marks) computer_marks;
  for (const Colour colour : kColours) {
    const std::string name(kColourNames[colour]);
    const std::string hero(kCharacterNames[colour]);
    // Subtracting 1.5 centres the indices 0 to 3: the tiles stand at -465, -155, 155 and 465, with
    // 20 between them.
    const float x = (static_cast<float>(ColourIndex(colour)) - 1.5f) * 310;
    Button& button = At(x, 0, kit::TileButton(row, name, hero, Hue::kPurple, FullLengthPortrait(colour), kSize));
    Button& chosen = kit::TileButton(button.node(), "Chosen", hero, Hue::kGold, FullLengthPortrait(colour), kSize);
    // Disabled, so that the copy does not take the tap from the button it covers.
    chosen.SetEnabled(false);
    At(112, 132, kit::Picture(chosen.node(), "Check", theme::Icon("check"), Vec2(76)));
    choices[colour] = {button, chosen.node()};
    // A child of the button and not of the gold copy, so the mark can show whether or not the hero
    // is chosen. It is added after the copy to lie over it.
    Node& computer = kit::Well(button.node(), "ComputerSeat", {84, 84}).SetPosition(-98, 118).SetActive(false);
    kit::Picture(computer, "Icon", theme::Icon("computer"), Vec2(64));
    computer_marks[colour] = computer;
  }
  return {.choices = choices, .computer_marks = computer_marks};
}

struct Start {
  Ref<Node> fee;
  Ref<Label> fee_text;
  Ref<Button> play;
};

Start AddStart(Node& card) {
  Node& fee = kit::Well(card, "EntryFee", {400, 112}).SetPosition(-400, -310);
  At(-110, 0, kit::Text(fee, "Label", "Entry", {150, 56}, theme::Body(42, theme::kLilac)));
  At(10, 0, kit::Picture(fee, "Coin", theme::Icon("coin"), Vec2(72)));
  return {.fee = fee,
          .fee_text = At(110, 0, kit::Text(fee, "Fee", "", {130, 70}, theme::Title(54, theme::kGold))),
          .play = At(330, -310, kit::TextButton(card, "Play", "Play", Hue::kGreen, "play", {460, 130}))};
}

}  // namespace

SetUpPanel AddSetUpPanel(Node& canvas, const HomeScreen& home) {
  Node& panel = canvas.AddChild("SetUp").Stretch().SetActive(false);
  // Over a veil, as a dialog is: on a wide screen the buttons at the top of the menu show round the card.
  kit::Veil(panel);
  Node& card = kit::Panel(panel, "Card", kCard).SetPosition(0, -50);
  // A node without size on the card's top edge, so the ribbon is placed from that edge whatever
  // the card's height.
  Node& top = card.AddChild("Top").Place(anchor::kTop, {0, -4}, Vec2(0));
  // Left empty because the one panel serves more than one mode; the title goes into the view to be
  // written later.
  Label& title = kit::Ribbon(top, "", 780);
  Button& close = kit::CloseButton(card);
  const decltype(MatchSetUp::View::playerCounts) counts = AddPlayerCounts(card);
  const Characters characters = AddCharacters(card);
  const Start start = AddStart(card);
  return {.setUp = {.modeButtons = home.modeRow,
                    .modes = home.modes,
                    .VsAI_localMode_Panel = panel,
                    .title = title,
                    .playerCounts = counts,
                    .characters = characters.choices,
                    .computerMarks = characters.computer_marks,
                    .entryfeetxtOffline = start.fee_text,
                    .play = start.play,
                    .close = close},
          .fee = start.fee};
}

}  // namespace kestrune::menu
