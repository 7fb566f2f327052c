/*
 * Draws the default avatars with Cairo and filters uploaded PNG files. A drawing is built from the
 * back forwards, with colours and expression picked by remainders of the seed, and is then written
 * to memory as PNG. An upload passes cheap checks of its size and header first, then is copied
 * chunk by chunk without the unwanted ones, and is unpacked and decoded only at the end.
 */
#include "server/records/avatar_picture.h"

#include <cairo.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace kestrune {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// The coordinates below are written for this size and do not scale with it.
constexpr int kSide = 256;
constexpr double kPi = std::numbers::pi;
constexpr std::uint32_t kInk = 0x1A1040, kWhite = 0xFFFFFF;
// The 7 pawns, 5 backdrops, 3 wink steps and 2 mouth steps share no factor, so looks repeat after
// 7 * 5 * 3 * 2 = 210 seeds.
constexpr std::array<std::uint32_t, 7> kPawns = {0xFF5A52, 0x4CD964, 0xFFD23C, 0x45A8FF, 0xFF8FC8, 0xFF9A3C, 0x4FE3D0};
constexpr std::array<std::uint32_t, 5> kBackdrops = {0x6A4BD8, 0x1F6F9E, 0x9C3587, 0x1E7F6E, 0x3C4BB5};

void SetColour(cairo_t* pen, std::uint32_t rgb, double alpha = 1) {
  // Red is not masked, so the top byte of `rgb` must be zero.
  cairo_set_source_rgba(pen, (rgb >> 16) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

void Disc(cairo_t* pen, double x, double y, double radius, std::uint32_t rgb, double alpha = 1) {
  SetColour(pen, rgb, alpha);
  cairo_arc(pen, x, y, radius, 0, 2 * kPi);
  cairo_fill(pen);
}

void OutlinedDisc(cairo_t* pen, double x, double y, double radius, std::uint32_t rgb) {
  Disc(pen, x, y, radius + 7, kInk);
  Disc(pen, x, y, radius, rgb);
}

// Angles are in units of pi and run clockwise, as y points down. From 0.2 to 0.8 passes the bottom
// and smiles; from 1.1 to 1.9 passes the top and arches.
void Curve(cairo_t* pen, double x, double y, double radius, double from, double to) {
  SetColour(pen, kInk);
  cairo_arc(pen, x, y, radius, from * kPi, to * kPi);
  cairo_stroke(pen);
}

void DrawFace(cairo_t* pen, bool winks, bool laughs) {
  cairo_set_line_width(pen, 7);
  cairo_set_line_cap(pen, CAIRO_LINE_CAP_ROUND);
  for (const double side : {-1, 1}) {
    // The eyes stand at 101 and 155, and only the right one can wink.
    const double x = 128 + side * 27;
    Disc(pen, 128 + side * 46, 132, 11, kWhite, 0.35);
    if (winks && side > 0) {
      Curve(pen, x, 114, 12, 1.1, 1.9);
    } else {
      Disc(pen, x, 108, 12, kInk);
      Disc(pen, x - 4, 104, 4.5, kWhite);
    }
  }
  if (laughs) {
    SetColour(pen, kInk);
    // Filling joins the ends of this half circle with a straight line, which makes an open mouth.
    cairo_arc(pen, 128, 134, 21, 0, kPi);
    cairo_fill(pen);
  } else {
    Curve(pen, 128, 126, 24, 0.2, 0.8);
  }
}

std::uint32_t NumberAt(std::string_view file, std::size_t at) {
  std::uint32_t value = 0;
  // The highest byte comes first: 0, 0, 1, 0 gives 256. The bytes must be unsigned, or those from
  // 128 up would turn negative.
  for (const unsigned char byte : file.substr(at, 4)) value = value << 8 | byte;
  return value;
}

// Read from the header, so that a small file cannot make us unpack a huge picture.
bool HasAcceptableSize(std::string_view file) {
  // The length is given because the text contains zero bytes. It covers the signature and the
  // length and type of the first chunk; width and height follow.
  constexpr std::string_view kOpening("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
  if (!file.starts_with(kOpening) || file.size() < kOpening.size() + 8) return false;
  return std::max(NumberAt(file, kOpening.size()), NumberAt(file, kOpening.size() + 4)) <= kMaxAvatarSide;
}

// A decoder unpacks all the pixel data there is, however little of it the picture needs.
bool UnpacksWithinLimit(const std::string& pixels) {
  // The largest pixel is four channels of 16 bits. Each row has one filter byte, but interlacing
  // makes up to 15 short rows out of 8, so two are allowed. The limit is 1024 * (1024 * 8 + 2) =
  // 8,390,656 bytes.
  constexpr uLongf kMostPixelBytes = 8, kMostFilterBytesPerRow = 2;
  uLongf size = kMaxAvatarSide * (kMaxAvatarSide * kMostPixelBytes + kMostFilterBytesPerRow);
  std::vector<Bytef> unpacked(size);
  // Z_OK needs a complete stream that fits, so missing, cut off or oversized pixel data is
  // refused.
  return uncompress(unpacked.data(), &size, reinterpret_cast<const Bytef*>(pixels.data()), pixels.size()) == Z_OK;
}

bool Decodes(std::string_view file) {
  const auto take = [](void* from, unsigned char* bytes, unsigned length) {
    std::string_view& rest = *static_cast<std::string_view*>(from);
    if (rest.size() < length) return CAIRO_STATUS_READ_ERROR;
    std::copy_n(rest.begin(), length, bytes);
    rest.remove_prefix(length);
    return CAIRO_STATUS_SUCCESS;
  };
  // `file` is this function's own view, so reading it to the end leaves the caller's unchanged.
  const Surface surface(cairo_image_surface_create_from_png_stream(take, &file), cairo_surface_destroy);
  return cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::string DrawDefaultAvatar(std::uint64_t seed) {
  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSide, kSide), cairo_surface_destroy);
  const Pen pen(cairo_create(surface.get()), cairo_destroy);
  const std::uint32_t colour = kPawns[seed % kPawns.size()];
  SetColour(pen.get(), kBackdrops[seed % kBackdrops.size()]);
  cairo_paint(pen.get());
  Disc(pen.get(), 128, 128, 112, kWhite, 0.16);
  // The body's centre lies below the picture, so only its top shows. The head comes after it, to
  // cover the neck.
  OutlinedDisc(pen.get(), 128, 262, 86, colour);
  OutlinedDisc(pen.get(), 128, 112, 70, colour);
  Disc(pen.get(), 100, 70, 12, kWhite, 0.55);
  DrawFace(pen.get(), seed % 3 == 0, seed % 2 == 0);

  std::string file;
  const auto append = [](void* to, const unsigned char* bytes, unsigned length) {
    static_cast<std::string*>(to)->append(bytes, bytes + length);
    return CAIRO_STATUS_SUCCESS;
  };
  if (cairo_surface_write_to_png_stream(surface.get(), append, &file) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot draw an avatar");
  }
  return file;
}

std::optional<std::string> AcceptAvatar(std::string_view file) {
  // After the signature come chunks: a length, a type, that much data, and a checksum.
  constexpr std::size_t kSignatureBytes = 8, kFieldBytes = 4, kFrameBytes = 3 * kFieldBytes;
  if (file.size() > kMaxAvatarBytes || !HasAcceptableSize(file)) return std::nullopt;

  std::string kept(file.substr(0, kSignatureBytes)), pixels;
  for (file.remove_prefix(kSignatureBytes); file.size() >= kFrameBytes;) {
    const std::size_t length = NumberAt(file, 0);
    // A chunk with 13 bytes of data takes 25 in all. A length beyond the end is cut to what
    // remains, so the loop still ends.
    const std::string_view chunk = file.substr(0, kFrameBytes + length), type = chunk.substr(kFieldBytes, kFieldBytes);
    // One compressed stream may be split over several of these chunks, so they are joined before
    // unpacking.
    if (type == "IDAT") pixels += chunk.substr(2 * kFieldBytes, length);
    // Kept chunks are copied whole, so their checksums still hold.
    if (type != "zTXt" && type != "iTXt" && type != "iCCP") kept += chunk;
    file.remove_prefix(chunk.size());
  }
  // The limit is tested first, as decoding would unpack everything. The decoder then gets the very
  // bytes that are returned.
  return UnpacksWithinLimit(pixels) && Decodes(kept) ? std::optional(kept) : std::nullopt;
}

}  // namespace kestrune
