// A TCP connection, with or without TLS, as the one stream type that Beast is given. Choosing at run time spares the
// build a second copy of all the HTTP and WebSocket code. Beast is slow to compile: only net/*.cpp include this.
#pragma once

// clang-format off
#include <utility>  // Asio uses std::exchange without including it.
// clang-format on

#include <boost/asio/ssl/context.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/beast/websocket/teardown.hpp>
#include <memory>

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

  // Says that what is written next is followed at once by more, so that the system may hold it back and send it
  // with the rest in one packet; the first write after this is turned off sends everything held. Over TLS it does
  // nothing.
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
  std::unique_ptr<beast::tcp_stream> tcp_;  // On the heap, where `tls_` still finds it after a move.
  std::unique_ptr<Tls> tls_;
  bool more_ = false;
};

// TLS 1.2 or later, for either end.
inline asio::ssl::context MakeTlsContext() {
  asio::ssl::context context(asio::ssl::context::tls);
  SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
  return context;
}

}  // namespace kestrune::net
