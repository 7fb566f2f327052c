/*
 * Asks the Android install-referrer service where the install came from and stores the answer in
 * the preferences. GetInstallReferrer opens a connection, and the rest happens in the callback
 * once the service reports that it is set up. StoreReferrer then picks the partner's or the
 * store's parameter names and writes one preference for each.
 */
#include "game/marketing/install_referrer_manager.h"

#include "engine/http.h"
#include "engine/preferences.h"
#include "game/marketing/marketing_services.h"
#include "services/java_util.h"

namespace kestrune {
namespace {

constexpr std::string_view kClient = "com.android.installreferrer.api.InstallReferrerClient";
constexpr std::string_view kListener = "com.android.installreferrer.api.InstallReferrerStateListener";

// What each key of the preferences is read from, in a referrer of each kind; nothing where that kind leaves it be.
struct Column {
  const char* key;
  const char* from_partner;
  const char* from_store;
};
constexpr Column kColumns[] = {
    {"Source", "af_prt", "utm_source"},
    {"Medium", "af_siteid", "utm_medium"},
    {"Campaign", "af_sub_siteid", "utm_campaign"},
    {"PageName", "pid", nullptr},
    {"FormName", "af_c_id", nullptr},
    {"CampaignName", "c", "utm_campaign"},
    {"AdsetName", "af_adset", nullptr},
    {"AdName", "af_adset_id", nullptr},
};

}  // namespace

void InstallReferrerManager::GetInstallReferrer() {
  Log::Debug("Install Referrer: calling");
  try {
    // Kept in a member because the connection finishes after this function has returned, and the
    // callback reads the referrer from the same client.
    client_ = marketing::Class(kClient)
                  .Call<bridge::Value>("newBuilder", JavaUtil::GetActivity())
                  .Call<bridge::Value>("build");
    const auto listener = std::make_shared<bridge::Proxy>(std::string(kListener));
    listener->On("onInstallReferrerSetupFinished", [self = Ref<InstallReferrerManager>(*this)](int code) {
      if (self) self->OnInstallReferrerSetupFinished(code);
    });
    listener->On("onInstallReferrerServiceDisconnected", [] { Log::Debug("Install Referrer service disconnected."); });
    client_.Call("startConnection", listener);
  } catch (const bridge::Error& error) {
    Log::Warning("Install Referrer Error: {}", error.what());
  }
}

void InstallReferrerManager::OnInstallReferrerSetupFinished(int responseCode) {
  if (responseCode != kResponseOk)
    return Log::Debug("Install Referrer connection failed with response code: {}", responseCode);
  try {
    // The two calls share a name but differ: the first returns a details object, the second the
    // text inside it. The optional allows for a null text.
    const auto text =
        client_.Call<bridge::Value>("getInstallReferrer").Call<std::optional<std::string>>("getInstallReferrer");
    if (!text) return;
    StoreReferrer(*text);
    Log::Debug("Install Referrer: {}", *text);
    client_.Call("endConnection");
  } catch (const bridge::Error& error) {
    Log::Warning("Error getting Install Referrer details: {}", error.what());
  }
}

// A referrer with "af_prt" anywhere in it is read as a partner's, even if it has "utm_source" too.
// With neither, nothing is written and earlier preferences stay. From a store referrer, rows
// without a store name are left alone, and Campaign and CampaignName both get utm_campaign.
void InstallReferrerManager::StoreReferrer(const std::string& installReferrer) {
  const bool partner = installReferrer.find("af_prt") != std::string::npos;
  if (!partner && installReferrer.find("utm_source") == std::string::npos) return;
  for (const Column& column : kColumns) {
    if (const char* parameter = partner ? column.from_partner : column.from_store)
      Prefs().SetString(column.key, GetUTMParameter(installReferrer, parameter));
  }
  // The whole text is kept as well, undecoded, including parameters that the table does not list.
  Prefs().SetString("Param5", installReferrer);
}

// Looking for utm_medium in "utm_source=web&utm_medium=cpc", it cuts off the first 15 characters,
// then matches the second piece and returns "cpc". Names must match in full, so "c" does not find
// "af_c_id", and the first match wins. Without a match the result is kUnknown, which StoreReferrer
// writes like any other value.
std::string InstallReferrerManager::GetUTMParameter(std::string_view installReferrer, std::string_view parameter) {
  while (!installReferrer.empty()) {
    const std::string_view piece = installReferrer.substr(0, installReferrer.find('&'));
    // The last piece has no '&' after it, so its size plus one would run past the end; min stops
    // there and the loop ends.
    installReferrer.remove_prefix(std::min(installReferrer.size(), piece.size() + 1));
    // Only the first '=' divides name from value, so a value may contain more of them. A piece
    // without one is skipped.
    const std::size_t equals = piece.find('=');
    if (equals != piece.npos && piece.substr(0, equals) == parameter) return UrlDecode(piece.substr(equals + 1), false);
  }
  return std::string(kUnknown);
}

}  // namespace kestrune
