// One WebSocket, at either end, carrying text messages in order. It ends when the other side goes silent, breaks the
// protocol, sends too large a message, takes too long to read one, or lets too much pile up unread. Its events come
// from the event loop, never from inside a call, and `closed` is the last.
#pragma once

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <algorithm>
#include <chrono>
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

// How many messages the channels from one address may deliver a second, together. Past it each waits its turn to
// read its next, and what the peer sends meanwhile waits in the network: a peer that asks without end costs the
// server no more than this, however many connections it opens.
class ReadPace {
 public:
  ReadPace(double per_second, double burst) : per_second_(per_second), burst_(burst), tokens_(burst) {}

  // Takes the next message's turn: how long to wait before reading it.
  std::chrono::nanoseconds Take(std::chrono::steady_clock::time_point now) {
    const double seconds = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    tokens_ = std::min(burst_, tokens_ + seconds * per_second_) - 1;
    return tokens_ >= 0 ? std::chrono::nanoseconds(0)
                        : std::chrono::duration_cast<std::chrono::nanoseconds>(
                              std::chrono::duration<double>(-tokens_ / per_second_));
  }

 private:
  double per_second_, burst_, tokens_;
  std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

class Channel {
 public:
  using Upgrade = beast::http::request<beast::http::string_body>;
  struct Events {
    std::function<void(const std::shared_ptr<Channel>&)> opened;
    std::function<void(std::string)> received;
    std::function<void(const std::string& reason)> closed;  // Also when it never opened.
  };

  // Each runs its half of the opening handshake. The channel keeps itself alive until it has closed. The budget and
  // the pace, where there are any, must outlive it; `events` may hold them.
  static void Accept(Stream stream, const Upgrade& request, Events events, SendBudget* budget = nullptr,
                     ReadPace* pace = nullptr);
  static void Request(Stream stream, const std::string& host, Events events);

  virtual ~Channel() = default;
  virtual void Send(std::string text) = 0;
  // Sends what is queued and then ends. Nothing more is received.
  virtual void Close() = 0;
};

}  // namespace kestrune::net
