// The game, in a window.

#include <CLI/CLI.hpp>
#include <iostream>
#include <map>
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

// What the command line and the settings file fill in. The values set here are the defaults, and
// those registered with capture_default_str also appear in the help.
struct Options {
  // Left empty, it makes Play start a server inside this process.
  std::optional<net::ServerUrl> server;
  GameSettings game;
  std::string data_dir;
  std::string profile = "default";
  std::string size = kUsualWindowSize;
  // Drawn afresh at every launch unless --seed replaces it. Play logs the value, so a run's dice
  // can be had again by passing the logged number back.
  std::uint64_t seed = std::random_device()();
};

// Reaches the terminal only while no ChatterTrap holds standard error. Play calls it before making
// its trap, and main's handler runs after the trap has been unwound.
void Tell(std::string_view message) { std::cerr << "kestrune: " << message << '\n'; }

// The accounts and addresses of the outside services, and what comes with the launch. They may also be given in a
// settings file, one "name = value" a line, which keeps the credential out of the list of running programs.
void AddServiceOptions(CLI::App& app, GameSettings& game) {
  // CLI11 keeps a reference to the field and writes it during parsing, so the GameSettings must
  // outlive the parse. The type is only a word for the help; the text itself is not checked here.
  const auto text = [&](const char* name, std::string& field, const char* what, const char* type = "TEXT") {
    app.add_option(name, field, what)->type_name(type)->group("Services");
  };
  text("--data-endpoint", game.data_endpoint, "The platform's data endpoint, as scheme, host and port", "URL");
  text("--game-id", game.game_id, "The game's id on the platform");
  // The transformer turns the word into the enumerator before it is stored, so "partner" sets the
  // second channel, and a word outside the map is a parse error. Its own description is blanked so
  // that the help shows just store|partner.
  app.add_option("--channel", game.channel, "The distribution channel; the partner's shows no advertisements")
      ->transform(CLI::CheckedTransformer(
                      std::map<std::string, GameSettings::Channel>{{"store", GameSettings::Channel::PlayStore},
                                                                   {"partner", GameSettings::Channel::Dornel}})
                      .description(""))
      ->type_name("store|partner")
      ->group("Services");
  text("--store-host", game.store_host, "The app store, as scheme and host", "URL");
  text("--deep-link-host", game.deep_link_host, "Where invitation links point, as scheme and host", "URL");
  text("--company-host", game.company_host, "The maker's website, with its privacy policy", "URL");
  text("--brand-host", game.brand_host, "The maker's page of its games", "URL");
  text("--photos-host", game.photos_host, "The maker's page on a photo network", "URL");
  text("--videos-host", game.videos_host, "The maker's page on a video site", "URL");
  text("--social-host", game.social_host, "The maker's page on a social network", "URL");
  text("--lead-form-host", game.lead_form_host, "The lead-form service, as scheme and host; unset, no report is sent",
       "URL");
  text("--lead-form-credential", game.lead_form_credential, "The credential sent with every lead-form report");
  text("--ads-app-key", game.ads_app_key, "The advertising account's application key", "KEY");
  text("--ads-banner-id", game.ads_banner_id, "The banner's ad unit", "ID");
  text("--ads-interstitial-id", game.ads_interstitial_id, "The interstitials' ad unit", "ID");
  text("--ads-rewarded-id", game.ads_rewarded_id, "The rewarded videos' ad unit", "ID");
  text("--attribution-dev-key", game.attribution_dev_key, "The attribution account's developer key", "KEY");
  text("--attribution-app-id", game.attribution_app_id, "The game's id with the attribution service", "ID");
  text("--push-app-id", game.push_app_id, "The push-notification account's application id", "ID");
  text("--recorder-init-id", game.recorder_init_id, "The event recorder's init id", "ID");
  text("--install-referrer", game.install_referrer, "The store's referrer of this install, as a query text");
  text("--deep-link", game.deep_link, "A link that opened the game", "URL");
  // With the empty default no file is read unless --config names one. An option given on the
  // command line wins over the same name in the file.
  app.set_config("--config", "", "A settings file of these options, one \"name = value\" a line")->type_name("FILE");
}

// The order of the locals matters: they are destroyed in reverse, so the device goes before the
// window, speaker, HTTP client, sockets, preferences and log that were made for it.
void Play(const Options& options) {
  const glm::ivec2 size = ParseWindowSize(options.size);
  const Profile profile(options.data_dir.empty() ? DefaultDataDir().string() : options.data_dir, options.profile);
  LogFile log(profile.log_file());
  log.Write(LogLevel::kInfo, fmt::format("Starting with seed {}", options.seed));
  // Each shared server gets a preferences file of its own, named after its address, so progress
  // made there does not mix with progress on the built-in server.
  SqlitePreferenceStore preferences(
      options.server ? profile.preferences_file(options.server->ToFileName()) : profile.preferences_file(), log);
  // Has to come before the ChatterTrap below, or the notice would end up in the log instead of the
  // terminal.
  if (preferences.damage_notice()) Tell(*preferences.damage_notice());
  // Declared outside the expression that fills it, so that the server runs until Play ends. It
  // stays empty when a shared server is named, and has_value then tells the sdk whether to sign in
  // as a guest.
  std::optional<net::EmbeddedServer> own_server;
  const net::ServerUrl server =
      options.server ? *options.server
                     : own_server.emplace(profile.server_database_file(), log, options.game.wallet_key).url();

  // Made before the window and the speaker, and so destroyed after them: what their libraries
  // print while starting and closing is caught too.
  ChatterTrap chatter(profile.chatter_file(), log);
  const std::filesystem::path assets = FindAssets();
  GameWindow window(assets, profile.folder(), size);
  Speaker speaker(assets / "sounds", log);
  CurlHttpClient http(assets);
  net::WebSockets sockets(log);

  Device device({log, preferences, speaker, http, window}, options.seed);
  // Empties the trap on every poll. Declared after both the trap and the device, so it ends before
  // either of them.
  const Subscription draining = device.OnPoll.Subscribe([&] { chatter.Drain(); });
  sdk::Install(device, {.sockets = &sockets,
                        .server_url = server.ToString(),
                        .guest = own_server.has_value(),
                        .data_dir = profile.folder(),
                        .install_referrer = options.game.install_referrer,
                        .deep_link = options.game.deep_link});
  GameSettings game = options.game;
  // Unless another is named, the server answers the data endpoint's requests on the port of its rooms.
  if (game.data_endpoint.empty()) game.data_endpoint = (server.secure ? "https://" : "http://") + server.Authority();
  InstallGame(device, std::move(game));
  window.Run(device);
  // Reached only when Run returns normally; an exception from the game goes past it to main.
  preferences.Close();
}

}  // namespace
}  // namespace kestrune

// The function-level try also covers the making of the options and the parsing, so a failure
// anywhere prints one line and exits with 1.
int main(int argc, char** argv) try {
  kestrune::Options options;
  CLI::App app("Kestrune, a 3D Ludo game. F11 is full screen.", "kestrune");
  app.add_option_function<std::string>(
         "--server", [&](const std::string& url) { options.server = kestrune::net::ServerUrl::Parse(url); },
         "A shared server to play on: ws://HOST:PORT or wss://HOST:PORT")
      ->type_name("URL");
  // The same key goes to the built-in server and to the game's settings, so those two agree by
  // themselves. With --server it reaches only the game, and must match what that server was
  // started with.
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
  kestrune::AddServiceOptions(app, options.game);
  // Returns from main by itself after --help or a bad option, so Play runs only with options that
  // parsed.
  CLI11_PARSE(app, argc, argv);
  kestrune::Play(options);
} catch (const std::exception& error) {
  kestrune::Tell(error.what());
  return 1;
}
