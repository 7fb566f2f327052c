/*
 * Answers a request for a package file with an HTTP status, refusals included, and turns an SVG
 * sprite into PNG bytes by way of the art library.
 */
#include "desktop/package_files.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include "desktop/render/art_library.h"
#include "engine/sprite.h"

namespace kestrune {
namespace {

HttpResponse NotFound(std::string why) { return {.status = 404, .error = std::move(why)}; }

}  // namespace

HttpResponse ReadPackageFile(const std::filesystem::path& assets, const HttpRequest& request) {
  if (request.method != HttpRequest::Method::kGet) return {.status = 405, .error = "a package file can only be read"};
  const std::string_view url = request.url;
  if (assets.empty() || !url.starts_with(kPackageAddress)) return NotFound("not a file of this package");
  // Normalised before it is judged: "a/../b" becomes "b" and passes, while "a/../../b" becomes
  // "../b" and is refused below.
  const std::filesystem::path name = std::filesystem::path(url.substr(kPackageAddress.size())).lexically_normal();
  if (name.empty() || name.is_absolute() || *name.begin() == "..") return NotFound("outside the package");
  // Keeps the two checks below from throwing. A file_size that fails gives the largest number
  // there is, and so counts as over the limit.
  std::error_code error;
  const std::filesystem::path file = assets / name;
  if (!std::filesystem::is_regular_file(file, error) || std::filesystem::file_size(file, error) > kMostPackageFileBytes)
    return NotFound("no such file in the package: " + name.string());
  std::ifstream in(file, std::ios::binary);
  std::string body{std::istreambuf_iterator<char>(in), {}};
  if (!in.good() && !in.eof()) return NotFound("cannot read " + name.string());
  return {.status = 200, .body = std::move(body)};
}

std::string PaintSpritePng(ArtLibrary& art, const Sprite& sprite) {
  const auto* name = std::get_if<std::string>(&sprite.source());
  if (!name) return "";
  const Vec2 size = art.SizeOf(*name);
  // Fractions are cut off: artwork 100.7 units wide is painted 100 pixels wide, and artwork less
  // than one unit wide or high gives an empty string.
  const glm::ivec2 pixels(static_cast<int>(size.x), static_cast<int>(size.y));
  if (pixels.x < 1 || pixels.y < 1) return "";
  return art.Paint(*name, pixels).EncodePng();
}

}  // namespace kestrune
