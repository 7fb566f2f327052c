/*
 * Sets up one device: it is made the current one, the link is begun with the settings, and then
 * each service is installed in turn.
 */
#include "sdk/install.h"

#include "engine/device.h"
#include "sdk/client.h"
#include "sdk/link.h"
#include "sdk/marketing/marketing.h"
#include "sdk/records/records.h"
#include "sdk/rooms/invitation_inbox.h"
#include "sdk/rooms/invitations.h"
#include "sdk/rooms/opponent_picker.h"
#include "sdk/rooms/real_time_multiplayer.h"
#include "sdk/runtime.h"
#include "sdk/social/social.h"
#include "sdk/turns/turn_based_multiplayer.h"

namespace kestrune::sdk {

void Install(Device& device, Settings settings) {
  // TheLink() is looked up per device and Begin subscribes to the current one, so the scope must
  // be open before either.
  const Device::Scope scope(device);
  TheLink().Begin(std::move(settings));
  InstallRuntime();
  InstallClient();
  InstallProfiles();
  InstallSavedGames();
  InstallLeaderboards();
  InstallWallet();
  InstallSocial();
  RealTimeMultiplayer::Install();
  InstallInvitations();
  InstallInvitationInbox();
  InstallOpponentPicker();
  InstallTurnBasedMultiplayer();
  InstallMarketing();
}

}  // namespace kestrune::sdk
