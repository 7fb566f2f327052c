// The server inside the game: on a thread of its own and a free loopback port, taking guests, while this lives.
#pragma once

#include <thread>

#include "net/server_host.h"
#include "net/server_url.h"

namespace kestrune::net {

class EmbeddedServer {
 public:
  // `log` is written to from the server's thread.
  EmbeddedServer(const std::filesystem::path& database, LogSink& log, std::string wallet_key)
      : host_({.database = database, .settings = {.coin_wallet = std::move(wallet_key), .guests = true}}, log) {}
  ~EmbeddedServer() { host_.listener().Stop(); }

  ServerUrl url() { return host_.listener().url(); }

 private:
  ServerHost host_;
  std::jthread thread_{[this] { host_.Run(); }};
};

}  // namespace kestrune::net
