// The screen that lists a player's open invitations, to rooms or to turn-based matches, for one to be accepted.
#pragma once

namespace kestrune::sdk {

void InstallInvitationInbox();

}  // namespace kestrune::sdk
