// The listener and the device's sockets, talking to each other over loopback.

#include "net/listener.h"

#include <gmock/gmock.h>

#include <atomic>

#include "desktop/curl_http_client.h"
#include "engine/headless/headless_ports.h"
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
    return start + ":" + std::to_string(listener_.url().port);
  }

  std::atomic<int> closed = 0;

 private:
  void Opened(Listener::ConnectionId, const std::string&) override {}
  void Received(Listener::ConnectionId id, const std::string& text) override {
    if (text == "throw") throw std::runtime_error("as asked");
    for (int i = 0; text == "flood" && i < 64; ++i) listener_.Send(id, std::string(wire::kMostMessageBytes, 'x'));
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
