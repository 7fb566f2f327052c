// The server in the real world: its logic joined to a port, a database file, the system's clocks and random numbers,
// and a thread for hashing passwords.
#pragma once

#include <unordered_map>

#include "engine/log.h"
#include "net/listener.h"
#include "net/worker.h"
#include "server/database.h"
#include "server/server.h"

namespace kestrune::net {

class ServerHost final : private Listener::Handler, private server::Environment {
 public:
  struct Options {
    Listener::Options listener;
    std::filesystem::path database;
    server::Settings settings;
  };

  // Throws, with a message for the operator, when it cannot serve as asked.
  ServerHost(const Options& options, LogSink& log);

  Listener& listener() { return listener_; }
  // Until the listener is stopped.
  void Run() { listener_.Run(*this); }

 private:
  struct Peer final : server::Connection {
    Peer(Listener& listener, Listener::ConnectionId id) : listener(listener), listener_id(id) {}
    void Send(std::string message) override { listener.Send(listener_id, std::move(message)); }
    void SendShared(const std::shared_ptr<const std::string>& head, std::string tail) override {
      listener.Send(listener_id, head, std::move(tail));
    }
    void Close() override { listener.Close(listener_id); }

    Listener& listener;
    Listener::ConnectionId listener_id;
    server::ConnectionId server_id = 0;
  };

  void Opened(Listener::ConnectionId id, const std::string& address) override;
  void Received(Listener::ConnectionId id, const std::string& text) override;
  void Closed(Listener::ConnectionId id) override;
  server::HttpResponse Answer(const server::HttpRequest& request) override { return server_.Serve(request); }
  void Tick() override { server_.Tick(); }
  void EndTurn() override { server_.EndTurn(); }
  void Failed(const std::exception& error) override;

  double Now() override;
  std::int64_t UtcSeconds() override;
  void RandomBytes(std::span<std::uint8_t> bytes) override;
  void Offload(std::function<void()> work, std::function<void()> done) override;
  void Log(std::string_view line) override;

  LogSink& log_;
  Listener listener_;
  std::unordered_map<Listener::ConnectionId, Peer> peers_;
  server::Database database_;
  server::Server server_;
  Worker worker_;  // Last, so that its thread has ended before anything that a job uses is gone.
};

}  // namespace kestrune::net
