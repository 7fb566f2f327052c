// The server on its own, for people who play each other.

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "net/server_host.h"

namespace kestrune {
namespace {

// The help of --settings repeats this number as its example, so change both together.
constexpr std::uint16_t kUsualPort = 8470;

// Prints each line to standard output with its time. Every level but kError is shown as info, so
// debug lines appear as well.
class ConsoleLog final : public LogSink {
 public:
  ConsoleLog() { logger_.set_pattern("%Y-%m-%d %H:%M:%S.%e %l: %v"); }
  void Write(LogLevel level, std::string_view line) override {
    logger_.log(level == LogLevel::kError ? spdlog::level::err : spdlog::level::info, spdlog::string_view_t(line));
  }

 private:
  spdlog::logger logger_{"kestrune-server", std::make_shared<spdlog::sinks::stdout_sink_mt>()};
};

// Reads the whole file at once. The exception for an unreadable file passes through the parser to
// main's handler, so the server does not start.
std::string ReadText(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(file), {}};
}

void DeclareOptions(CLI::App& app, net::ServerHost::Options& options) {
  // Takes the value by reference and copies its present content into the help, so defaults must be
  // in the options before this runs, as main does with the port.
  const auto add = [&](const char* name, const char* type, auto& value, const char* help) {
    return app.add_option(name, value, help)->type_name(type)->capture_default_str();
  };
  app.set_config("--settings", "", "A file of these options, one a line: port = 8470")->type_name("FILE");
  // A misspelt name in the settings file stops the start instead of being passed over.
  app.allow_config_extras(CLI::config_extras_mode::error);
  add("--address", "IP", options.listener.address, "Where to listen; 0.0.0.0 lets other machines in");
  add("--port", "N", options.listener.port, "For both WebSocket and HTTP; 0 takes any that is free");
  add("--database", "FILE", options.database, "Where everything is kept; it is made if it is not there");
  auto* certificate = add("--certificate", "FILE", options.listener.certificate, "A PEM chain, which turns TLS on");
  // Each of the two options needs the other, so a certificate without its key is refused, and so
  // is a key alone.
  certificate->needs(add("--key", "FILE", options.listener.key, "The certificate's PEM key")->needs(certificate));
  // Given in MiB and kept in bytes: 64 becomes 64 << 20, or 67108864. The default_str only feeds
  // the help; without the option the listener's own initial value stands. Zero is refused.
  app.add_option_function<std::size_t>(
         "--send-budget", [&](std::size_t mib) { options.listener.send_budget = mib << 20; },
         "MiB that the answers waiting for slow readers may take in all; past it, a connection that holds more than "
         "its share is closed")
      ->type_name("MIB")
      ->default_str(std::to_string(net::kUsualSendBudget >> 20))
      ->check(CLI::PositiveNumber);
  add("--entry-fee", "COINS", options.settings.entry_fee, "What a match costs");
  add("--wallet-key", "KEY", options.settings.coin_wallet, "The name of the coin wallet; the games need the same");
  add("--opening-balance", "COINS", options.settings.opening_balance, "What a new player has");
  app.add_option_function<std::string>(
         "--remote-configuration",
         [&](const std::string& path) { options.settings.remote_configuration = ReadText(path); },
         "A JSON object to lay over the configuration that the game fetches")
      ->type_name("FILE");
}

// Every player holds a socket open, and the usual soft limit of open files is far below what a crowd needs.
void RaiseDescriptorLimit() {
  // Raises the soft limit to the hard one, which needs no privilege: 1024 of 4096 becomes 4096. If
  // either call fails, the server goes on with the limit it had.
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
}

void Serve(const net::ServerHost::Options& options) {
  // Must come before the ServerHost, which is given the database's path: files made from here on
  // carry no permissions for group or others. A file that already exists keeps its mode.
  umask(S_IRWXG | S_IRWXO);  // The database holds password hashes.
  RaiseDescriptorLimit();
  ConsoleLog log;
  net::ServerHost host(options, log);
  host.listener().StopOnSignals();
  // Asks the listener and not the options, since port 0 there says nothing of the port in use.
  log.Write(LogLevel::kInfo, "Listening on " + host.listener().url().ToString());
  host.Run();
  log.Write(LogLevel::kInfo, "Stopped");
}

}  // namespace
}  // namespace kestrune

int main(int argc, char** argv) try {
  // The database's default is a relative path, so it depends on the working directory.
  kestrune::net::ServerHost::Options options{.listener = {.port = kestrune::kUsualPort}, .database = "kestrune.db"};
  CLI::App app("The Kestrune server. Players join it with ./play --server URL.", "kestrune-server");
  kestrune::DeclareOptions(app, options);
  CLI11_PARSE(app, argc, argv);
  kestrune::Serve(options);
} catch (const std::exception& error) {
  std::cerr << "kestrune-server: " << error.what() << '\n';
  return 1;
}
