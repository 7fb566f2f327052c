// Pictures that come as PNG or JPEG files, which may be damaged or hostile.
#pragma once

#include <string_view>

#include "desktop/render/bitmap.h"

namespace kestrune {

// Fitted into `pixels`, keeping its shape. One that is damaged or too large is logged and comes out clear.
Bitmap PaintPictureFile(std::string_view bytes, glm::ivec2 pixels);

}  // namespace kestrune
