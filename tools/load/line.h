// One player's WebSocket to the server, opened from a loopback address of its own, as the game's would be from its
// own machine. Its events come from the event loop that it was opened on, never from inside a call, and `closed` is
// the last of them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace boost::asio {
class io_context;
}  // namespace boost::asio

namespace kestrune::load {

class Line {
 public:
  struct Events {
    std::function<void()> opened;
    std::function<void(std::string)> received;
    std::function<void(const std::string& reason)> closed;  // Also when it never opened.
  };

  // `source` is the address, in 127.0.0.0/8, that the connection comes from; the server is at 127.0.0.1:`port`.
  static std::shared_ptr<Line> Dial(boost::asio::io_context& io, const std::string& source, std::uint16_t port,
                                    Events events);

  virtual ~Line() = default;
  // Ignored before the line has opened and after it has closed.
  virtual void Send(std::string text) = 0;
  virtual void Close() = 0;
};

// What a match costs on the server, as its data endpoint tells the game. Throws when it cannot be read.
std::int64_t FetchEntryFee(std::uint16_t port);

}  // namespace kestrune::load
