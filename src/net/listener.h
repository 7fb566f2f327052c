// One port that speaks WebSocket and HTTP, with or without TLS, and the event loop behind it. It knows nothing of
// what is said. Everything happens on the thread that calls Run; only Post and Stop may be called from another.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "net/limits.h"
#include "net/server_url.h"
#include "server/world.h"

namespace kestrune::net {

class Listener {
 public:
  using ConnectionId = std::uint64_t;

  struct Options {
    std::string address = "127.0.0.1";
    std::uint16_t port = 0;  // 0 takes any that is free.
    // PEM files. Without them there is no TLS.
    std::filesystem::path certificate;
    std::filesystem::path key;
    // What the messages that wait to be sent may take together, over every connection.
    std::size_t send_budget = kUsualSendBudget;
  };

  // None of these is called from inside Send or Close.
  class Handler {
   public:
    virtual ~Handler() = default;
    virtual void Opened(ConnectionId id, const std::string& address) = 0;
    virtual void Received(ConnectionId id, const std::string& text) = 0;
    virtual void Closed(ConnectionId id) = 0;
    virtual server::HttpResponse Answer(const server::HttpRequest& request) = 0;
    virtual void Tick() = 0;
    // After each turn of the loop: the calls above that were ready at once, up to a limit, have been made.
    virtual void EndTurn() {}
    // One of the above, or posted work, has thrown. The listener carries on.
    virtual void Failed(const std::exception& error) = 0;
  };

  // Takes the port. Throws, with a message for the operator, when that or the certificate cannot be had.
  explicit Listener(const Options& options);
  ~Listener();

  // With the port that was taken.
  const ServerUrl& url() const;

  // Serves until Stop. Connections still open then are dropped with the listener.
  void Run(Handler& handler);
  void Stop();
  void StopOnSignals();
  void Post(std::function<void()> work);

  // These do nothing for a connection that has closed.
  void Send(ConnectionId id, std::string text);
  // `head` and then `tail`, as one message: `head` may be sent to others too, and is not copied for each.
  void Send(ConnectionId id, std::shared_ptr<const std::string> head, std::string tail);
  void Close(ConnectionId id);

 private:
  class Loop;
  std::unique_ptr<Loop> loop_;
};

}  // namespace kestrune::net
