#include "desktop/render/picture_file.h"

#include "support/device_test.h"
#include "support/temporary_folder.h"

namespace kestrune {
namespace {

using namespace std::string_literals;
using PictureFile = DeviceTest;

constexpr std::uint32_t kOpaqueRed = 0xFFFF0000;

std::string RedPng(glm::ivec2 size) {
  Bitmap bitmap(size);
  std::ranges::fill(bitmap.pixels, kOpaqueRed);
  const TemporaryFolder folder;
  bitmap.SavePng(folder / "red.png");
  return ReadFile(folder / "red.png");
}

TEST_F(PictureFile, KeepsItsShape) {
  const Bitmap fitted = PaintPictureFile(RedPng({32, 16}), {16, 16});
  EXPECT_EQ(fitted.at(8, 8), kOpaqueRed);
  EXPECT_EQ(fitted.at(8, 1), 0);
}

TEST_F(PictureFile, ComesOutClearWhenDamagedOrWhenItsSizeIsDisguised) {
  const std::string png = RedPng({16, 16});
  // A private chunk that reads as "1 by 1" where the size belongs. A decoder passes over it to the real size.
  const std::string decoy = "\0\0\0\x08prVt\0\0\0\1\0\0\0\1\0\0\0\0"s;
  for (const std::string& bytes : {""s, "<html>"s, png.substr(0, 40), png.substr(0, 8) + decoy + png.substr(8)})
    EXPECT_EQ(PaintPictureFile(bytes, {16, 16}).at(8, 8), 0) << bytes.size();
}

}  // namespace
}  // namespace kestrune
