// What the game ships beside its program, as the game asks for it: a file of the assets folder as the answer to a GET of
// its package address, and a sprite of the SVG artwork painted into a PNG file.
#pragma once

#include <filesystem>
#include <string>

#include "engine/http.h"

namespace kestrune {

class ArtLibrary;
class Sprite;

inline constexpr std::size_t kMostPackageFileBytes = 1 << 20;

// The file that a package address names inside `assets`. Only a plain relative name under that folder is read: an
// absolute one, one that climbs out with "..", a missing file and one over the size limit answer 404.
HttpResponse ReadPackageFile(const std::filesystem::path& assets, const HttpRequest& request);

// At the artwork's own size. Any other kind of sprite, or artwork that cannot be read, gives nothing.
std::string PaintSpritePng(ArtLibrary& art, const Sprite& sprite);

}  // namespace kestrune
