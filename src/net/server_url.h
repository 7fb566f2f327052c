// Where a server is: ws://HOST[:PORT], or the same with wss.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrune::net {

struct ServerUrl {
  // Throws std::invalid_argument, with a message for the player.
  static ServerUrl Parse(std::string_view text);

  // HOST:PORT.
  std::string Authority() const;
  // One spelling for all those that mean the same server.
  std::string ToString() const;
  // The same, fit to be part of a file's name.
  std::string ToFileName() const;

  bool secure = false;
  std::string host;  // In lower case. An IPv6 address is without its brackets.
  std::uint16_t port = 0;
};

}  // namespace kestrune::net
