// The fixture for tests of widgets: a device with a canvas, and a mouse.
#pragma once

#include "engine/widgets/canvas.h"
#include "support/device_test.h"

namespace kestrune {

class InterfaceTest : public DeviceTest {
 protected:
  static constexpr Vec2 kMiddle = Screen::kLayout / 2.f;

  InterfaceTest() { RunFrames(); }

  void Send(InputEvent event) {
    device.input().Push(std::move(event));
    RunFrames();
  }
  void Click(Vec2 point = kMiddle) {
    Send(input::PointerPressed{point});
    Send(input::PointerReleased{point});
  }

  Node& canvas = AddCanvas(Scenes().root(), "Canvas");
};

}  // namespace kestrune
