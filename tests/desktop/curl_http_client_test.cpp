/*
 * Tests the curl client against a real loopback socket and against files of the package. Nothing
 * here runs on a second thread: a test sends a request, then polls the client until the pending
 * response is filled in. OneShotServer plays the other end within that same loop, so none of its
 * socket calls may wait.
 */
#include "desktop/curl_http_client.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "support/process.h"

namespace kestrune {
namespace {

using testing::HasSubstr;

// Takes one request on a loopback port and gives a fixed answer, or with an empty one keeps silent.
class OneShotServer {
 public:
  explicit OneShotServer(std::string answer) : answer_(std::move(answer)) {
    // The port is left at 0, so the system picks a free one, and getsockname reads it back for the
    // url.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_EQ(bind(listener_, generic, size) | listen(listener_, 1) | getsockname(listener_, generic, &size), 0);
    url = fmt::format("http://127.0.0.1:{}/path", ntohs(address.sin_port));
  }
  ~OneShotServer() {
    close(peer_);
    close(listener_);
  }

  HttpResponse Serve(HttpRequest request) {
    CurlHttpClient client;
    const auto pending = client.Send(request);
    // Even a request that is refused outright must not have its response before the first Poll.
    EXPECT_FALSE(*pending);
    EXPECT_TRUE(Eventually([&] {
      client.Poll();
      // Until the client connects, peer_ stays -1 and recv merely fails, adding nothing.
      if (peer_ < 0) peer_ = accept(listener_, nullptr, nullptr);
      char bytes[4096];
      if (const ssize_t count = recv(peer_, bytes, sizeof bytes, MSG_DONTWAIT); count > 0)
        received.append(bytes, count);
      // The request is complete once it ends in the headers' blank line and the expected body.
      // Clearing the answer keeps it from being sent twice.
      if (received.ends_with("\r\n\r\n" + request.body) && !answer_.empty()) {
        send(peer_, answer_.data(), answer_.size(), MSG_NOSIGNAL);
        answer_.clear();
      }
      return pending->has_value();
    }));
    return pending->value();
  }

  std::string url, received;

 private:
  std::string answer_;
  // Non-blocking, so that accept returns at once while nobody has connected; were it to wait, the
  // client would not be polled.
  int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  int peer_ = -1;
};

TEST(Http, PostsHeadersAndABodyAndReadsTheAnswer) {
  OneShotServer server("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi");
  const HttpResponse response =
      server.Serve({HttpRequest::Method::kPost, server.url, {{"Accept", "a/b"}}, "params={}"});
  EXPECT_TRUE(response.ok()) << response.error;
  EXPECT_EQ(response.body, "hi");
  EXPECT_THAT(server.received, testing::AllOf(testing::StartsWith("POST /path"), HasSubstr("Accept: a/b\r\n")));
}

TEST(Http, SaysWhyARequestFailed) {
  const struct {
    const char* answer;
    HttpRequest request;
    const char* error;
  } cases[] = {
      {"HTTP/1.1 404 No\r\nContent-Length: 0\r\n\r\n", {}, "404"},
      {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nlarge", {.max_response_bytes = 4}, "too large"},
      {"HTTP/1.1 302 Go\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n", {}, "protocol"},
      {"", {.timeout = 0.05f}, "Timeout"},
      {"", {.url = "file:///etc/passwd"}, "not an http"},
      {"", {.headers = {{"Name", "x\r\nForged: 1"}}}, "header"},
  };
  // Copied rather than referenced, since the url is filled in below. A server answers one request,
  // so each case has its own.
  for (auto [answer, request, error] : cases) {
    OneShotServer server(answer);
    if (request.url.empty()) request.url = server.url;
    EXPECT_THAT(server.Serve(request).error, HasSubstr(error));
  }
}

}  // namespace
}  // namespace kestrune

namespace kestrune {
namespace {

// The package's own files come from the assets folder, at the next poll, and only from inside it.
TEST(Http, ReadsFilesOfThePackageAndNothingBesideIt) {
  CurlHttpClient client(KESTRUNE_ASSET_DIR);
  const auto read = [&](std::string url, HttpRequest::Method method = HttpRequest::Method::kGet) {
    const auto pending = client.Send({.method = method, .url = std::move(url)});
    EXPECT_FALSE(pending->has_value());
    client.Poll();
    return pending->value();
  };
  const HttpResponse words = read(PackageUrl("text/profanityList.txt"));
  EXPECT_TRUE(words.ok()) << words.error;
  EXPECT_THAT(words.body, HasSubstr("\n"));
  // These climb out of the folder, name a folder instead of a file, or name nothing that exists;
  // all look alike to the caller.
  for (const char* outside : {"../CMakeCache.txt", "text/../../CMakeCache.txt", "/etc/passwd", "text", "", "text/none"})
    EXPECT_EQ(read(PackageUrl(outside)).status, 404) << outside;
  EXPECT_FALSE(read(PackageUrl("text/profanityList.txt"), HttpRequest::Method::kPost).ok());

  // Without an assets folder, even a url that worked above finds nothing.
  CurlHttpClient packageless;
  const auto pending = packageless.Send({.url = PackageUrl("text/profanityList.txt")});
  packageless.Poll();
  EXPECT_EQ(pending->value().status, 404);
}

}  // namespace
}  // namespace kestrune
