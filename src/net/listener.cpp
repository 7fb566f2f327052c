#include "net/listener.h"

#include <fmt/core.h>

#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <map>
#include <optional>
#include <unordered_map>

#include "net/channel.h"
#include "net/limits.h"

namespace kestrune::net {
namespace {

namespace http = beast::http;

constexpr std::chrono::milliseconds kTickPeriod{50};
constexpr int kTicksPerSweep = 20;
// What a turn of the loop may take on before it ends, so that a flood of work cannot hold back its end for long.
constexpr int kMostWorkInATurn = 1000;
// Accepting fails when descriptors run out, and would go on failing as fast as it is tried.
constexpr std::chrono::milliseconds kAcceptPause{100};
// Past a few messages' worth, a larger window only lets a peer that is being read slowly park more in the system.
constexpr int kReceiveBuffer = 128 << 10;

// Every connection from an address holds a copy of that address's ticket, so its use count is their number.
struct Address {
  explicit Address(std::string name) : name(std::move(name)) {}
  const std::string name;
  ReadPace pace{kShareOfTimePerAddress, kTimeAtOncePerAddress};
};
using Ticket = std::shared_ptr<Address>;

// A new connection up to its first request, which is either answered, ending the connection, or opens a WebSocket.
class Visit : public std::enable_shared_from_this<Visit> {
 public:
  struct Routes {
    std::function<void(Stream, const Channel::Upgrade&)> upgrade;
    std::function<server::HttpResponse(const server::HttpRequest&)> answer;
  };

  Visit(Stream stream, Routes routes) : stream_(std::move(stream)), routes_(std::move(routes)) {
    parser_.body_limit(kLargestHttpBody);
  }

  void Start() {
    stream_.next_layer().expires_after(kStepTimeout);
    if (!stream_.tls()) return Read();
    stream_.tls()->async_handshake(Stream::Tls::handshake_type::server, [self = shared_from_this()](Error error) {
      if (!error) self->Read();
    });
  }

 private:
  void Read() {
    http::async_read(stream_, buffer_, parser_,
                     [self = shared_from_this()](Error error, std::size_t) { self->Route(error); });
  }

  void Route(Error error) {
    if (error)
      return Refuse(error == http::error::body_limit ? http::status::payload_too_large : http::status::bad_request);
    const auto& request = parser_.get();
    if (!beast::websocket::is_upgrade(request)) {
      return Write(routes_.answer({request.method_string(), request.target(), request.body()}));
    }
    // Only browsers send an origin, and no web page has business with a server on its visitor's machine.
    if (request.count(http::field::origin)) return Refuse(http::status::forbidden);
    routes_.upgrade(std::move(stream_), request);
  }

  void Refuse(http::status status) { Write({static_cast<int>(status), "text/plain", http::obsolete_reason(status)}); }

  void Write(server::HttpResponse reply) {
    response_.result(reply.status);
    response_.set(http::field::content_type, reply.content_type);
    response_.set("X-Content-Type-Options", "nosniff");
    response_.keep_alive(false);
    response_.content_length(reply.body.size());
    response_.body() = std::move(reply.body);
    stream_.next_layer().expires_after(kStepTimeout);
    http::async_write(stream_, response_, [self = shared_from_this()](Error, std::size_t) {});
  }

  Stream stream_;
  Routes routes_;
  beast::flat_buffer buffer_;
  http::request_parser<http::string_body> parser_;
  http::response<http::string_body> response_;
};

std::optional<asio::ssl::context> LoadCertificate(const Listener::Options& options) {
  if (options.certificate.empty() && options.key.empty()) return std::nullopt;
  asio::ssl::context context = MakeTlsContext();
  Error error;
  // In this order, a key that belongs to another certificate is refused.
  context.use_certificate_chain_file(options.certificate, error);
  if (error) throw std::runtime_error(fmt::format("cannot read the certificate \"{}\"", options.certificate.string()));
  context.use_private_key_file(options.key, asio::ssl::context::pem, error);
  if (error || !SSL_CTX_check_private_key(context.native_handle())) {
    throw std::runtime_error(fmt::format("cannot read the certificate's key from \"{}\"", options.key.string()));
  }
  return context;
}

Tcp::acceptor TakePort(asio::io_context& io, const Listener::Options& options) try {
  return Tcp::acceptor(io, {asio::ip::make_address(options.address), options.port});
} catch (const boost::system::system_error& error) {
  throw std::runtime_error(
      fmt::format("cannot listen on {} port {}: {}", options.address, options.port, error.code().message()));
}

}  // namespace

class Listener::Loop {
 public:
  explicit Loop(const Options& options)
      : budget_(options.send_budget),
        tls_(LoadCertificate(options)),
        acceptor_(TakePort(io_, options)),
        url_{tls_.has_value(), options.address, acceptor_.local_endpoint().port()} {}

  asio::io_context& io() { return io_; }
  const ServerUrl& url() const { return url_; }

  void Run(Handler& handler) {
    handler_ = &handler;
    Accept();
    Tick();
    while (!io_.stopped()) Guarded([this] { Turns(); });
  }

  void StopOnSignals() {
    signals_.emplace(io_, SIGTERM, SIGINT).async_wait([this](Error, int) { io_.stop(); });
  }

  Channel* Find(ConnectionId id) const {
    const auto found = channels_.find(id);
    return found == channels_.end() ? nullptr : found->second.get();
  }

 private:
  bool Guarded(const std::function<void()>& work) {
    try {
      work();
      return true;
    } catch (const std::exception& error) {
      handler_->Failed(error);
      return false;
    }
  }

  // A turn waits for something to do, does all that is ready by then, and ends. The work that came in while the last
  // turn ended, which is mostly a sync of the disk, is then done together.
  void Turns() {
    while (io_.run_one()) {
      for (int work = 1; work < kMostWorkInATurn && io_.poll_one(); ++work) {
      }
      Guarded([this] { handler_->EndTurn(); });
    }
  }

  void Tick() {
    ticker_.expires_after(kTickPeriod);
    ticker_.async_wait([this](Error) {
      Tick();
      // An address that nobody uses any more is forgotten now and then: it is a pass over every address.
      if (++ticks_ % kTicksPerSweep == 0)
        std::erase_if(tickets_, [](const auto& entry) { return entry.second.use_count() == 1; });
      handler_->Tick();
    });
  }

  void Accept() {
    acceptor_.async_accept(visitor_, [this](Error error, Tcp::socket socket) {
      if (error) {
        pause_.expires_after(kAcceptPause);
        return pause_.async_wait([this](Error) { Accept(); });
      }
      const std::string address = visitor_.address().to_string();
      Accept();
      Admit(std::move(socket), address);
    });
  }

  void Admit(Tcp::socket socket, const std::string& address) {
    const Ticket& ticket = tickets_.try_emplace(address, std::make_shared<Address>(address)).first->second;
    if (std::cmp_greater(ticket.use_count(), kMostConnectionsPerAddress)) return;
    Error ignored;
    socket.set_option(Tcp::no_delay(true), ignored);
    // What a peer sends faster than it is read waits here, in the system's memory, which is shared by every socket.
    socket.set_option(asio::socket_base::receive_buffer_size(kReceiveBuffer), ignored);
    Visit::Routes routes{
        .upgrade = [this, ticket](Stream stream, const auto& request) { Upgrade(std::move(stream), request, ticket); },
        .answer = [this](const server::HttpRequest& request) { return Answer(request); }};
    std::make_shared<Visit>(Stream(std::move(socket), tls_ ? &*tls_ : nullptr), std::move(routes))->Start();
  }

  server::HttpResponse Answer(const server::HttpRequest& request) {
    server::HttpResponse reply{static_cast<int>(http::status::internal_server_error), "text/plain",
                               "Internal Server Error"};
    Guarded([&] { reply = handler_->Answer(request); });
    return reply;
  }

  void Upgrade(Stream stream, const Channel::Upgrade& request, const Ticket& ticket) {
    const ConnectionId id = ++last_id_;
    const auto or_close = [this, id](const std::function<void()>& work) {
      if (!Guarded(work)) Find(id)->Close();
    };
    const auto opened = [=, this](const std::shared_ptr<Channel>& channel) {
      channels_[id] = channel;
      or_close([&] { handler_->Opened(id, ticket->name); });
    };
    const auto received = [=, this](std::string text) { or_close([&] { handler_->Received(id, text); }); };
    const auto closed = [=, this](const std::string&) {
      if (channels_.erase(id)) handler_->Closed(id);
    };
    // The events hold the ticket, and so its pace, for as long as the channel lives.
    Channel::Accept(std::move(stream), request, {opened, received, closed}, &budget_, &ticket->pace);
  }

  SendBudget budget_;  // First, since the channels that the event loop still holds when it goes use it.
  std::optional<asio::ssl::context> tls_;
  asio::io_context io_{1};
  Tcp::acceptor acceptor_;
  const ServerUrl url_;
  Tcp::endpoint visitor_;
  asio::steady_timer ticker_{io_}, pause_{io_};
  std::optional<asio::signal_set> signals_;
  Handler* handler_ = nullptr;
  std::map<std::string, Ticket> tickets_;
  std::unordered_map<ConnectionId, std::shared_ptr<Channel>> channels_;
  ConnectionId last_id_ = 0;
  int ticks_ = 0;
};

Listener::Listener(const Options& options) : loop_(std::make_unique<Loop>(options)) {}
Listener::~Listener() = default;

const ServerUrl& Listener::url() const { return loop_->url(); }
void Listener::Run(Handler& handler) { loop_->Run(handler); }
void Listener::Stop() { loop_->io().stop(); }
void Listener::StopOnSignals() { loop_->StopOnSignals(); }
void Listener::Post(std::function<void()> work) { asio::post(loop_->io(), std::move(work)); }

void Listener::Send(ConnectionId id, std::string text) {
  if (Channel* channel = loop_->Find(id)) channel->Send(std::move(text));
}

void Listener::Send(ConnectionId id, std::shared_ptr<const std::string> head, std::string tail) {
  if (Channel* channel = loop_->Find(id)) channel->Send(std::move(head), std::move(tail));
}

void Listener::Close(ConnectionId id) {
  if (Channel* channel = loop_->Find(id)) channel->Close();
}

}  // namespace kestrune::net
