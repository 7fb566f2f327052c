// The clock of the daily features, in Unix seconds: the server's time once the server has told it, else the device's
// (ServerCustomData::ServerNow). Every stamp the daily features write and every span they measure is on this one clock,
// so that a cloud load or a device clock that runs slow moves nothing.
#pragma once

#include <cstdint>

namespace kestrune {

std::int64_t DailyNow();
// Whether DailyNow is the server's time yet.
bool ServerTimeKnown();

}  // namespace kestrune
