// The SVG artwork: each file is read when it is first wanted and can be painted at any size. A file that is missing or
// damaged is logged once and paints nothing.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "desktop/render/bitmap.h"

namespace kestrune {

class ArtLibrary {
 public:
  explicit ArtLibrary(std::filesystem::path folder);
  ~ArtLibrary();

  // In the SVG's own units.
  Vec2 SizeOf(const std::string& name);
  // Stretched to fill `pixels`.
  Bitmap Paint(const std::string& name, glm::ivec2 pixels);

 private:
  struct Art;
  const Art& Find(const std::string& name);

  std::filesystem::path folder_;
  std::map<std::string, std::unique_ptr<Art>> loaded_;
};

}  // namespace kestrune
