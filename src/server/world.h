// All that the server's logic knows of the world. The program gives it real sockets and clocks, the simulator its own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace kestrune::server {

class Referee;
class Room;

class Environment {
 public:
  virtual ~Environment() = default;

  // Seconds on a clock that never jumps.
  virtual double Now() = 0;
  virtual std::int64_t UtcSeconds() = 0;
  // Fit for tokens and room codes.
  virtual void RandomBytes(std::span<std::uint8_t> bytes) = 0;
  // Runs `work` away from the server's thread, and then `done` on it, never from inside this call. Neither throws, and
  // `done` must not be run once the server is gone.
  virtual void Offload(std::function<void()> work, std::function<void()> done) = 0;
  // Never given a password, a token or a room code.
  virtual void Log(std::string_view line) = 0;
};

// Neither call may come back into the server before it returns.
class Connection {
 public:
  virtual ~Connection() = default;
  virtual void Send(std::string message) = 0;
  // A message that others are sent too: `head`, written out once for all of them, and then this one's own `tail`.
  virtual void SendShared(const std::shared_ptr<const std::string>& head, std::string tail) { Send(*head + tail); }
  // After what was sent has gone out. The server has then forgotten the connection.
  virtual void Close() = 0;
};

struct HttpRequest {
  std::string method;  // "GET", "POST", ...
  std::string target;  // The path, with any query.
  std::string body;
};

struct HttpResponse {
  int status = 200;
  std::string content_type = "text/plain";
  std::string body;
};

struct Settings {
  int entry_fee = 100;
  // The key by which the game names the wallet of coins, which is the only one.
  std::string coin_wallet = "coins";
  std::int64_t opening_balance = 500;
  // A JSON object, laid over what the data endpoint returns.
  std::string remote_configuration = "{}";
  // Whether anyone may have an account with no name and password: for the server inside the game.
  bool guests = false;
  // For the simulator, where a real password hash would be most of a test's time.
  bool cheap_password_hashes = false;
  // Where it is set, it makes the referee of every new room in place of the game's own, as a test's script.
  std::function<std::unique_ptr<Referee>(Room&)> referee;
};

}  // namespace kestrune::server
