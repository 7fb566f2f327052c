#include "sim/kit_sheet.h"

#include "engine/widgets/canvas.h"
#include "ui/kit.h"

namespace kestrune::sim {
namespace {

void AddButtons(Node& card) {
  const auto place = [](Behaviour& piece, float x, float y) { piece.node().SetPosition(x, y); };
  place(kit::TextButton(card, "Play", "Play", kit::Hue::kGold, "play"), -600, 280);
  place(kit::TextButton(card, "Accept", "Accept", kit::Hue::kGreen, "check"), -200, 280);
  place(kit::TextButton(card, "Friends", "Friends", kit::Hue::kBlue, "people"), 200, 280);
  Button& disabled = kit::TextButton(card, "Disabled", "Disabled", kit::Hue::kRed, "dice");
  disabled.SetInteractable(false);
  place(disabled, 600, 280);

  float x = -720;
  for (const char* icon : {"back", "home", "pause", "settings", "info", "computer", "close"}) {
    place(kit::IconButton(card, icon, icon, x > -100 ? kit::Hue::kRed : kit::Hue::kPurple), x, 140);
    x += 120;
  }
  place(kit::Switch(card, "On", true), 220, 140);
  place(kit::Switch(card, "Off", false), 400, 140);
  place(kit::Badge(card, "Badge", "3"), 560, 140);
  place(kit::Picture(card, "Coin", theme::Icon("coin"), Vec2(80)), 660, 140);
  place(kit::Picture(card, "Star", theme::Icon("star"), Vec2(80)), 750, 140);
}

void AddFields(Node& card) {
  const auto tabs = kit::Tabs(card, "Tabs", {"Sixes", "Kills", "Wins"}, 720);
  tabs[0]->node().parent().SetPosition(-420, 10);
  Slider& bar = kit::Bar(card, "Bar", 720);
  bar.node().SetPosition(-420, -100);
  bar.SetValue(0.6f);
  kit::Field(card, "Name", "Your name", 16, 720).node().SetPosition(-420, -205);

  Label& rich = kit::Text(card, "Rich", "", {720, 110});
  rich.SetSprites({theme::Icon("coin")});
  rich.SetRichText(
      "Was <s>250</s>, now <color=#FFD800><b>100</b></color> <sprite=0><br>Text wraps, shrinks and smiles 😀");
  rich.node().SetPosition(-420, -330);

  ScrollView& list = kit::List(card, "List", {720, 440});
  list.node().parent().SetPosition(420, -170);
  for (const char* name : {"Viking", "Jungle Rani", "Knight", "Magician", "Kestrel"}) {
    kit::Text(kit::AddRow(list, name), "Name", name, {600, 60});
  }
}

}  // namespace

void BuildKitSheet(Node& root) {
  Node& card =
      *kit::Dialog(AddCanvas(root, "KitSheet", theme::kDialogLayer), "Sheet", "Interface Kit", {1720, 900}).card;
  AddButtons(card);
  AddFields(card);
}

}  // namespace kestrune::sim
