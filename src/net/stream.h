// A TCP connection, with or without TLS, as the one stream type that Beast is given. Choosing at run time spares the
// build a second copy of all the HTTP and WebSocket code. Beast is slow to compile: only net/*.cpp include this.
#pragma once

// clang-format off
#include <utility>  // Asio uses std::exchange without including it.
// clang-format on

#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/beast/core/bind_handler.hpp>
#include <boost/beast/core/buffers_cat.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/beast/websocket/teardown.hpp>
#include <memory>
#include <string>

namespace kestrune::net {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Tcp = asio::ip::tcp;
using Error = beast::error_code;

class Stream {
 public:
  using Tls = beast::ssl_stream<beast::tcp_stream&>;
  using executor_type = beast::tcp_stream::executor_type;

  // Plain when `tls` is null.
  Stream(Tcp::socket socket, asio::ssl::context* tls)
      : tcp_(std::make_unique<beast::tcp_stream>(std::move(socket))),
        tls_(tls ? std::make_unique<Tls>(*tcp_, *tls) : nullptr) {}

  Tls* tls() { return tls_.get(); }

  // Says that what is written next is followed at once by more. It is then held back, here or, when it is large, by
  // the system, and sent with the rest in one call and one packet: the first write after this is turned off sends
  // everything held. Over TLS it does nothing.
  void HoldForMore(bool more) { more_ = more; }

  // The rest is what Beast asks of a stream, under its names.
  executor_type get_executor() { return tcp_->get_executor(); }
  beast::tcp_stream& next_layer() { return *tcp_; }

  template <class Buffers, class Handler>
  void async_read_some(const Buffers& buffers, Handler&& handler) {
    if (tls_) return tls_->async_read_some(buffers, std::forward<Handler>(handler));
    tcp_->async_read_some(buffers, std::forward<Handler>(handler));
  }
  template <class Buffers, class Handler>
  void async_write_some(const Buffers& buffers, Handler&& handler) {
    if (tls_) return tls_->async_write_some(buffers, std::forward<Handler>(handler));
    const std::size_t size = asio::buffer_size(buffers);
    if (more_ && held_.size() + size <= kMostHeld) {
      const std::size_t start = held_.size();
      held_.resize(start + size);
      asio::buffer_copy(asio::buffer(held_.data() + start, size), buffers);
      return asio::post(tcp_->get_executor(),
                        beast::bind_front_handler(std::forward<Handler>(handler), Error(), size));
    }
    if (!held_.empty()) return SendHeld(buffers, std::forward<Handler>(handler));
    // A connection whose writes are held back has no time limit of its own on the stream: its channel keeps one.
    if (more_) return tcp_->socket().async_send(buffers, MSG_MORE, std::forward<Handler>(handler));
    tcp_->async_write_some(buffers, std::forward<Handler>(handler));
  }
  // TLS needs no farewell of its own: the WebSocket one already shows that nothing was cut off.
  template <class Handler>
  friend void async_teardown(beast::role_type role, Stream& stream, Handler&& handler) {
    beast::websocket::async_teardown(role, stream.tcp_->socket(), std::forward<Handler>(handler));
  }

 private:
  // Past this, what is held goes to the system at once, with the write that would take it further.
  static constexpr std::size_t kMostHeld = 16 << 10;

  // Writes what is held, ahead of `buffers` and in the same call, and tells `handler` only of what went of `buffers`.
  template <class Buffers, class Handler>
  void SendHeld(const Buffers& buffers, Handler&& handler) {
    const std::size_t held = held_.size() - held_sent_;
    tcp_->socket().async_send(
        beast::buffers_cat(asio::buffer(held_.data() + held_sent_, held), buffers), more_ ? MSG_MORE : 0,
        [this, buffers, held, handler = std::forward<Handler>(handler)](Error error, std::size_t sent) mutable {
          if (error) return handler(error, 0);
          if (sent < held) {
            held_sent_ += sent;
            return SendHeld(buffers, std::move(handler));
          }
          // Not kept: thousands of connections would each hold a buffer that they seldom need.
          std::string().swap(held_);
          held_sent_ = 0;
          if (sent == held) return async_write_some(buffers, std::move(handler));
          handler(error, sent - held);
        });
  }

  std::unique_ptr<beast::tcp_stream> tcp_;  // On the heap, where `tls_` still finds it after a move.
  std::unique_ptr<Tls> tls_;
  bool more_ = false;
  std::string held_;  // Written, as far as its callers know, but not yet sent.
  std::size_t held_sent_ = 0;  // Of `held_`, what the system has taken.
};

// TLS 1.2 or later, for either end.
inline asio::ssl::context MakeTlsContext() {
  asio::ssl::context context(asio::ssl::context::tls);
  SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
  return context;
}

}  // namespace kestrune::net
