/*
 * Passes what the listener reports about connections on to the server's logic, and gives that
 * logic its clocks, random bytes, log and background work. `peers_` joins the two numberings: the
 * listener's id is the key, and the entry holds the server's id and carries the server's replies
 * back.
 */
#include "net/server_host.h"

#include <sodium.h>

#include <chrono>

namespace kestrune::net {
namespace {

server::Database OpenDatabase(const std::filesystem::path& file) try {
  return server::Database(file);
} catch (const std::runtime_error& error) {
  throw std::runtime_error(fmt::format("cannot use {} ({})", file.string(), error.what()));
}

}  // namespace

ServerHost::ServerHost(const Options& options, LogSink& log)
    : log_(log),
      listener_(options.listener),
      database_(OpenDatabase(options.database)),
      server_(options.settings, database_, *this) {}

void ServerHost::Opened(Listener::ConnectionId id, const std::string& address) {
  // An unordered_map never moves its elements as it grows, so the reference given to the server
  // holds until Closed erases the entry.
  Peer& peer = peers_.try_emplace(id, listener_, id).first->second;
  peer.server_id = server_.Open(peer, address);
}

void ServerHost::Received(Listener::ConnectionId id, const std::string& text) {
  server_.Receive(peers_.at(id).server_id, text);
}

void ServerHost::Closed(Listener::ConnectionId id) {
  // The server hears of it first, while the peer it was given still exists.
  server_.Closed(peers_.at(id).server_id);
  peers_.erase(id);
}

void ServerHost::Failed(const std::exception& error) {
  log_.Write(LogLevel::kError, fmt::format("Exception in the server: {}", error.what()));
}

double ServerHost::Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::int64_t ServerHost::UtcSeconds() { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); }

void ServerHost::RandomBytes(std::span<std::uint8_t> bytes) { randombytes_buf(bytes.data(), bytes.size()); }

void ServerHost::Offload(std::function<void()> work, std::function<void()> done) {
  worker_.Add([this, work = std::move(work), done = std::move(done)]() mutable {
    work();
    // `done` goes back through the event loop, so it runs on the same thread as the server's other
    // calls.
    listener_.Post(std::move(done));
  });
}

void ServerHost::Log(std::string_view line) { log_.Write(LogLevel::kInfo, line); }

}  // namespace kestrune::net
