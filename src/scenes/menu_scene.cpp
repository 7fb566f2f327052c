#include "scenes/menu_scene.h"

#include "engine/widgets/canvas.h"
#include "scenes/title_art.h"

namespace kestrune {

void BuildMenuScene(Node& root) {
  Node& home = AddCanvas(root, "Home");
  AddSky(home);
  AddLogo(home, 1180).SetPosition(0, 130);
}

}  // namespace kestrune
