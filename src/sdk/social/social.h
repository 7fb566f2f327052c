// The services that our platform has no content for: friends, tournaments, achievements, challenges and the feed. Their
// lists are empty, what names an entry is told that there is none, and their screens say so. Also the game's own
// metadata.
#pragma once

namespace kestrune::sdk {

// After InstallProfiles, whose service the friends belong to.
void InstallSocial();

}  // namespace kestrune::sdk
