#include "scenes/menu_scene.h"

#include "engine/widgets/canvas.h"
#include "game/menu/menu_manager.h"
#include "scenes/title_art.h"
#include "ui/kit.h"

namespace kestrune {

void BuildMenuScene(Node& root) {
  using kit::At;
  Node& home = AddCanvas(root, "Home");
  AddSky(home);
  AddLogo(home, 800).SetPosition(0, 290);

  Node& card = kit::Panel(home, "SetUp", {980, 540}).SetPosition(0, -236);
  const auto choice = [&](const char* name, float y, const std::vector<std::string>& texts) {
    const auto tabs = kit::Tabs(card, name, texts, 900);
    tabs[0]->node().parent().SetPosition(0, y);
    return tabs;
  };
  constexpr Vec2 kHalfWide{440, 112};
  root.AddChild("MenuManager")
      .Add<MenuManager>(MenuManager::View{
          .colours = choice("Colour", 186, {kColourNames.begin(), kColourNames.end()}),
          .player_counts = choice("Players", 74, {"2 Players", "3 Players", "4 Players"}),
          .computer =
              At(-230, -52, kit::TextButton(card, "Computer", "Computer", kit::Hue::kGreen, "computer", kHalfWide)),
          .local = At(230, -52, kit::TextButton(card, "Local", "Pass & Play", kit::Hue::kBlue, "people", kHalfWide)),
          .resume = At(0, -180, kit::TextButton(card, "Resume", "Resume", kit::Hue::kGold, "play", kHalfWide)),
      });
}

}  // namespace kestrune
