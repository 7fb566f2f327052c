// Port: connections that carry whole text messages, in order, to the game's server and back.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace kestrune {

// Nothing here waits. Dropping a socket closes it.
class Socket {
 public:
  enum class State { kConnecting, kOpen, kClosed };

  virtual ~Socket() = default;
  virtual State state() const = 0;
  // Dropped unless the socket is open.
  virtual void Send(std::string message) = 0;
  // The next message that has arrived. Those that came before the socket closed can still be taken.
  virtual std::optional<std::string> Receive() = 0;
};

class SocketFactory {
 public:
  virtual ~SocketFactory() = default;
  // `url` is ws or wss. A socket that cannot be opened turns kClosed.
  virtual std::unique_ptr<Socket> Connect(const std::string& url) = 0;
};

}  // namespace kestrune
