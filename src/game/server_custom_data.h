// The remote configuration: where advertisements may show, the shop's prices, the daily rewards and the update prompt,
// and the server's clock. It is fetched from the platform's data endpoint when the game starts and whenever it comes
// back to the foreground, and falls back to built-in values when that fails. It lasts for the whole run.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/http.h"
#include "game/game_settings.h"

namespace kestrune {

// One object of the configuration, or none. What is absent, or of another type, reads as nothing.
class RemoteObject {
 public:
  using Json = nlohmann::ordered_json;

  RemoteObject() = default;
  // Nothing unless `json` is an object.
  explicit RemoteObject(const Json& json);

  bool exists() const { return json_ != nullptr; }
  bool Has(std::string_view key) const;
  std::optional<bool> Flag(std::string_view key) const;
  std::optional<std::int64_t> Number(std::string_view key) const;
  std::optional<std::string> Text(std::string_view key) const;
  // A whole number that fits an int, given as a number or as its decimal digits.
  std::optional<int> Integer(std::string_view key) const;
  // The object under `key`, or none.
  RemoteObject Child(std::string_view key) const;
  // Throws when there is none.
  const Json& json() const;

 private:
  std::shared_ptr<const Json> json_;
};

class ServerCustomData final : public Single<ServerCustomData> {
 public:
  using Channel = GameSettings::Channel;

  // The installed game's version code and name.
  static int ReturnGameVersion();
  static std::string ReturnVersionName();

  // The request for the data endpoint, which the entry fee is fetched with too; none when no endpoint is set.
  static std::optional<HttpRequest> DataEndpointRequest();

  // Asks for the configuration; the answer is applied when it comes.
  void GetServerData();
  void SetDefaultValues();
  // Applies an answer's body, or the defaults when it has no configuration in it.
  void ApplyServerData(const std::string& body);

  RemoteObject updateJsonConfig;
  RemoteObject adsJsonConfig;
  RemoteObject shop_pricesConfig;
  RemoteObject dailyrewardConfig;
  // Unix seconds, from the last good answer; 0 until one comes.
  std::int64_t ServerTimeStamp = 0;
  // The game's one clock for the daily rewards, in Unix seconds: the server's time as it last told it, plus the time
  // that has passed on this device since. Until the server has told it, the device's own.
  std::int64_t ServerNow() const;
  bool ServerTimeKnown() const { return ServerTimeStamp != 0; }

  // The update prompt.
  int version_code = 0;
  bool isforceupdate = false;
  std::string gameupdate_link;
  bool isUpdateAvailable = false;

  Channel activeChannel = game_settings->channel;

 private:
  void Awake() override;
  void Start() override;
  void OnCheckUpdateAvailable(const RemoteObject& updateconfig);

  std::int64_t stamp_arrived_ = 0;  // The device's Unix seconds when ServerTimeStamp came.
};

}  // namespace kestrune
