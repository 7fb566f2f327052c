/*
 * Builds a lead record as JSON and posts it in a coroutine. SendPlayerDetailsLoop copies its text
 * arguments and runs SendPlayerDetails, which checks for a host, has PlayerDetails build the body,
 * posts it and logs the answer. PlayerDetails reads the preferences, the coin balance, the
 * daily-reward data and the device's id as they are at that moment, so a report shows the state
 * when it was made.
 */
#include "game/marketing/loop_manager.h"

#include <nlohmann/json.hpp>

#include "engine/http.h"
#include "engine/preferences.h"
#include "game/game_settings.h"
#include "game/marketing/device_id_generator.h"
#include "game/records/game_manager.h"
#include "game/records/inventory.h"
#include "game/server_custom_data.h"

namespace kestrune {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kProduct = "Kestrunes_And_App";
constexpr std::string_view kDailyReward = "Daily reward";

// A key that was never stored reads as "not set", which keeps it apart from the fields that are
// sent as empty text.
std::string Pref(std::string_view key) { return Prefs().GetString(key, "not set"); }

// The day of the reward cycle that the player is on, for reports of a daily reward.
Json Quantity(const std::string& leadsource) {
  // The result is JSON because its type varies: a number for a daily reward, empty text for
  // everything else. With a current day of 3 and a reward listed for day 3, "qty" is 3.
  if (leadsource != kDailyReward) return "";
  const DailyRewardData& rewards = GameManager::Instance()->GetDailyRewardData();
  for (const DailyReward& reward : rewards.rewards) {
    if (reward.day == rewards.currentday) return reward.day;
  }
  // The cycle lists no reward for the current day, so the field stays empty text.
  return "";
}

}  // namespace

std::string LoopManager::PlayerDetails(const std::string& leadsource, const std::string& pagename,
                                       const std::string& formname, const std::string& compaign_name,
                                       const std::string& playerid, const std::string& adsetname) {
  const Json one = Json::array({1});
  // An ordered object keeps its keys in the order they are first assigned, so the lines below also
  // set the order of the fields in the text sent.
  Json record;
  record["first_name"] = Pref("fname");
  record["last_name"] = "";
  record["mobile_number"] = playerid == kUnregistered ? DeviceIdGenerator::GenerateDeviceId() : playerid;
  record["channel_ids"] = one;
  record["lead_source"] = leadsource;
  record["email"] = Pref("email");
  record["product"] = kProduct;
  record["qty"] = Quantity(leadsource);
  for (const char* key : {"province", "district", "city"}) record[key] = "";
  record["source"] = Pref("Source");
  record["medium"] = Pref("Medium");
  record["campaign"] = Pref("Campaign");
  for (const char* key : {"gender", "age"}) record[key] = "";
  record["pagename"] = pagename;
  record["formname"] = formname;
  record["campaignname"] = compaign_name;
  // Both branches are wrapped in Json to give the conditional one type. The coin balance goes out
  // as a number, a given name as text.
  record["adsetname"] = adsetname.empty() ? Json(Inventory::Coins()) : Json(adsetname);
  record["adname"] = Pref("AdName");
  record["param1"] = DeviceIdGenerator::GenerateDeviceId();
  record["param2"] = ServerCustomData::ReturnGameVersion();
  for (const char* key : {"param3", "param4"}) record[key] = "";
  record["param5"] = Pref("Param5");
  record["message_ids"] = one;
  for (const char* key : {"schedule_datetime", "schedule_datetime_2", "schedule_datetime_3", "schedule_datetime_4"})
    record[key] = "";
  record["price"] = "";
  record["flag"] = "green";
  record["generated_datetime"] = "";
  record["user"] = "report";
  // An indent of -1 puts everything on one line. With the replace handler, bytes that are not
  // valid UTF-8 become the replacement character; the default handler would throw and lose the
  // record.
  return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void LoopManager::SendPlayerDetailsLoop(std::string_view leadsource, std::string_view pagename,
                                        std::string_view formname, std::string_view compaign_name,
                                        std::string_view playerid) {
  try {
    // The views may end with the caller's statement while the report is still under way, so each
    // is copied into a string. The empty last argument makes the record carry the coin balance.
    Run(SendPlayerDetails(std::string(leadsource), std::string(pagename), std::string(formname),
                          std::string(compaign_name), std::string(playerid), ""));
  } catch (const std::exception& error) {
    Log::Warning("loop 333 {}", error.what());
  }
}

// The parameters are taken by value so that they live in the coroutine's frame; references could
// dangle after the wait.
Routine LoopManager::SendPlayerDetails(std::string leadsource, std::string pagename, std::string formname,
                                       std::string compaign_name, std::string playerid, std::string adsetname) const {
  Log::Debug("Lead report {}|{}|{}|{}|{}|{}", leadsource, pagename, formname, compaign_name, playerid, adsetname);
  const std::string& host = game_settings->lead_form_host;
  // Checked before the record is built, so without a host neither the preferences nor the device's
  // id is read.
  if (host.empty()) {
    Log::Debug("No lead-form host is set: the report \"{}\" stays here", leadsource);
    co_return;
  }
  // The credential follows "Basic " as it stands; nothing here encodes it.
  const HttpCall call({.method = HttpRequest::Method::kPost,
                       .url = host + std::string(kPath),
                       .headers = {{"Content-Type", "application/json"},
                                   {"Accept", "*/*"},
                                   {"Authorization", "Basic " + game_settings->lead_form_credential}},
                       .body = PlayerDetails(leadsource, pagename, formname, compaign_name, playerid, adsetname)});
  co_await call.Answered();
  if (call.response().ok()) {
    Log::Debug("Loop request Response: {}", call.response().body);
  } else {
    Log::Error("Error: {}", call.response().error);
  }
}

}  // namespace kestrune
