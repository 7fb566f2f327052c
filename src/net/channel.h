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

// How much of the server's time the messages from one address's channels may take, together. A message counts what
// handling it took, and at least what reading it takes. Past the share each channel waits its turn to read its next,
// and what the peer sends meanwhile waits in the network: peers that ask without end, for whatever is dearest, cost
// the server no more than this from one address however many connections they open.
class ReadPace {
 public:
  using Duration = std::chrono::steady_clock::duration;

  // `share` of each second, and `burst` at once.
  ReadPace(double share, Duration burst) : share_(share), burst_(burst), left_(burst) {}

  // Counts a message that took `spent`: how long to wait before reading the next.
  Duration Take(std::chrono::steady_clock::time_point now, Duration spent) {
    const auto earned = std::chrono::duration_cast<Duration>((now - last_) * share_);
    last_ = now;
    left_ = std::min(burst_, left_ + earned) - std::max(spent, kLeastCost);
    left_ = std::max(left_, -std::chrono::duration_cast<Duration>(kLongestWait * share_));
    return left_ >= Duration::zero() ? Duration::zero()
                                     : std::chrono::duration_cast<Duration>(-left_ / share_);
  }

  // Well within the silence after which a device gives up, so that one on the same network as a flood still has
  // its pings read.
  static constexpr Duration kLongestWait = std::chrono::seconds(5);

 private:
  static constexpr Duration kLeastCost = std::chrono::microseconds(50);

  double share_;
  Duration burst_, left_;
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
  void Send(std::string text) { Send(nullptr, std::move(text)); }
  // One message: `head`, which may be null and may be sent on other channels too, and then `tail`.
  virtual void Send(std::shared_ptr<const std::string> head, std::string tail) = 0;
  // Sends what is queued and then ends. Nothing more is received.
  virtual void Close() = 0;
};

}  // namespace kestrune::net
