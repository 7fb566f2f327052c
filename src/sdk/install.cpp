#include "sdk/install.h"

#include "engine/device.h"
#include "sdk/client.h"
#include "sdk/link.h"
#include "sdk/records/records.h"
#include "sdk/runtime.h"
#include "sdk/social/social.h"

namespace kestrune::sdk {

void Install(Device& device, Settings settings) {
  const Device::Scope scope(device);
  TheLink().Begin(std::move(settings));
  InstallRuntime();
  InstallClient();
  InstallProfiles();
  InstallSavedGames();
  InstallLeaderboards();
  InstallWallet();
  InstallSocial();
}

}  // namespace kestrune::sdk
