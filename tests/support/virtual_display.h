// An X server with no monitor, whose pixels can be read.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "support/process.h"

namespace kestrune {

class VirtualDisplay {
 public:
  static constexpr int kWidth = 1280, kHeight = 720;

  VirtualDisplay() {
    if (!Eventually([this] { return server_.output().ends_with('\n'); }))
      throw std::runtime_error("Xvfb did not start");
  }

  // As DISPLAY names it.
  std::string Name() const { return ':' + std::to_string(std::stoi(server_.output())); }
  // What puts a command on this display.
  std::string Setting() const { return "DISPLAY=" + Name() + ' '; }

  // Red, green and blue, the top row first.
  std::vector<std::array<int, 3>> Pixels() const {
    const std::string dump = ReadFile(folder_ / "Xvfb_screen0");
    std::vector<std::array<int, 3>> pixels;
    for (std::size_t at = dump.size() - std::size_t{kWidth} * kHeight * 4; at < dump.size(); at += 4) {
      pixels.push_back({dump[at + 2] & 0xFF, dump[at + 1] & 0xFF, dump[at] & 0xFF});
    }
    return pixels;
  }

 private:
  TemporaryFolder folder_;
  Process server_{"sh -c 'exec Xvfb -displayfd 1 -nolisten tcp -noreset -screen 0 1280x720x24 -fbdir " +
                  folder_.path().string() + " 2>/dev/null'"};
};

}  // namespace kestrune
