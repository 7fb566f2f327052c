// What the three avatar loaders share. A picture comes from outside, so it is fetched only from an http or https
// address, it may be no larger than kMostAvatarBytes, and it must be a PNG or a JPEG file; anything else is an error,
// and the loader shows its default picture instead.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/http.h"
#include "engine/sprite.h"

namespace kestrune {

inline constexpr std::size_t kMostAvatarBytes = std::size_t{1} << 20;

class AvatarDownload {
 public:
  struct Outcome {
    std::optional<Sprite> picture;
    std::string error;  // Why there is none.
  };

  // Starts at once; a bad address fails at once, without asking the network.
  explicit AvatarDownload(const std::string& url);

  auto Answered() const {
    return Until([this] { return done(); });
  }
  bool done() const { return !call_ || call_->done(); }
  // Once done.
  Outcome outcome() const;

 private:
  std::optional<HttpCall> call_;
};

}  // namespace kestrune
