// What whoever starts the game may set: the accounts and addresses of the outside services, and what came with the
// launch. It holds for the whole run. An address that is empty is not set, and what needs it says so or stays silent;
// by default nothing leaves the machine but the traffic to the game's own server.
#pragma once

#include <string>

#include "engine/device_local.h"

namespace kestrune {

struct GameSettings {
  enum class Channel { PlayStore, Dornel };

  std::string wallet_key = "coins";  // The server's name for the coin wallet.

  // The platform's data endpoint, as scheme, host and port: where the remote configuration and the entry fee come
  // from. The game's own server serves it on the port of its rooms.
  std::string data_endpoint;
  // The game's id on the platform, which the data endpoint is asked with.
  std::string game_id = "gm0000000000000a1";
  Channel channel = Channel::PlayStore;

  // Addresses that the game opens or shares, as scheme and host.
  std::string store_host;       // The app store, whose pages are at /store/apps/details?id=...
  std::string deep_link_host;   // Where invitation links point.
  std::string company_host;     // The maker's website, with its privacy policy.
  std::string brand_host;       // The maker's page of its games.
  std::string photos_host;      // The maker's pages on a photo network, a video site and a social network.
  std::string videos_host;
  std::string social_host;

  // The lead form: its service, and the credential sent with every report.
  std::string lead_form_host;
  std::string lead_form_credential;

  // Keys and ids of the outside services' accounts.
  std::string ads_app_key = "0a1b2c3d4";
  std::string ads_banner_id = "kestrunebanner01";
  std::string ads_interstitial_id = "kestrunebetween1";
  std::string ads_rewarded_id = "kestrunerewarded";
  std::string attribution_dev_key = "kestrune-attribution";
  std::string attribution_app_id = "com.pelbrook.kestrune";
  std::string push_app_id = "00000000-0000-4000-8000-00000000000a";
  std::string recorder_init_id = "kestrune";

  // What the launch brings: the referrer of the install, and a link that opened the game.
  std::string install_referrer;
  std::string deep_link;
};

inline constinit DeviceLocal<GameSettings> game_settings;

}  // namespace kestrune
