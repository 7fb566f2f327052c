/*
 * Opens the profile screen and sends profile changes to the SDK, both only when the gate admits
 * them. The answer to an update is turned into a UserProfile, which is empty when there is nothing
 * to show for it.
 */
#include "services/records/profile_client.h"

#include "engine/log.h"

namespace kestrune {
namespace {

using bridge::Value;
using JavaUtil::GetText;
using JavaUtil::kGames;

constexpr std::string_view kService = "ProfileOperations";

UserProfile ConvertProfile(const Value& result) {
  // A refusal may carry the player as it was, which must not pass for the new one.
  if (JavaUtil::GetStatusCode(result) != JavaUtil::kStatusOk) return {};
  const Value player = JavaUtil::CallNullSafeObjectMethod(result, "getLoginPlayer");
  // An accepted update that brings no player back looks the same to the caller as a refused one.
  if (player.null()) return {};
  Log::Debug("Updated the profile of {}", GetText(player, "getPlayerId"));
  // Filled by position, so the order must be that of the fields in UserProfile. They are all
  // strings, and a swapped pair would still compile.
  return {GetText(player, "getPlayerId"), GetText(player, "getEmailid"), GetText(player, "getPhoneNumber"),
          GetText(player, "getDisplayName"), GetText(player, "getIconImageUrl")};
}

}  // namespace

// There is no callback: neither a refusal by the gate nor a screen that fails to open is reported
// to the caller.
void ProfileClient::showMyProfile(const std::string& playerID) const {
  if (!gate_.Admits("showProfile")) return;
  Logger::d("showProfile");
  JavaUtil::StartActivity(
      [&] { return gate_.client().CallSdkApi<Value>(kGames, kService, "getProfileViewIntent", playerID); });
}

void ProfileClient::UpdateProfile(const std::string& emailid, const std::string& phoneno, const std::string& password,
                                  const std::string& imagedData, const std::string& displayName,
                                  const std::string& playerid, ProfileCallback profilecallback) const {
  // The callback is called without a test, here and on the SDK's answer, so it must not be empty.
  if (!gate_.Admits("UpdateProfile")) return profilecallback({});
  gate_.client().CallSdkApiWithResult(
      kGames, kService, "updateProfile",
      JavaUtil::ResultCallback([profilecallback = std::move(profilecallback)](const Value& result) {
        profilecallback(ConvertProfile(result));
      }),
      emailid, phoneno, password, imagedData, displayName, "", playerid, "");
}

}  // namespace kestrune
