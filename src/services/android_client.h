// The layer over the platform's SDK. It signs in, knows who is signed in, delivers invitations, and makes the calls
// through which the clients of the single services (rooms, leaderboards, saved games, ...) reach the SDK.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/game_services_client_configuration.h"
#include "services/java_util.h"
#include "services/quorvane_login_callback.h"
#include "services/turns/android_tbmp_client.h"

namespace kestrune {

// Whether a request succeeded, and why not.
using StatusCallback = std::function<void(bool success, const std::string& message)>;

class IRealTimeMultiplayerClient;

class AndroidClient {
 public:
  static constexpr int PROFILE_UNVERFIFIED = 0, PROFILE_EMAIL_VERIFIED = 1, PROFILE_PHONE_VERFIRIED = 2,
                       PROFILE_BOTH_VERIFIED = 3;

  explicit AndroidClient(GameServicesClientConfiguration configuration);
  AndroidClient(const AndroidClient&) = delete;
  AndroidClient& operator=(const AndroidClient&) = delete;
  ~AndroidClient();

  // Signing in. Each attempt builds a new SDK client object.

  // The callback must live for as long as the game runs.
  void Authenticate(QuorvaneLoginCallback& quorvaneLoginCallback);
  void Authenticate(StatusCallback callback);
  bool IsAuthenticated() const { return mAuthState == AuthState::Authenticated; }
  void SignOut(StatusCallback resultCallback);
  void SetSignOutCallback(StatusCallback callback) { signoutResultCallback = std::move(callback); }

  // The signed-in player, fetched afresh each time. Any failure gives the empty text.

  std::string GetUserId() const { return AskPlayer("getPlayerId"); }
  std::string GetUserDisplayName() const { return AskPlayer("getDisplayName"); }
  std::string GetUserImageUrl() const { return AskPlayer("getIconImageUrl"); }
  std::string GetUserEmail() const { return AskPlayer("getEmailid"); }
  std::string getUniqueUserID() const { return AskPlayer("getUniqueUserID"); }
  int GetUserVerifiedType() const;

  // Invitations.

  void RegisterInvitationDelegate(InvitationReceivedDelegate invitationDelegate);
  void ClearInvitationIfFromNotification(const std::string& invitationId);

  // Made at first use, which is when it registers with the native message library.
  IRealTimeMultiplayerClient& GetRtmpClient();
  AndroidTbmpClient& GetTbmpClient() { return mTbmpClient; }

  // The way to the SDK.

  static bridge::Value GetActivity() { return JavaUtil::GetActivity(); }
  // Null before the first Authenticate.
  const bridge::Value& GetQuorvaneClient() const { return apiclient; }
  const bridge::Value& GetLoginCallBackInstance() const { return currentConnectionCallbackInstance; }

  // Calls a method of the service in a static field of an SDK class, or with no field name a static method of the
  // class. The SDK client object goes before `args`.
  template <class Result = void, class... Args>
  Result CallSdkApi(std::string_view className, std::string_view fieldName, std::string_view methodName,
                    Args&&... args) const {
    const bridge::Value target =
        fieldName.empty() ? JavaUtil::GetSdkClass(className) : JavaUtil::GetSdkField(className, fieldName);
    return target.Call<Result>(methodName, apiclient, std::forward<Args>(args)...);
  }

  // The same for a method that answers later. `callbackProxy` comes from JavaUtil::ResultCallback.
  template <class... Args>
  void CallSdkApiWithResult(std::string_view className, std::string_view fieldName, std::string_view methodName,
                            const bridge::Value& callbackProxy, Args&&... args) const {
    const bridge::Value pending =
        CallSdkApi<bridge::Value>(className, fieldName, methodName, std::forward<Args>(args)...);
    pending.Call("setResultCallback", callbackProxy);
  }

  // Runs `call` at once if the player is signed in, and posts `callback` with whether it did. `desc` is for the reader.
  void CallClientApi(std::string_view desc, const std::function<void()>& call,
                     std::function<void(bool)> callback = {}) const;

 private:
  enum class AuthState { Unauthenticated, Authenticated };

  void Connect();
  bridge::Value ConnectionCallback();
  void OnConnected(const bridge::Value& bundle);
  void OnSignedOut(bool status);
  void CheckForConnectionExtras(const bridge::Value& bundle);
  void TellGame(std::string_view what, std::function<void(QuorvaneLoginCallback&)> tell);
  void AnswerSilentAuthCallbacks(bool success, const std::string& message);

  bridge::Value CurrentPlayer() const;
  std::string AskPlayer(std::string_view method) const;

  void RegisterInvitationListener();
  void OnInvitationReceived(const bridge::Value& invitationObj);
  void OnInvitationFromNotification(const bridge::Value& invitationObj);
  void OnMatchFromNotification(const bridge::Value& matchObj);
  void DeliverInvitation(Invitation invitation, bool shouldAutoAccept);

  GameServicesClientConfiguration mConfiguration;
  bridge::Value apiclient, currentConnectionCallbackInstance;
  AuthState mAuthState = AuthState::Unauthenticated;
  QuorvaneLoginCallback* quorvaneLoginCallbackInstance = nullptr;
  std::vector<StatusCallback> mSilentAuthCallbacks;
  StatusCallback signoutResultCallback;
  std::string servicedown_from, servicedown_to;

  bool mRegisteredInvitationListener = false;
  InvitationReceivedDelegate mInvitationDelegate;
  std::optional<Invitation> mInvitationFromNotification;

  std::unique_ptr<IRealTimeMultiplayerClient> rtmpClient;
  AndroidTbmpClient mTbmpClient{*this};
};

}  // namespace kestrune
