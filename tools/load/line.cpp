#include "load/line.h"

#include <fmt/core.h>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>

#include <nlohmann/json.hpp>

#include "net/channel.h"

namespace kestrune::load {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Tcp = asio::ip::tcp;

constexpr char kServerAddress[] = "127.0.0.1";
constexpr std::chrono::seconds kConnectLimit{10};

class SocketLine final : public Line, public std::enable_shared_from_this<SocketLine> {
 public:
  SocketLine(asio::io_context& io, Events events) : socket_(io), events_(std::move(events)) {}

  void Dial(const std::string& source, std::uint16_t port) {
    beast::error_code error;
    socket_.open(Tcp::v4(), error);
    if (!error) socket_.bind({asio::ip::make_address_v4(source), 0}, error);
    if (error) return Fail(error.message());
    const Tcp::endpoint server{asio::ip::make_address_v4(kServerAddress), port};
    socket_.async_connect(server, [self = shared_from_this(), port](beast::error_code error) {
      if (error) return self->Fail(error.message());
      self->Upgrade(port);
    });
  }

  void Send(std::string text) override {
    if (channel_) channel_->Send(std::move(text));
  }

  void Close() override {
    closing_ = true;
    if (channel_) channel_->Close();
  }

 private:
  void Upgrade(std::uint16_t port) {
    beast::error_code ignored;
    socket_.set_option(Tcp::no_delay(true), ignored);
    const auto self = shared_from_this();
    net::Channel::Events events{.opened =
                                    [self](const std::shared_ptr<net::Channel>& channel) {
                                      self->channel_ = channel;
                                      if (self->closing_) return channel->Close();
                                      self->events_.opened();
                                    },
                                .received = [self](std::string text) { self->events_.received(std::move(text)); },
                                .closed =
                                    [self](const std::string& reason) {
                                      self->channel_.reset();
                                      self->events_.closed(reason);
                                    }};
    net::Channel::Request(net::Stream(std::move(socket_), nullptr), fmt::format("{}:{}", kServerAddress, port),
                          std::move(events));
  }

  void Fail(const std::string& reason) {
    // Like the channel's own endings, this is told from the event loop.
    asio::post(socket_.get_executor(), [self = shared_from_this(), reason] { self->events_.closed(reason); });
  }

  Tcp::socket socket_;
  Events events_;
  std::shared_ptr<net::Channel> channel_;
  bool closing_ = false;
};

}  // namespace

std::shared_ptr<Line> Line::Dial(asio::io_context& io, const std::string& source, std::uint16_t port, Events events) {
  auto line = std::make_shared<SocketLine>(io, std::move(events));
  line->Dial(source, port);
  return line;
}

std::int64_t FetchEntryFee(std::uint16_t port) {
  asio::io_context io;
  beast::tcp_stream stream(io);
  stream.expires_after(kConnectLimit);
  stream.connect(Tcp::endpoint{asio::ip::make_address_v4(kServerAddress), port});
  http::request<http::string_body> request{http::verb::post, "/api/addData.php", 11};
  request.set(http::field::host, fmt::format("{}:{}", kServerAddress, port));
  request.prepare_payload();
  http::write(stream, request);
  beast::flat_buffer buffer;
  http::response<http::string_body> response;
  http::read(stream, buffer, response);
  if (response.result() != http::status::ok) throw std::runtime_error("the data endpoint did not answer");
  const auto data = nlohmann::json::parse(response.body());
  return data.at("addData").at("gameconfig").at("entry_amount").get<std::int64_t>();
}

}  // namespace kestrune::load
