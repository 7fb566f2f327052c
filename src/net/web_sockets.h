// The device's sockets over the real network. They have no thread: one moves on when it is asked for its state or for
// a message. A wss server must show a certificate for its name from an authority that this system trusts, or that
// the file named by $SSL_CERT_FILE holds. Why a connection ended goes to the log.
#pragma once

#include <memory>

#include "engine/log.h"
#include "engine/socket.h"

namespace kestrune::net {

class WebSockets final : public SocketFactory {
 public:
  explicit WebSockets(LogSink& log);
  ~WebSockets() override;

  std::unique_ptr<Socket> Connect(const std::string& url) override;

 private:
  struct Loop;

  LogSink& log_;
  std::unique_ptr<Loop> loop_;
};

}  // namespace kestrune::net
