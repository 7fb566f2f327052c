/*
 * Gets the game's configuration from a web endpoint and uses built-in values for the objects that
 * do not arrive. Start() sends one request; a good answer goes to ApplyServerData(), which fills
 * the four configuration objects, notes the server's clock and then judges whether an update is
 * out, while a missing endpoint or a failed request leads to SetDefaultValues(). RemoteObject
 * wraps a JSON object for reading, and its getters give nothing for a key that is absent or of the
 * wrong type.
 */
#include "game/server_custom_data.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/preferences.h"

namespace kestrune {
namespace {

using Json = RemoteObject::Json;

constexpr std::string_view kDataPath = "/api/addData.php";
constexpr std::string_view kPackage = "com.pelbrook.kestrune";
// Compared with the server's version_code: 64 there means no update, 65 means there is one.
constexpr int kInstalledVersion = 64;

constexpr std::string_view kDefaultPlacements = R"({
  "onloadingover": false, "placement_menu_afk": true, "myprofile": true, "leaderboard": true, "gamepause": true,
  "gameplayduration": true, "addurationtime": 300, "gameover": true, "coinplus": false, "shopopen": false,
  "settingopen": false, "powerupopen": false, "heroopen": false, "tutorialopen": false, "tutorialskip": false,
  "tutorialend": false, "onquickplayclick": false, "onlocalmodeclick": false, "aboutopen": true,
  "socialpageopen": false, "dailyreward": false, "dailyquest": false, "afterspinwheelstop": true,
  "aftermedalchestopening": true, "onclickingmedalchest": true})";
// The same prices as Inventory's constructor gives, so a change to one belongs in the other.
constexpr std::string_view kDefaultPrices =
    R"({"spinnercard": 150, "renamecard": 500, "avatarcard": 500, "roomkey": 250, "emoji": 100})";
constexpr std::string_view kDefaultRewards =
    R"({"day1": 50, "day2": 75, "day3": 100, "day4": 125, "day5": 150, "day6": 175, "day7": 200})";

// The game's page in the app store; empty when no store is set.
std::string StorePage() {
  const std::string& store = game_settings->store_host;
  return store.empty() ? "" : fmt::format("{}/store/apps/details?id={}", store, kPackage);
}

// Names the installed version, so the check finds no update when the answer lacks updateconfig.
RemoteObject DefaultUpdate() {
  return RemoteObject(Json{{"version_code", kInstalledVersion}, {"isforceupdate", false}, {"URL", StorePage()}});
}

// Throws on malformed text, so it suits only the built-in strings above.
RemoteObject Parsed(std::string_view text) { return RemoteObject(Json::parse(text)); }

}  // namespace

// Anything but an object, null included, leaves json_ empty. The JSON is copied, so a child
// outlives the answer it was cut from.
RemoteObject::RemoteObject(const Json& json) {
  if (json.is_object()) json_ = std::make_shared<const Json>(json);
}

bool RemoteObject::Has(std::string_view key) const { return json_ && json_->contains(key); }

std::optional<bool> RemoteObject::Flag(std::string_view key) const {
  if (!Has(key) || !json_->at(key).is_boolean()) return std::nullopt;
  return json_->at(key).get<bool>();
}

std::optional<std::int64_t> RemoteObject::Number(std::string_view key) const {
  if (!Has(key) || !json_->at(key).is_number_integer()) return std::nullopt;
  return json_->at(key).get<std::int64_t>();
}

std::optional<std::string> RemoteObject::Text(std::string_view key) const {
  if (!Has(key) || !json_->at(key).is_string()) return std::nullopt;
  return json_->at(key).get<std::string>();
}

// Takes a number or its text, so 65 and "65" both give 65. The text must be a number to its very
// end: "65b", "65 " and an empty one give nothing.
std::optional<int> RemoteObject::Integer(std::string_view key) const {
  std::int64_t value = 0;
  if (const std::optional<std::int64_t> number = Number(key)) {
    value = *number;
  } else if (const std::optional<std::string> text = Text(key)) {
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
  } else {
    return std::nullopt;
  }
  // Checked before the cast, which would otherwise cut 4294967361 down to 65.
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

RemoteObject RemoteObject::Child(std::string_view key) const {
  return Has(key) ? RemoteObject(json_->at(key)) : RemoteObject();
}

const RemoteObject::Json& RemoteObject::json() const {
  if (!json_) throw std::logic_error("the remote configuration has no such object");
  return *json_;
}

int ServerCustomData::ReturnGameVersion() { return kInstalledVersion; }

std::string ServerCustomData::ReturnVersionName() { return KESTRUNE_VERSION; }

std::optional<HttpRequest> ServerCustomData::DataEndpointRequest() {
  const std::string& endpoint = game_settings->data_endpoint;
  if (endpoint.empty()) return std::nullopt;
  return HttpRequest{.method = HttpRequest::Method::kPost,
                     .url = endpoint + std::string(kDataPath),
                     .headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"Accept", "*/*"}},
                     .body = "params=" + Json{{"quorvaneid", game_settings->game_id}}.dump()};
}

void ServerCustomData::Awake() {
  BecomeLastingInstance();
  const std::string channel = activeChannel == Channel::Dornel ? "Dornel" : "PlayStore";
  Prefs().SetString("Channel", channel);
  Log::Debug("Saved Channel: {}", Prefs().GetString("Channel"));
}

void ServerCustomData::Start() {
  GetServerData();
  version_code = ReturnGameVersion();
}

void ServerCustomData::GetServerData() {
  std::optional<HttpRequest> request = DataEndpointRequest();
  if (!request) {
    Log::Debug("No data endpoint is set, so the configuration is the built-in one");
    return SetDefaultValues();
  }
  // The routine may go on after this method has returned, so it takes the request with it instead
  // of referring to the local one.
  Run([this, request = std::move(*request)]() -> Routine {
    const HttpCall call(request);
    co_await call.Answered();
    if (!call.response().ok()) {
      Log::Debug("CheckAdsPriority :: Ads check Error: {}", call.response().error);
      SetDefaultValues();
    } else {
      ApplyServerData(call.response().body);
    }
  });
}

void ServerCustomData::ApplyServerData(const std::string& body) {
  // With exceptions off, malformed text parses to a discarded value, which is not an object
  // either, so one test catches both.
  const Json json = Json::parse(body, nullptr, false);
  if (!json.is_object()) {
    // Not an answer of the endpoint's at all, such as a network's sign-in page: what is in force stays.
    Log::Warning("The remote configuration's answer is not a JSON object");
    // One object speaks for all four, because they are filled together.
    if (!adsJsonConfig.exists()) SetDefaultValues();
    return;
  }
  const RemoteObject data = RemoteObject(json).Child("addData");
  if (!data.exists()) {
    Log::Warning("The remote configuration's answer has no addData");
    return SetDefaultValues();
  }
  // An object that the answer lacks keeps its built-in value, so that every reader always finds one.
  const auto take = [&](RemoteObject& object, std::string_view key, const auto& fallback) {
    // Only a whole object is replaced. An adconfig that lacks one placement is kept as it came, so
    // its readers can still meet a missing key.
    object = data.Child(key);
    if (object.exists()) return;
    Log::Warning("The remote configuration has no {}, so it is the built-in one", key);
    object = fallback();
  };
  take(updateJsonConfig, "updateconfig", DefaultUpdate);
  take(adsJsonConfig, "adconfig", [] { return Parsed(kDefaultPlacements); });
  take(shop_pricesConfig, "shoppriceconfig", [] { return Parsed(kDefaultPrices); });
  take(dailyrewardConfig, "dailyrewardconfig", [] { return Parsed(kDefaultRewards); });
  // utctime lies beside addData, not inside it. The stamp and its arrival are set as a pair, since
  // ServerNow() needs both; a stamp of 0 or less leaves the former pair in force.
  if (const std::optional<std::int64_t> utc = RemoteObject(json).Number("utctime"); utc && *utc > 0) {
    ServerTimeStamp = *utc;
    stamp_arrived_ = Time::Utc();
  }
  OnCheckUpdateAvailable(updateJsonConfig);
}

std::int64_t ServerCustomData::ServerNow() const {
  const std::int64_t device = Time::Utc();
  // A stamp of 1000 that came when the device read 900 gives 1060 once the device reads 960, so a
  // device clock that is off by a constant does not matter.
  return ServerTimeKnown() ? ServerTimeStamp + (device - stamp_arrived_) : device;
}

// Leaves the server's time and the verdict on an update as they were.
void ServerCustomData::SetDefaultValues() {
  updateJsonConfig = DefaultUpdate();
  adsJsonConfig = Parsed(kDefaultPlacements);
  shop_pricesConfig = Parsed(kDefaultPrices);
  dailyrewardConfig = Parsed(kDefaultRewards);
}

void ServerCustomData::OnCheckUpdateAvailable(const RemoteObject& updateconfig) {
  // Without a usable number this is 0, which is below the installed version and so means no
  // update.
  version_code = updateconfig.Integer("version_code").value_or(0);
  isforceupdate = updateconfig.Flag("isforceupdate").value_or(false);
  gameupdate_link = updateconfig.Text("URL").value_or("");
  // The prompt opens it, so it must be a web page.
  if (!gameupdate_link.empty() && !IsWebAddress(gameupdate_link)) {
    Log::Warning("The update link is not a web address, so it is dropped");
    gameupdate_link.clear();
  }
  Log::Debug("server version {}  gameversion {}", version_code, ReturnGameVersion());
  isUpdateAvailable = ReturnGameVersion() < version_code;
}

}  // namespace kestrune
