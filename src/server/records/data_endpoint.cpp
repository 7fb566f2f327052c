// The configuration that a game fetches over HTTP before anyone signs in: the update prompt, where advertisements are
// shown, prices, daily rewards, the entry fee, and the server's clock.
#include <fmt/core.h>

#include "server/records/records.h"

namespace kestrune::server {
namespace {

constexpr std::string_view kPath = "/api/addData.php";

// No game is older than version 1, so none is asked to update.
constexpr std::string_view kDefaults = R"({
  "updateconfig": {"version_code": 1, "isforceupdate": false, "URL": ""},
  "adconfig": {
    "onloadingover": false, "placement_menu_afk": true, "myprofile": true, "leaderboard": true, "gamepause": true,
    "gameplayduration": true, "addurationtime": 300, "gameover": true, "coinplus": false, "shopopen": false,
    "settingopen": false, "powerupopen": false, "heroopen": false, "tutorialopen": false, "tutorialskip": false,
    "tutorialend": false, "onquickplayclick": false, "onlocalmodeclick": false, "aboutopen": true,
    "socialpageopen": false, "dailyreward": false, "dailyquest": false, "afterspinwheelstop": true,
    "aftermedalchestopening": true, "onclickingmedalchest": true},
  "shoppriceconfig": {"spinnercard": 150, "renamecard": 500, "avatarcard": 500, "roomkey": 250, "emoji": 100},
  "dailyrewardconfig": {"day1": 50, "day2": 75, "day3": 100, "day4": 125, "day5": 150, "day6": 175, "day7": 200},
  "gameconfig": {"resetdata": 0}
})";

// A change may add keys to the objects above, but neither take one away nor change its type.
void Overlay(Json& configuration, const std::string& changes_text) {
  const auto refuse = [](const std::string& why) { throw std::invalid_argument("the remote configuration " + why); };
  const Json changes = Json::parse(changes_text, nullptr, false);
  if (!changes.is_object()) refuse("is not a JSON object");
  for (const auto& [name, section] : changes.items()) {
    if (!configuration.contains(name) || !section.is_object()) refuse(fmt::format("can have no such \"{}\"", name));
    for (const auto& [key, value] : section.items()) {
      Json& setting = configuration[name][key];
      const bool fits = setting.is_number() ? value.is_number_integer() : setting.type() == value.type();
      if (!fits && !setting.is_null()) refuse(fmt::format("has the wrong type of value for \"{}\"", key));
      setting = value;
    }
  }
}

class DataEndpoint final : public Service {
 public:
  explicit DataEndpoint(Hub& hub) : environment_(hub.environment()) {
    if (hub.settings().entry_fee < 1) throw std::invalid_argument("the entry fee must be at least 1");
    Overlay(configuration_, hub.settings().remote_configuration);
    // The referees charge the entry fee of the settings, so the devices must be told no other.
    if (configuration_["gameconfig"].contains("entry_amount"))
      throw std::invalid_argument("the remote configuration cannot set the entry fee: give it as the entry fee");
    configuration_["gameconfig"]["entry_amount"] = hub.settings().entry_fee;
    hub.Route(std::string(kPath), std::bind_front(&DataEndpoint::Answer, this));
  }

 private:
  // The request names a game, but this server has only the one.
  HttpResponse Answer(const HttpRequest& request) const {
    if (request.method != "POST") return {.status = 405, .body = "Use POST\n"};
    return {.content_type = "application/json",
            .body = Json{{"addData", configuration_}, {"utctime", environment_.UtcSeconds()}}.dump()};
  }

  Environment& environment_;
  Json configuration_ = Json::parse(kDefaults);
};

}  // namespace

std::unique_ptr<Service> MakeDataEndpoint(Hub& hub) { return std::make_unique<DataEndpoint>(hub); }

}  // namespace kestrune::server
