#include "scenes/menu_scene.h"

#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"

namespace kestrune {

void BuildMenuScene(Node& root) {
  AddCanvas(root, "Home").AddChild("Backdrop").Stretch().Add<Image>(Sprite(), Hex(0x2A1D5C));
}

}  // namespace kestrune
