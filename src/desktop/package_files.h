// The files that ship with the game in its assets folder, as the answers to a GET of their package addresses.
#pragma once

#include <filesystem>

#include "engine/http.h"

namespace kestrune {

inline constexpr std::size_t kMostPackageFileBytes = 1 << 20;

// The file that a package address names inside `assets`. Only a plain relative name under that folder is read: an
// absolute one, one that climbs out with "..", a missing file and one over the size limit answer 404.
HttpResponse ReadPackageFile(const std::filesystem::path& assets, const HttpRequest& request);

// Of a sprite of our SVG artwork, in `art`; other kinds of sprite give nothing.
class ArtLibrary;
class Sprite;
std::string PaintSpritePng(ArtLibrary& art, const Sprite& sprite);

}  // namespace kestrune
