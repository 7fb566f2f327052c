#include "sdk/install.h"

#include "engine/device.h"
#include "sdk/client.h"
#include "sdk/link.h"
#include "sdk/runtime.h"
#include "sdk/social/social.h"

namespace kestrune::sdk {

void Install(Device& device, Settings settings) {
  const Device::Scope scope(device);
  TheLink().Begin(std::move(settings));
  InstallRuntime();
  InstallClient();
  InstallSocial();
}

}  // namespace kestrune::sdk
