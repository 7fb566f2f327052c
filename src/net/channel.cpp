#include "net/channel.h"

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>

#include "net/limits.h"
#include "wire/limits.h"

namespace kestrune::net {
namespace {

namespace websocket = beast::websocket;

using Clock = std::chrono::steady_clock;

class BeastChannel final : public Channel, public std::enable_shared_from_this<BeastChannel> {
 public:
  BeastChannel(Stream stream, Events events, SendBudget* budget, ReadPace* pace)
      : socket_(std::move(stream)), events_(std::move(events)), budget_(budget), pace_(pace) {
    tcp().expires_never();  // The WebSocket keeps its own time for reading, and this channel for writing.
    socket_.set_option(websocket::stream_base::timeout{kStepTimeout, kSilenceTimeout, /*keep_alive_pings=*/true});
    socket_.read_message_max(wire::kMostMessageBytes);
    socket_.auto_fragment(false);
    if (budget_) budget_->Join();
  }
  ~BeastChannel() override {
    Unqueue(queued_bytes_);
    if (budget_) budget_->Leave();
  }
  BeastChannel(const BeastChannel&) = delete;
  BeastChannel& operator=(const BeastChannel&) = delete;

  void Accept(const Upgrade& request) {
    // A server gives a connection several messages at once, at the end of each turn of its loop: an answer and the
    // events that it caused. Written together, they take one packet rather than one each.
    gathers_writes_ = true;
    socket_.async_accept(request, Then(&BeastChannel::OnHandshake));
  }
  void Request(const std::string& host) { socket_.async_handshake(host, "/", Then(&BeastChannel::OnHandshake)); }

  void Send(std::shared_ptr<const std::string> head, std::string tail) override {
    if (closing_) return;
    Message message{std::move(head), std::move(tail)};
    queued_bytes_ += message.size();
    if (budget_) budget_->Take(message.size());
    // One message always goes, however large: a player's own record may be.
    const bool over_share = budget_ && !queue_.empty() && budget_->Overdrawn(queued_bytes_);
    queue_.push_back(std::move(message));
    if (queued_bytes_ > kLargestSendQueue || over_share) return Drop();
    if (queue_.size() > 1) return;
    if (!gathers_writes_) return Write();
    asio::post(socket_.get_executor(), [channel = shared_from_this()] { channel->Write(); });
  }

  void Close() override {
    if (std::exchange(closing_, true)) return;
    // A peer that talks but never reads would otherwise hold on to the connection and its queue for ever.
    closing_limit_.expires_after(kStepTimeout);
    closing_limit_.async_wait([channel = weak_from_this()](Error) {
      if (const auto lingering = channel.lock()) lingering->Drop();
    });
    if (queue_.empty()) SayGoodbye();
  }

 private:
  // What Send was given. Only its own part is the channel's; the head may be shared with other channels.
  struct Message {
    std::shared_ptr<const std::string> head;
    std::string tail;

    std::size_t size() const { return (head ? head->size() : 0) + tail.size(); }
    std::array<asio::const_buffer, 2> buffers() const {
      return {head ? asio::buffer(*head) : asio::const_buffer(), asio::buffer(tail)};
    }
  };

  using Step = void (BeastChannel::*)(Error);
  // The one completion handler, so that Beast's operations are compiled once.
  struct Completion {
    std::shared_ptr<BeastChannel> channel;
    Step step;
    void operator()(Error error, std::size_t = 0) const { (*channel.*step)(error); }
  };
  Completion Then(Step step) { return {shared_from_this(), step}; }

  beast::tcp_stream& tcp() { return beast::get_lowest_layer(socket_); }

  void OnHandshake(Error error) {
    if (error) return events_.closed(error.message());
    events_.opened(shared_from_this());
    Read();
  }

  // A read is under way for as long as the channel is open, so this is where every kind of ending shows.
  void Read() { socket_.async_read(incoming_, Then(&BeastChannel::OnRead)); }
  void OnRead(Error error) {
    if (error || !socket_.got_text()) {
      Drop();
      return events_.closed(error ? error.message() : "a message was not text");
    }
    std::string text = beast::buffers_to_string(incoming_.data());
    incoming_ = {};  // One large message must not cost its size for the life of the connection.
    const Clock::time_point began = Clock::now();
    if (!closing_) events_.received(std::move(text));
    const Clock::time_point ended = Clock::now();
    const auto wait = pace_ ? pace_->Take(ended, ended - began) : Clock::duration::zero();
    if (wait == Clock::duration::zero()) return Read();
    read_pause_.expires_after(wait);
    read_pause_.async_wait([channel = weak_from_this()](Error error) {
      if (const auto open = channel.lock(); open && !error) open->Read();
    });
  }

  void Write() {
    write_began_ = Clock::now();
    if (!watching_writes_) WatchWrites(write_began_ + kSendTimeout);
    socket_.next_layer().HoldForMore(queue_.size() > 1);
    socket_.async_write(queue_.front().buffers(), Then(&BeastChannel::OnWrite));
  }
  void OnWrite(Error error) {
    if (error || dropped_) return Drop();
    Unqueue(queue_.front().size());
    queue_.pop_front();
    if (!queue_.empty()) return Write();
    if (closing_) SayGoodbye();
  }

  // One timer for all the writes, which wakes once per timeout at most however many messages go.
  void WatchWrites(Clock::time_point until) {
    watching_writes_ = true;
    write_limit_.expires_at(until);
    write_limit_.async_wait([channel = weak_from_this()](Error error) {
      const auto open = channel.lock();
      if (!open || error) return;
      open->watching_writes_ = false;
      if (open->queue_.empty() || open->dropped_) return;
      const Clock::time_point due = open->write_began_ + kSendTimeout;
      if (Clock::now() >= due) return open->Drop();
      open->WatchWrites(due);
    });
  }

  void Unqueue(std::size_t bytes) {
    queued_bytes_ -= bytes;
    if (budget_) budget_->Give(bytes);
  }

  void SayGoodbye() { socket_.async_close(websocket::close_code::normal, Then(&BeastChannel::OnGoodbye)); }
  void OnGoodbye(Error) { Drop(); }

  // What is queued is freed when the operations under way have ended, soon after.
  void Drop() {
    closing_ = dropped_ = true;
    tcp().close();
  }

  websocket::stream<Stream, /*deflateSupported=*/false> socket_;
  asio::steady_timer closing_limit_{socket_.get_executor()}, write_limit_{socket_.get_executor()},
      read_pause_{socket_.get_executor()};
  Events events_;
  SendBudget* budget_;
  ReadPace* pace_;
  beast::flat_buffer incoming_;
  std::deque<Message> queue_;  // The first is being written.
  std::size_t queued_bytes_ = 0;
  Clock::time_point write_began_;
  bool closing_ = false, dropped_ = false, watching_writes_ = false, gathers_writes_ = false;
};

}  // namespace

void Channel::Accept(Stream stream, const Upgrade& request, Events events, SendBudget* budget, ReadPace* pace) {
  std::make_shared<BeastChannel>(std::move(stream), std::move(events), budget, pace)->Accept(request);
}

void Channel::Request(Stream stream, const std::string& host, Events events) {
  std::make_shared<BeastChannel>(std::move(stream), std::move(events), nullptr, nullptr)->Request(host);
}

}  // namespace kestrune::net
