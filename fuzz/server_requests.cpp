// What a peer sends the server: each line of the input is one WebSocket message, or an HTTP request when it starts
// with "GET " or "POST " (the target, then a space and the body). The first line comes before any sign-in; then the
// connection signs in as a guest, as the server inside the game lets it, and is opened and signed in again whenever
// the server closes it. Work that the server sends off its thread, such as checking a picture, waits until a line
// "." comes, so that it can pile up as it does under load. Every input starts on an empty database.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "server/database.h"
#include "server/server.h"
#include "wire/envelope.h"

namespace {

using namespace kestrune;

void Check(bool holds) {
  if (!holds) std::abort();
}

class Quiet final : public server::Environment {
 public:
  double Now() override { return now; }
  std::int64_t UtcSeconds() override { return 1'800'000'000 + static_cast<std::int64_t>(now); }
  void RandomBytes(std::span<std::uint8_t> bytes) override {
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(++counter * 167);
  }
  void Offload(std::function<void()> work, std::function<void()> done) override {
    pending.emplace_back(std::move(work), std::move(done));
  }
  void Log(std::string_view) override {}

  void RunOffloaded() {
    while (!pending.empty()) {
      auto [work, done] = std::move(pending.front());
      pending.pop_front();
      work();
      done();
    }
  }

  double now = 0;
  std::uint64_t counter = 0;
  std::deque<std::pair<std::function<void()>, std::function<void()>>> pending;
};

class Peer final : public server::Connection {
 public:
  void Send(std::string message) override {
    // What the server sends reads back as what it is.
    const auto read = wire::Decode(message, wire::kMostAnswerTokens);
    Check(read.has_value());
    Check(wire::Encode(*read) == message);
  }
  void Close() override { closed = true; }
  bool closed = false;
};

// A message that the wire reads is written back as text that reads the same.
void CheckWire(std::string_view text) {
  const auto read = wire::Decode(text, wire::kMostRequestTokens);
  if (!read) return;
  const std::string written = wire::Encode(*read);
  const auto again = wire::Decode(written, wire::kMostAnswerTokens);
  Check(again.has_value());
  Check(wire::Encode(*again) == written);
}

void Http(server::Server& server, std::string method, std::string_view rest) {
  const std::size_t space = rest.find(' ');
  const server::HttpResponse response =
      server.Serve({.method = std::move(method),
                    .target = std::string(rest.substr(0, space)),
                    .body = space == rest.npos ? std::string() : std::string(rest.substr(space + 1))});
  Check(response.status >= 200 && response.status < 600);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  Quiet environment;
  server::Database database(server::Database::kInMemory);
  server::Server server({.guests = true, .cheap_password_hashes = true}, database, environment);

  Peer peer;
  server::ConnectionId id = server.Open(peer, "127.0.0.1");
  const auto sign_in = [&] { server.Receive(id, wire::Encode(wire::Request{.id = 1, .op = "account.guest"})); };
  for (bool first = true; !input.empty(); first = false) {
    const std::string_view line = input.substr(0, input.find('\n'));
    input.remove_prefix(std::min(line.size() + 1, input.size()));
    if (line.starts_with("GET ")) {
      Http(server, "GET", line.substr(4));
    } else if (line.starts_with("POST ")) {
      Http(server, "POST", line.substr(5));
    } else if (line == ".") {
      environment.RunOffloaded();
    } else {
      CheckWire(line);
      wire::PeekRequest(line);
      server.Receive(id, line);
    }
    if (peer.closed) {
      peer.closed = false;
      id = server.Open(peer, "127.0.0.1");
      sign_in();
    } else if (first) {
      sign_in();
    }
    environment.now += 0.25;
    server.Tick();
  }
  server.Closed(id);
  return 0;
}
