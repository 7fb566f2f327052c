// The real server in memory, and the links of the simulated phones to it, each of which can be slow or down.
#pragma once

#include <deque>
#include <list>

#include "engine/http.h"
#include "engine/random.h"
#include "engine/socket.h"
#include "server/database.h"
#include "server/server.h"

namespace kestrune::sim {

class Network;

// One phone's way to the server.
class Uplink final : public SocketFactory {
 public:
  Uplink(Network& network, std::string address) : network_(network), address_(std::move(address)) {}

  std::unique_ptr<Socket> Connect(const std::string& url) override;
  HttpResponse Fetch(const HttpRequest& request) const;

  // When it goes down, what is under way is lost and its connections fall silent for good. Neither end is told.
  bool up = true;
  double latency = 0.02;  // Each way, in seconds.

 private:
  Network& network_;
  std::string address_;
};

class Network final : public server::Environment {
 public:
  static constexpr std::string_view kHost = "kestrune.test";

  Network(server::Settings settings, std::uint64_t seed);
  ~Network() override;

  // Moves the clocks on, and delivers what is due.
  void Advance(double seconds);
  // As after a crash: the database is kept, every connection is closed and all else is forgotten.
  void RestartServer();

  server::Server& server() { return *server_; }
  // The processor time that the server has taken of this thread so far: in Advance, and in what a phone's frame asks
  // of it at once (an HTTP request, opening a connection).
  double server_seconds() const { return server_seconds_; }
  server::Database& database() { return database_; }

  double Now() override { return now_; }
  std::int64_t UtcSeconds() override { return static_cast<std::int64_t>(utc); }
  void RandomBytes(std::span<std::uint8_t> bytes) override;
  void Offload(std::function<void()> work, std::function<void()> done) override;
  void Log(std::string_view line) override { log.emplace_back(line); }

  double utc = 0;
  std::vector<std::string> log;

 private:
  friend class Uplink;
  struct Pipe;
  class PhoneEnd;

  void Deliver(double seconds);
  void Carry(Pipe& pipe);
  // Runs `work`, counting its processor time as the server's.
  template <class Work>
  decltype(auto) Timed(Work&& work);

  server::Settings settings_;
  Random random_;
  double now_ = 0, ticked_ = 0;
  double server_seconds_ = 0;
  bool timing_ = false;
  std::list<std::shared_ptr<Pipe>> pipes_;
  std::vector<std::function<void()>> offloaded_;
  server::Database database_{server::Database::kInMemory};
  std::optional<server::Server> server_;
};

}  // namespace kestrune::sim
