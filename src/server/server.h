// The server's logic. It does no I/O of its own and runs on one thread: it is told of connections, messages, HTTP
// requests and the passing of time, and nothing that it is told makes it throw. What it is told in one turn of the
// loop that drives it is committed at the end of the turn, in one sync of the disk, and what it sends waits for that.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "server/world.h"

namespace kestrune::server {

class Database;
struct MatchState;

using ConnectionId = std::uint64_t;

class Server {
 public:
  // Throws if the database cannot be used or the settings are not sound.
  Server(Settings settings, Database& database, Environment& environment);
  ~Server();

  // The connection must live until it is Closed or told to close. `address` is the peer's, without a port.
  ConnectionId Open(Connection& connection, std::string address);
  // Both ignore a connection that the server has closed.
  void Receive(ConnectionId id, std::string_view message);
  void Closed(ConnectionId id);

  HttpResponse Serve(const HttpRequest& request);
  // Call it about ten times a second.
  void Tick();
  // Call it after the calls of each turn. It commits their work, and only then sends what they sent; if the commit
  // fails, that work is undone, each request of the turn is answered with the internal error and its events are not
  // sent. An HTTP request ends the turn by itself, since its response cannot wait.
  void EndTurn();

  // The match of each room that has a referee, by the room's id, for the simulator to compare with the devices'
  // boards. The pointers last until the next call into the server.
  std::map<std::string, const MatchState*> Matches() const;

 private:
  class Switchboard;  // Keeps JSON out of the files that include this one.
  std::unique_ptr<Switchboard> switchboard_;
};

}  // namespace kestrune::server
