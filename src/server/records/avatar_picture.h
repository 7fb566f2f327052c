// The PNG files that players are known by: the one that each account starts with, and the check on those they upload.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrune {

inline constexpr std::size_t kMaxAvatarBytes = 512 << 10;
inline constexpr std::uint32_t kMaxAvatarSide = 1024;

// A smiling pawn whose colours and face depend only on `seed`, and repeat after this many.
inline constexpr int kDefaultAvatars = 210;
std::string DrawDefaultAvatar(std::uint64_t seed);

// What to keep of an upload: the picture without its compressed texts and colour profile, which can unpack to any
// size. Nothing unless it is a whole PNG picture within the limits above.
std::optional<std::string> AcceptAvatar(std::string_view file);

}  // namespace kestrune
