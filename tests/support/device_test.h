// The fixture for tests of code that runs on a device: one headless device, current for the whole test, with an empty
// scene. The test fails if an error was logged that it did not take with TakeErrors.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/device.h"
#include "engine/headless/headless_ports.h"

namespace kestrune {

class DeviceTest : public testing::Test {
 protected:
  static constexpr Seconds kFrame = 1.f / 60;

  ~DeviceTest() override { EXPECT_THAT(TakeErrors(), testing::IsEmpty()); }

  void RunFrames(int count = 1) {
    while (count-- > 0) device.Tick(kFrame);
  }
  void RunFor(Seconds duration) { RunFrames(static_cast<int>(std::lround(duration / kFrame))); }

  Node& NewNode(std::string name = "Node") { return Scenes().root().AddChild(std::move(name)); }
  std::vector<std::string> TakeErrors() { return ports.log.TakeErrors(); }

  HeadlessPorts ports;
  Device device{ports.ports(), 1};

 private:
  Device::Scope scope_{device};
};

}  // namespace kestrune
