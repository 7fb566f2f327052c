/*
 * Adds the lasting managers, then lays the sky, the logo and the progress bar with its text on one
 * canvas, and last hands the panel, the bar and the text to the LoadingScreen.
 */
#include "scenes/loading_scene.h"

#include "engine/widgets/canvas.h"
#include "game/menu/loading_screen.h"
#include "scenes/lasting_managers.h"
#include "scenes/title_art.h"
#include "ui/kit.h"

namespace kestrune {

void BuildLoadingScene(Node& root) {
  AddLastingManagers(root);

  Node& screen = root.AddChild("LoadingScreen");
  Node& panel = AddCanvas(screen, "LoadingPanel", theme::kLoadingLayer);
  AddSky(panel);
  AddLogo(panel, 1180).SetPosition(0, 130);

  // It has no size and only carries the bar and the text, so moving it moves both.
  Node& progress = panel.AddChild("Progress").Place(anchor::kBottom, {0, 132}, Vec2(0));
  Label& status = kit::Text(progress, "ProgressText", "", {900, 60}, theme::Body(46, theme::kIndigo));
  status.node().SetPosition(0, -70);
  screen.Add<LoadingScreen>(LoadingScreen::View{
      .loadingPanel = panel,
      .progressBar = kit::Bar(progress, "ProgressBar", 900, LoadingScreen::kFullBar),
      .progressText = status,
  });
}

}  // namespace kestrune
