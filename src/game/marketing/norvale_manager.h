// Records one event with one segment, a key and its value, with the event recorder of an advertising partner. The
// recorder starts on first use; if it cannot, every use fails the same way.
#pragma once

#include <string>

#include "engine/bridge/value.h"

namespace kestrune {

class NorvaleManager {
 public:
  // Throws bridge::Error when the recorder is not there or will not start.
  static void recordEvent(const std::string& eventname, const std::string& segmntkey, const std::string& segmentval);

  static bridge::Value GetActivity();

 private:
  // The recorder, started on first use.
  static bridge::Value& Plugin();
};

}  // namespace kestrune
