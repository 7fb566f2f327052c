// One WebSocket, at either end, carrying text messages in order. It ends when the other side goes silent, breaks the
// protocol, sends too large a message or lets too much pile up unread. Its events come from the event loop, never
// from inside a call, and `closed` is the last.
#pragma once

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <functional>
#include <memory>
#include <string>

#include "net/stream.h"

namespace kestrune::net {

class Channel {
 public:
  using Upgrade = beast::http::request<beast::http::string_body>;
  struct Events {
    std::function<void(const std::shared_ptr<Channel>&)> opened;
    std::function<void(std::string)> received;
    std::function<void(const std::string& reason)> closed;  // Also when it never opened.
  };

  // Each runs its half of the opening handshake. The channel keeps itself alive until it has closed.
  static void Accept(Stream stream, const Upgrade& request, Events events);
  static void Request(Stream stream, const std::string& host, Events events);

  virtual ~Channel() = default;
  virtual void Send(std::string text) = 0;
  // Sends what is queued and then ends. Nothing more is received.
  virtual void Close() = 0;
};

}  // namespace kestrune::net
