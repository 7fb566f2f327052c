// The listener and the device's sockets, talking to each other over loopback.

#include "net/listener.h"

#include <gmock/gmock.h>

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "desktop/curl_http_client.h"
#include "engine/headless/headless_ports.h"
#include "net/channel.h"
#include "net/limits.h"
#include "net/server_url.h"
#include "net/web_sockets.h"
#include "support/certificate.h"
#include "wire/limits.h"

namespace kestrune::net {
namespace {

using State = Socket::State;

// Repeats what it is told, but for a few words that make it misbehave.
class Echo final : public Listener::Handler {
 public:
  explicit Echo(const Listener::Options& options = {}) : listener_(options) {}
  ~Echo() override { listener_.Stop(); }

  std::string Url(const std::string& start = "ws://127.0.0.1") const {
    return start + ":" + std::to_string(port());
  }
  std::uint16_t port() const { return listener_.url().port; }

  std::atomic<int> closed = 0;

 private:
  void Opened(Listener::ConnectionId, const std::string&) override {}
  void Received(Listener::ConnectionId id, const std::string& text) override {
    if (text == "throw") throw std::runtime_error("as asked");
    for (int i = 0; text == "flood" && i < 64; ++i) listener_.Send(id, std::string(wire::kMostMessageBytes, 'x'));
    if (text == "more") return listener_.Send(id, std::string(wire::kMostMessageBytes, 'x'));
    if (text == "count") {
      // Some as a head that other messages share, with an end of their own.
      const auto head = std::make_shared<const std::string>("2");
      listener_.Send(id, "1");
      listener_.Send(id, head, "");
      listener_.Send(id, std::make_shared<const std::string>(wire::kMostMessageBytes - 1, 'x'), "3");
      listener_.Send(id, head, "b");
    }
    listener_.Send(id, text);
    if (text == "bye") listener_.Close(id);
  }
  void Closed(Listener::ConnectionId) override { ++closed; }
  server::HttpResponse Answer(const server::HttpRequest& request) override {
    if (request.target == "/throw") throw std::runtime_error("as asked");
    return {200, "text/plain", request.method + request.target + request.body};
  }
  void Tick() override {}
  void Failed(const std::exception&) override {}

  Listener listener_;
  std::jthread thread_{[this] { listener_.Run(*this); }};
};

// A peer that sends and never reads, with a small window, so that what it is sent soon waits at the server.
class Deaf {
 public:
  explicit Deaf(std::uint16_t port) {
    auto& socket = socket_.next_layer();
    socket.open(boost::asio::ip::tcp::v4());
    socket.set_option(boost::asio::socket_base::receive_buffer_size(4096));
    socket.connect({boost::asio::ip::make_address("127.0.0.1"), port});
    socket_.handshake("127.0.0.1", "/");
  }

  // False once the server has closed the connection.
  bool Send(const std::string& text) {
    boost::beast::error_code error;
    socket_.write(boost::asio::buffer(text), error);
    return !error;
  }

 private:
  boost::asio::io_context io_;
  boost::beast::websocket::stream<boost::asio::ip::tcp::socket> socket_{io_};
};

class Network : public testing::Test {
 protected:
  // Null when it does not open.
  std::unique_ptr<Socket> Open(const std::string& url) {
    auto socket = sockets.Connect(url);
    Eventually([&] { return socket->state() != State::kConnecting; });
    return socket->state() == State::kOpen ? std::move(socket) : nullptr;
  }
  static std::optional<std::string> Next(Socket& socket) {
    std::optional<std::string> message;
    Eventually([&] {
      const bool closed = socket.state() == State::kClosed;
      return (message = socket.Receive()) || closed;
    });
    return message;
  }
  HttpResponse Post(const std::string& url, std::string body) {
    const auto pending = http.Send({.method = HttpRequest::Method::kPost, .url = url, .body = std::move(body)});
    Eventually([&] { return http.Poll(), pending->has_value(); });
    return pending->value();
  }

  MemoryLog log;
  WebSockets sockets{log};
  CurlHttpClient http;
};

TEST_F(Network, MessagesComeInOrderUpToTheLastBeforeAClose) {
  const Echo echo;
  const auto socket = Open(echo.Url());
  ASSERT_TRUE(socket);
  const std::string messages[] = {"one", "", std::string(wire::kMostMessageBytes, 'x'), "bye"};
  for (const auto& message : messages) socket->Send(message);
  for (const auto& message : messages) EXPECT_TRUE(Next(*socket) == message) << message.size();
  EXPECT_EQ(Next(*socket), std::nullopt);
}

// They are written together, and the last of them sends them all.
TEST_F(Network, MessagesGivenAtOnceAllArrive) {
  const Echo echo;
  const auto socket = Open(echo.Url());
  ASSERT_TRUE(socket);
  socket->Send("count");
  const std::string large = std::string(wire::kMostMessageBytes - 1, 'x') + "3";
  for (const std::string message : {"1", "2", large.c_str(), "2b", "count"}) {
    const auto arrived = Next(*socket);
    ASSERT_TRUE(arrived);
    EXPECT_EQ(arrived->size(), message.size());
    EXPECT_TRUE(*arrived == message) << arrived->substr(0, 20);
  }
}

TEST_F(Network, ABadConnectionIsClosedAndHarmsNoOther) {
  const Echo echo;
  const auto bystander = Open(echo.Url());
  ASSERT_TRUE(bystander);
  int closed = 0;
  for (const std::string& message : {std::string(wire::kMostMessageBytes + 1, 'x'), {"\xff"}, {"throw"}, {"flood"}}) {
    const auto socket = Open(echo.Url());
    ASSERT_TRUE(socket);
    socket->Send(message);
    while (Next(*socket)) continue;
    ++closed;
    EXPECT_TRUE(Eventually([&] { return echo.closed == closed; }));
    bystander->Send("still here");
    EXPECT_EQ(Next(*bystander), "still here");
  }
}

// It sends all along, so its connection is never quiet; what it is not taking ends it.
TEST_F(Network, APeerThatSendsButNeverReadsIsCutOff) {
  const Echo echo;
  Deaf deaf(echo.port());
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(deaf.Send("more"));
  const auto start = std::chrono::steady_clock::now();
  while (echo.closed == 0 && std::chrono::steady_clock::now() - start < 4 * kSendTimeout) {
    deaf.Send("still sending");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(echo.closed, 1);
}

TEST_F(Network, PeersThatDoNotReadShareABudgetAndOneOverItsShareIsCutOffAtOnce) {
  constexpr std::size_t kBudget = 4 << 20;
  const Echo echo({.send_budget = kBudget});
  const auto bystander = Open(echo.Url());
  ASSERT_TRUE(bystander);
  Deaf first(echo.port()), second(echo.port());
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(first.Send("more"));
  for (int i = 0; i < 7; ++i) second.Send("more");
  EXPECT_TRUE(Eventually([&] { return echo.closed >= 1; }));
  EXPECT_LT(std::chrono::steady_clock::now() - start, kSendTimeout) << "it was not the budget";
  for (int i = 0; i < 3; ++i) {
    bystander->Send("more");
    EXPECT_EQ(Next(*bystander).value_or("").size(), wire::kMostMessageBytes) << "a reader takes large ones in turn";
  }
  bystander->Send("still here");
  EXPECT_EQ(Next(*bystander), "still here");
}

TEST_F(Network, OneAddressGetsOnlySoManyConnections) {
  const Echo echo;
  std::vector<std::unique_ptr<Socket>> held(kMostConnectionsPerAddress);
  for (auto& socket : held) ASSERT_TRUE(socket = Open(echo.Url()));
  EXPECT_FALSE(Open(echo.Url()));
  held.pop_back();
  EXPECT_TRUE(Eventually([&] { return Open(echo.Url()) != nullptr; }));
}

TEST_F(Network, HttpSharesThePort) {
  const Echo echo;
  const std::string url = echo.Url("http://127.0.0.1");
  EXPECT_EQ(Post(url + "/throw", "").status, 500);
  EXPECT_FALSE(Post(url + "/large", std::string(kLargestHttpBody + 1, 'x')).ok());
  EXPECT_EQ(Post(url + "/path?a=", "body").body, "POST/path?a=body");
}

TEST_F(Network, ACertificateMustBeTrustedAndForTheNameAsked) {
  const TrustedCertificate replaced("DNS:localhost"), trusted("DNS:localhost");
  const Echo impostor({.certificate = replaced.file(), .key = replaced.key()});
  const Echo echo({.certificate = trusted.file(), .key = trusted.key()});
  EXPECT_TRUE(Open(echo.Url("wss://localhost")));
  EXPECT_TRUE(Post(echo.Url("https://localhost"), "").ok());
  EXPECT_FALSE(Open(echo.Url("wss://127.0.0.1")));
  EXPECT_FALSE(Open(echo.Url("ws://localhost")));
  EXPECT_FALSE(Open(impostor.Url("wss://localhost")));
  EXPECT_FALSE(Post(impostor.Url("https://localhost"), "").ok());
  EXPECT_THROW(Listener({.certificate = trusted.file(), .key = replaced.key()}), std::runtime_error);
}

TEST(ReadPace, LetsABurstThroughAndThenSpacesTheMessagesOutByWhatTheyCost) {
  using namespace std::chrono_literals;
  ReadPace pace(0.1, 30ms);
  const auto start = std::chrono::steady_clock::now();
  const auto wait = [&](std::chrono::steady_clock::duration after, std::chrono::steady_clock::duration spent) {
    return std::chrono::duration<double>(pace.Take(start + after, spent)).count();
  };
  for (int i = 0; i < 3; ++i) EXPECT_EQ(wait(0s, 10ms), 0);
  EXPECT_NEAR(wait(0s, 10ms), 0.1, 1e-3);
  EXPECT_NEAR(wait(0s, 0ms), 0.1005, 1e-3) << "each waits behind the one before, and a message costs something";
  EXPECT_EQ(wait(1s, 20ms), 0) << "a second later there is a burst again";
  EXPECT_NEAR(wait(1s, 20ms), 0.1, 1e-3) << "but no larger one";
  EXPECT_EQ(pace.Take(start + 1s, 1h), ReadPace::kLongestWait);
}

TEST(ServerUrl, HasOneSpellingForEachServer) {
  const struct {
    const char *text, *spelling;
  } cases[] = {{"WS://Example.ORG/", "ws://example.org:80"},
               {"wss://example.org", "wss://example.org:443"},
               {"ws://[::1]:7777", "ws://[::1]:7777"}};
  for (const auto& c : cases) EXPECT_EQ(ServerUrl::Parse(c.text).ToString(), c.spelling);
  for (const char* text :
       {"", "example.org", "http://a", "ws://", "ws://a:0", "ws://a:65536", "ws://me@a", "ws://a/b"}) {
    EXPECT_THROW(ServerUrl::Parse(text), std::invalid_argument) << text;
  }
}

}  // namespace
}  // namespace kestrune::net
