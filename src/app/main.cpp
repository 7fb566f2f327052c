// The game, in a window.

#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "app/game.h"
#include "desktop/assets.h"
#include "desktop/chatter_trap.h"
#include "desktop/curl_http_client.h"
#include "desktop/game_window.h"
#include "desktop/log_file.h"
#include "desktop/profile.h"
#include "desktop/speaker.h"
#include "desktop/sqlite_preference_store.h"
#include "desktop/window_size.h"
#include "engine/device.h"
#include "net/embedded_server.h"
#include "net/web_sockets.h"
#include "sdk/install.h"

namespace kestrune {
namespace {

struct Options {
  std::optional<net::ServerUrl> server;
  GameSettings game;
  std::string data_dir;
  std::string profile = "default";
  std::string size = kUsualWindowSize;
  std::uint64_t seed = std::random_device()();
};

void Tell(std::string_view message) { std::cerr << "kestrune: " << message << '\n'; }

void Play(const Options& options) {
  const glm::ivec2 size = ParseWindowSize(options.size);
  const Profile profile(options.data_dir.empty() ? DefaultDataDir().string() : options.data_dir, options.profile);
  LogFile log(profile.log_file());
  log.Write(LogLevel::kInfo, fmt::format("Starting with seed {}", options.seed));
  SqlitePreferenceStore preferences(
      options.server ? profile.preferences_file(options.server->ToFileName()) : profile.preferences_file(), log);
  if (preferences.damage_notice()) Tell(*preferences.damage_notice());
  std::optional<net::EmbeddedServer> own_server;
  const net::ServerUrl server =
      options.server ? *options.server
                     : own_server.emplace(profile.server_database_file(), log, options.game.wallet_key).url();

  ChatterTrap chatter(profile.chatter_file(), log);
  const std::filesystem::path assets = FindAssets();
  GameWindow window(assets, profile.folder(), size);
  Speaker speaker(assets / "sounds", log);
  CurlHttpClient http;
  net::WebSockets sockets(log);

  Device device({log, preferences, speaker, http, window}, options.seed);
  const Subscription draining = device.OnPoll.Subscribe([&] { chatter.Drain(); });
  sdk::Install(device, {.sockets = &sockets, .server_url = server.ToString(), .guest = own_server.has_value()});
  GameSettings game = options.game;
  // The server answers the data endpoint's requests on the port of its rooms.
  game.data_endpoint = (server.secure ? "https://" : "http://") + server.Authority();
  InstallGame(device, std::move(game));
  window.Run(device);
  preferences.Close();
}

}  // namespace
}  // namespace kestrune

int main(int argc, char** argv) try {
  kestrune::Options options;
  CLI::App app("Kestrune, a 3D Ludo game. F11 is full screen.", "kestrune");
  app.add_option_function<std::string>(
         "--server", [&](const std::string& url) { options.server = kestrune::net::ServerUrl::Parse(url); },
         "A shared server to play on: ws://HOST:PORT or wss://HOST:PORT")
      ->type_name("URL");
  app.add_option("--wallet-key", options.game.wallet_key, "The server's name for the coin wallet")
      ->type_name("KEY")
      ->capture_default_str();
  app.add_option("--profile", options.profile, "Whose progress to use; each running copy needs its own")
      ->type_name("NAME")
      ->capture_default_str();
  app.add_option("--data-dir", options.data_dir, "Where profiles are kept, in place of $XDG_DATA_HOME/kestrune")
      ->type_name("DIR");
  app.add_option("--size", options.size, "The size of the window")->type_name("WxH")->capture_default_str();
  app.add_option("--seed", options.seed, "The random seed, to have the same dice again")->type_name("N");
  CLI11_PARSE(app, argc, argv);
  kestrune::Play(options);
} catch (const std::exception& error) {
  kestrune::Tell(error.what());
  return 1;
}
