// Our stand-ins for the services that an advertiser's game reports to: advertisements, two analytics services,
// install attribution, push notifications, an event recorder, the store's install referrer and the platform's deep
// links. None of them reaches the network. The advertisements are pictures of the game itself; what the others are
// told goes to the report file; the referrer and an opening link come from the launch (sdk::Settings).
#pragma once

namespace kestrune::sdk {

// After InstallRuntime. It reads the link's settings.
void InstallMarketing();

void InstallAds();
void InstallReporting();
void InstallLinks();

}  // namespace kestrune::sdk
