/*
 * Lays out samples of the interface kit on one large dialog card. BuildKitSheet makes the card,
 * then three helpers fill it from the top down: controls in their four states, then sizes, hues
 * and icons, then tabs, a bar, a text field, rich text and a list. Positions are fixed numbers on
 * that shared card, so a piece that is moved or widened can cover one that another helper placed.
 */
#include "sim/kit_sheet.h"

#include "engine/widgets/canvas.h"
#include "ui/kit.h"

namespace kestrune::sim {
namespace {

using State = Control::State;

// Moves the piece's own node. The tabs and the list are placed by their parent node instead.
void Put(Behaviour& piece, float x, float y) { piece.node().SetPosition(x, y); }

// There is only one pointer, so the sheet announces the states that it would cause.
Control& Posed(Control& control, State state) {
  // Only the disabled state is really set here; hovered and pressed are merely announced by the
  // next call.
  control.SetInteractable(state != State::kDisabled);
  control.OnStateChanged(state);
  return control;
}

void AddStates(Node& card) {
  const struct {
    const char* name;
    State state;
  } columns[] = {{"Normal", State::kNormal},
                 {"Hovered", State::kHovered},
                 {"Pressed", State::kPressed},
                 {"Disabled", State::kDisabled}};
  // Four columns 420 apart, at -630, -210, 210 and 630, lie evenly about the middle; with the
  // offsets below, the outermost pieces are at -768 and 768.
  float x = -630;
  for (const auto& [name, state] : columns) {
    Put(Posed(kit::TextButton(card, name, name, kit::Hue::kGold, "play"), state), x, 320);
    Put(Posed(kit::IconButton(card, "Round", "home", kit::Hue::kBlue), state), x - 138, 200);
    Put(Posed(kit::Switch(card, "On", true), state), x - 8, 200);
    Put(Posed(kit::Switch(card, "Off", false), state), x + 138, 200);
    x += 420;
  }
}

void AddHuesAndIcons(Node& card) {
  Put(kit::TextButton(card, "Large", "Friends", kit::Hue::kBlue, "people", theme::kLargeButton), -575, 60);
  Put(kit::TextButton(card, "Accept", "Accept", kit::Hue::kGreen, "check"), -130, 60);
  Put(kit::TextButton(card, "Small", "Leave", kit::Hue::kRed, {}, theme::kSmallButton), 205, 60);
  Put(kit::Title(card, "Title", "1,250", {220, 90}), 470, 60);
  Put(kit::Picture(card, "Coin", theme::Icon("coin"), Vec2(80)), 615, 60);
  Put(kit::Picture(card, "Star", theme::Icon("star"), Vec2(80)), 705, 60);
  Put(kit::Badge(card, "Badge", "3"), 790, 60);

  const struct {
    const char* icon;
    // An entry that names no hue, such as "back", gets this one.
    kit::Hue hue = kit::Hue::kPurple;
  } buttons[] = {{"back"},
                 {"pause"},
                 {"settings"},
                 {"info"},
                 {"computer", kit::Hue::kGreen},
                 {"dice", kit::Hue::kGold},
                 {"close", kit::Hue::kRed}};
  // Seven buttons 114 apart run from 82 to 766. They keep to the right because AddFields puts the
  // tabs at the same height on the left.
  float x = 82;
  for (const auto& [icon, hue] : buttons) {
    Put(kit::IconButton(card, icon, icon, hue), x, -80);
    x += 114;
  }
}

void AddFields(Node& card) {
  const auto tabs = kit::Tabs(card, "Tabs", {"Sixes", "Kills", "Wins"}, 790);
  // Tabs returns the single tabs, so the row that holds them is reached through the first one's
  // parent.
  tabs[0]->node().parent().SetPosition(-420, -80);
  Slider& bar = kit::Bar(card, "Bar", 790);
  bar.SetValue(0.6f);
  Put(bar, -420, -182);
  Put(kit::Field(card, "Name", "Your name", 16, 790), -420, -280);

  Label& rich = kit::Text(card, "Rich", "", {720, 110});
  // The tag <sprite=0> in the text below refers to the first entry of this list.
  rich.SetSprites({theme::Icon("coin")});
  rich.SetRichText(
      "Was <s>250</s>, now <color=#FFD800><b>100</b></color> <sprite=0><br>Text wraps, shrinks and smiles 😀");
  Put(rich, -420, -390);

  ScrollView& list = kit::List(card, "List", {790, 290});
  list.node().parent().SetPosition(424, -295);
  for (const char* name : {"Viking", "Jungle Rani", "Knight", "Magician", "Kestrel"}) {
    kit::Text(kit::AddRow(list, name), "Name", name, {600, 60});
  }
}

}  // namespace

void BuildKitSheet(Node& root) {
  Node& card =
      *kit::Dialog(AddCanvas(root, "KitSheet", theme::kDialogLayer), "Sheet", "Interface Kit", {1780, 950}).card;
  card.SetPosition(0, -20);
  AddStates(card);
  AddHuesAndIcons(card);
  AddFields(card);
}

}  // namespace kestrune::sim
