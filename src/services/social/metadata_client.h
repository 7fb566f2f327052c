// What the platform knows of this game and of the player's account. Signed out, every answer is empty, or false.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "services/sign_in_gate.h"

namespace kestrune {

// Stores no answers: each question is put to the SDK again, by way of AskGame for the texts of the
// current game's object and AskSdk for methods of the SDK class itself. The gate is held by
// reference and must outlive this client.
class MetadataClient {
 public:
  using TokenCallback = std::function<void(const std::optional<std::string>&)>;

  explicit MetadataClient(const SignInGate& gate) : gate_(gate) {}

  std::string getGameID() const { return AskGame("getGameID", "getApplicationId"); }
  std::string getGamegameIconURl() const { return AskGame("getGamegameIconURl", "getIconImageUrl"); }
  std::string getGameShareURl() const { return AskGame("getGameShareURl", "getGameUrl"); }

  bool isUpdateAviable() const { return AskSdk<bool>("isUpdateAviable"); }
  bool isForceUpdate() const { return AskSdk<bool>("isForceUpdate"); }
  std::string getupdateURL() const { return AskSdk<std::string>("getupdateURL"); }

  // Signed out gives the same answer as unverified, so a caller that must tell them apart has to
  // ask the gate.
  int GetUserVerifiedType() const {
    return gate_.Admits("GetUserVerifiedType") ? gate_.client().GetUserVerifiedType()
                                               : AndroidClient::PROFILE_UNVERFIFIED;
  }

  // The session's token never leaves the SDK, so these answer with nothing of value.
  static std::string GetToken() { return ""; }
  std::string GetAccessToken() const { return gate_.Admits("GetAccessToken") ? "0000000" : ""; }
  void GetServerAuthCode(const TokenCallback& callback) const { gate_.Decline("GetServerAuthCode", callback); }
  void GetIdToken(const TokenCallback& callback) const {
    // Only adds a log line. Without a client nobody is signed in, so Decline logs its refusal as
    // well and then calls back with no value.
    if (!gate_.HasClient()) Logger::e("No client available, calling back with null.");
    gate_.Decline("GetIdToken", callback);
  }

 private:
  std::string AskGame(std::string_view operation, std::string_view getter) const {
    if (!gate_.Admits(operation)) return "";
    return JavaUtil::GetText(
        gate_.client().CallSdkApi<bridge::Value>(JavaUtil::kGames, "GamesMetadata", "getCurrentGame"), getter);
  }

  // The one string is both the name in the log and the method called, so changing it changes the
  // call. Signed out, Answer() yields false or an empty string.
  template <class Answer>
  Answer AskSdk(std::string_view method) const {
    return gate_.Admits(method) ? JavaUtil::GetSdkClass(JavaUtil::kGames).Call<Answer>(method) : Answer();
  }

  const SignInGate& gate_;
};

}  // namespace kestrune
