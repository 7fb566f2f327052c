/*
 * Runs WebSocket connections on one asio loop that moves only while a socket is asked for its
 * state or a message, or is destroyed. A Call looks up the host, connects, does the TLS handshake
 * for a secure URL and hands its stream to Channel, which answers through three callbacks.
 * WebSocket is the caller's handle on a Call: it polls the loop, then reads the Call's state and
 * inbox. All sockets of one WebSockets share its loop, so polling one may run another's handlers,
 * and none may outlive the WebSockets that made it.
 */
#include "net/web_sockets.h"

#include <deque>
#include <optional>

#include "net/channel.h"
#include "net/limits.h"
#include "net/server_url.h"

namespace kestrune::net {
namespace {

// Enough for the last messages and the goodbye of a socket that is dropped as the game quits.
constexpr int kPartingSteps = 256;

// One connection from looking up the name to its end. It outlives its Socket for as long as closing takes.
class Call : public std::enable_shared_from_this<Call> {
 public:
  Call(asio::io_context& io, LogSink& log) : log_(log), resolver_(io) {}

  // Needs a Call already owned by a shared_ptr, because each pending step holds one to keep the
  // Call alive.
  void Dial(ServerUrl url, asio::ssl::context* tls) {
    url_ = std::move(url);
    stream_.emplace(Tcp::socket(resolver_.get_executor()), tls);
    resolver_.async_resolve(url_.host, std::to_string(url_.port), Tcp::resolver::numeric_service,
                            [self = shared_from_this()](Error error, const Tcp::resolver::results_type& found) {
                              if (self->GoesOn(error)) self->Connect(found);
                            });
  }

  // Only the first end is logged. After HangUp the state is already closed, so the errors of
  // cancelled steps pass in silence.
  void End(const std::string& reason) {
    if (std::exchange(state, Socket::State::kClosed) == Socket::State::kClosed) return;
    log_.Write(LogLevel::kInfo, "No connection to the server: " + reason);
  }

  // The state is set before anything is closed, so that handlers see it. Between Upgrade giving
  // the stream away and the channel opening there is nothing here to close; the opened callback
  // then finds kClosed and closes the channel itself.
  void HangUp() {
    state = Socket::State::kClosed;
    if (stream_) stream_->next_layer().close();
    if (const auto open = channel.lock()) open->Close();
  }

  Socket::State state = Socket::State::kConnecting;
  std::weak_ptr<Channel> channel;
  std::deque<std::string> inbox;

 private:
  // Looks at the state even without an error, since a step may have succeeded just before HangUp,
  // with its handler still queued.
  bool GoesOn(Error error) {
    if (error) End(error.message());
    return state == Socket::State::kConnecting;
  }

  void Connect(const Tcp::resolver::results_type& endpoints) {
    // Not renewed in Secure, so connecting and the TLS handshake share this one deadline.
    stream_->next_layer().expires_after(kStepTimeout);
    stream_->next_layer().async_connect(endpoints, [self = shared_from_this()](Error error, const Tcp::endpoint&) {
      if (self->GoesOn(error)) self->Secure();
    });
  }

  void Secure() {
    Error not_an_address;
    // Passing an error object keeps a failure from throwing, and the connection goes on without
    // the option. make_address overwrites the object below.
    stream_->next_layer().socket().set_option(Tcp::no_delay(true), not_an_address);
    if (!stream_->tls()) return Upgrade();
    SSL* const tls = stream_->tls()->native_handle();
    // Must come before the handshake: verify_peer alone would accept a trusted certificate made
    // out to any other name.
    if (!SSL_set1_host(tls, url_.host.c_str())) return End("its name cannot be verified");
    asio::ip::make_address(url_.host, not_an_address);
    // The server name extension carries host names and not IP addresses, so it is set only when
    // the host does not parse as an address.
    if (not_an_address) SSL_set_tlsext_host_name(tls, url_.host.data());
    stream_->tls()->async_handshake(Stream::Tls::handshake_type::client, [self = shared_from_this()](Error error) {
      if (self->GoesOn(error)) self->Upgrade();
    });
  }

  void Upgrade() {
    const auto self = shared_from_this();
    const auto opened = [self](const std::shared_ptr<Channel>& channel) {
      if (self->state == Socket::State::kClosed) return channel->Close();
      // Held weakly, as the callbacks hold this Call strongly; two strong pointers could keep each
      // other alive for ever.
      self->channel = channel;
      self->state = Socket::State::kOpen;
    };
    const auto received = [self](std::string text) { self->inbox.push_back(std::move(text)); };
    const auto closed = [self](const std::string& reason) { self->End(reason); };
    // The exchange leaves stream_ empty, which tells HangUp that the stream is no longer ours. A
    // plain move would leave the optional engaged around a moved-from stream.
    Channel::Request(*std::exchange(stream_, std::nullopt), url_.Authority(), {opened, received, closed});
  }

  LogSink& log_;
  ServerUrl url_;
  Tcp::resolver resolver_;
  std::optional<Stream> stream_;  // Until the channel takes it.
};

class WebSocket final : public Socket {
 public:
  WebSocket(asio::io_context& io, std::shared_ptr<Call> call) : io_(io), call_(std::move(call)) {}
  // Closing ignores errors, and the handlers that the last polls run only log and queue text.
  ~WebSocket() override {  // NOLINT(bugprone-exception-escape)
    call_->HangUp();
    // Ends early when nothing is ready, and never waits. The bound matters because other sockets
    // on the loop may keep supplying work.
    for (int step = 0; step < kPartingSteps && io_.poll_one(); ++step) continue;
  }

  State state() const override {
    // Does nothing while a message waits in the inbox, so a caller who asks for the state but
    // never receives holds the connection back.
    MoveOn();
    return call_->state;
  }

  // Without an open channel the message is dropped, not kept for later.
  void Send(std::string message) override {
    if (const auto channel = call_->channel.lock()) channel->Send(std::move(message));
  }

  // Nothing means that no message is ready now, not that the connection has ended. Messages queued
  // before the end can still be taken after it.
  std::optional<std::string> Receive() override {
    MoveOn();
    if (call_->inbox.empty()) return std::nullopt;
    std::string message = std::move(call_->inbox.front());
    call_->inbox.pop_front();
    return message;
  }

 private:
  // Stopping at the first message leaves a flood waiting in the network, and not in our memory.
  void MoveOn() const {
    while (call_->inbox.empty() && io_.poll_one()) continue;
  }

  asio::io_context& io_;
  std::shared_ptr<Call> call_;
};

}  // namespace

struct WebSockets::Loop {
  // Made on first use, as reading the system's authorities takes longer than a frame.
  asio::ssl::context& Tls() {
    if (tls) return *tls;
    tls = MakeTlsContext();
    tls->set_verify_mode(asio::ssl::verify_peer);
    tls->set_default_verify_paths();
    return *tls;
  }

  // Declared before io and so destroyed after it, when the pending handlers, and the streams they
  // keep alive, are gone.
  std::optional<asio::ssl::context> tls;
  asio::io_context io{1};
  // An io_context that runs out of work stops, and later polls would then do nothing until it was
  // restarted.
  asio::executor_work_guard<asio::io_context::executor_type> never_out_of_work{io.get_executor()};
};

WebSockets::WebSockets(LogSink& log) : log_(log), loop_(std::make_unique<Loop>()) {}
// Defined here because Loop is incomplete in the header.
WebSockets::~WebSockets() = default;

std::unique_ptr<Socket> WebSockets::Connect(const std::string& url) {
  const auto call = std::make_shared<Call>(loop_->io, log_);
  try {
    const ServerUrl server = ServerUrl::Parse(url);
    call->Dial(server, server.secure ? &loop_->Tls() : nullptr);
  } catch (const std::exception& error) {
    // A URL that does not parse, or a TLS context that cannot be made, gives a socket that is
    // closed from the start instead of an exception.
    call->End(error.what());
  }
  return std::make_unique<WebSocket>(loop_->io, call);
}

}  // namespace kestrune::net
