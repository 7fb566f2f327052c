#include "scenes/loading_scene.h"

#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "game/menu/loading_screen.h"
#include "scenes/lasting_managers.h"

namespace kestrune {

void BuildLoadingScene(Node& root) {
  AddLastingManagers(root);

  Node& screen = root.AddChild("LoadingScreen");
  Node& panel = AddCanvas(screen, "LoadingPanel", 100);
  panel.AddChild("Backdrop").Stretch().Add<Image>(Sprite(), Hex(0x2A1D5C));
  Node& bar = panel.AddChild("ProgressBar").Place(anchor::kBottom, {0, 160}, {900, 48});
  Node& fill = bar.AddChild("Fill");
  fill.Add<Image>(Sprite(), Hex(0xFFD800));
  screen.Add<LoadingScreen>(LoadingScreen::View{
      .loadingPanel = panel,
      .progressBar = bar.Add<Slider>(Slider::View{.fill = fill}, 0.f, LoadingScreen::kFullBar),
      .progressText = panel.AddChild("ProgressText").Place(anchor::kBottom, {0, 90}, {900, 60}).Add<Label>(),
  });
}

}  // namespace kestrune
