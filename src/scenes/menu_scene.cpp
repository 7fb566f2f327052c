#include "scenes/menu_scene.h"

#include "engine/widgets/canvas.h"
#include "game/menu/menu_manager.h"
#include "scenes/menu/menu_screens.h"
#include "ui/kit.h"

namespace kestrune {

// Later canvases lie over earlier ones: the gates over the dialogs, the quit panel over the gates, so that Back can
// always leave, and the toast over everything, even the loading overlay.
void BuildMenuScene(Node& root) {
  MenuManager::View view;
  menu::AddHomeScreen(AddCanvas(root, "HomeCanvas", theme::kScreenLayer), view);
  Node& panels = AddCanvas(root, "Panels", theme::kScreenLayer + 1);
  menu::AddSetUpPanel(panels, view);
  menu::AddDialogs(AddCanvas(root, "Dialogs", theme::kDialogLayer), view);
  menu::AddGates(AddCanvas(root, "Gates", theme::kDialogLayer + 2), view);
  menu::AddQuitPanel(AddCanvas(root, "Quit", theme::kDialogLayer + 4), view);
  menu::AddLoadingOverlay(AddCanvas(root, "Loading", theme::kLoadingLayer - 1), view);
  menu::AddToast(AddCanvas(root, "Toast", theme::kLoadingLayer + 1), view);
  root.AddChild("MenuManager").Add<MenuManager>(std::move(view));
}

}  // namespace kestrune
