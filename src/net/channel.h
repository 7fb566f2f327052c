// One WebSocket, at either end, carrying text messages in order. It ends when the other side goes silent, breaks the
// protocol, sends too large a message, takes too long to read one, or lets too much pile up unread. Its events come
// from the event loop, never from inside a call, and `closed` is the last.
#pragma once

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "net/limits.h"
#include "net/stream.h"

namespace kestrune::net {

// What the unsent messages of many channels may take together, on one event loop. While they take more, a channel
// that has more than its fair share unsent is dropped when it is given another message: one peer that does not read
// must not take the memory that the others need.
class SendBudget {
 public:
  explicit SendBudget(std::size_t bytes) : bytes_(bytes) {}

  // Whether a channel that holds `queued` unsent, a message that it has just been given included, is to be dropped.
  bool Overdrawn(std::size_t queued) const {
    return used_ > bytes_ && queued > std::max(bytes_ / std::max<std::size_t>(channels_, 1), kLeastSendShare);
  }
  std::size_t used() const { return used_; }

  // For the channels.
  void Join() { ++channels_; }
  void Leave() { --channels_; }
  void Take(std::size_t bytes) { used_ += bytes; }
  void Give(std::size_t bytes) { used_ -= bytes; }

 private:
  std::size_t bytes_, used_ = 0, channels_ = 0;
};

class Channel {
 public:
  using Upgrade = beast::http::request<beast::http::string_body>;
  struct Events {
    std::function<void(const std::shared_ptr<Channel>&)> opened;
    std::function<void(std::string)> received;
    std::function<void(const std::string& reason)> closed;  // Also when it never opened.
  };

  // Each runs its half of the opening handshake. The channel keeps itself alive until it has closed. The budget, if
  // there is one, must outlive it.
  static void Accept(Stream stream, const Upgrade& request, Events events, SendBudget* budget = nullptr);
  static void Request(Stream stream, const std::string& host, Events events);

  virtual ~Channel() = default;
  virtual void Send(std::string text) = 0;
  // Sends what is queued and then ends. Nothing more is received.
  virtual void Close() = 0;
};

}  // namespace kestrune::net
