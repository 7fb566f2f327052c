// What anyone may know of a player.
#pragma once

#include "server/service.h"

namespace kestrune::server {

// "id", "name", "handle" and "avatar", which is a path on this server.
Json PlayerCard(Hub& hub, UserId user);

}  // namespace kestrune::server
