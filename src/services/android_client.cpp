/*
 * Signs in through the SDK and routes what it reports to the game. Each attempt builds an SDK
 * client with a callback proxy; a successful connection marks the player as signed in, registers
 * the configured delegates and then looks in the connection bundle for an invitation or a match.
 * Calls into the game's callbacks are handed to GameServicesHelperObject to be run on the game
 * thread. An invitation that comes before any delegate is held until one is registered.
 */
#include "services/android_client.h"

#include "engine/log.h"
#include "services/game_services_helper_object.h"
#include "services/logger.h"
#include "services/rooms/android_rtmp_client.h"
#include "services/turns/match_conversion.h"

namespace kestrune {
namespace {

using bridge::Value;
using JavaUtil::kGames;

// How the SDK knows a game that reaches it through the bridge.
constexpr int kPlatformCode = 2;

// Null when there is no bundle, or no such key in it.
Value Extra(const Value& bundle, std::string_view getter, std::string_view key) {
  return !bundle.null() && bundle.Call<bool>("containsKey", key) ? bundle.Call<Value>(getter, key) : Value();
}

}  // namespace

AndroidClient::AndroidClient(GameServicesClientConfiguration configuration) : mConfiguration(std::move(configuration)) {
  GameServicesHelperObject::CreateObject();
  Logger::d("invitation listener:::: androidclient::::{}", mConfiguration.mInvitationDelegate ? "set" : "");
}

// Defined here because the header only declares IRealTimeMultiplayerClient, and the unique_ptr
// needs the complete type to delete it.
AndroidClient::~AndroidClient() = default;

IRealTimeMultiplayerClient& AndroidClient::GetRtmpClient() {
  if (!rtmpClient) rtmpClient = std::make_unique<AndroidRtmpClient>(*this);
  return *rtmpClient;
}

void AndroidClient::Authenticate(QuorvaneLoginCallback& quorvaneLoginCallback) {
  // Set before connecting, so that the first event already finds it. A later call replaces the
  // earlier callback.
  quorvaneLoginCallbackInstance = &quorvaneLoginCallback;
  Connect();
}

void AndroidClient::Authenticate(StatusCallback callback) {
  // Callbacks pile up until a connection succeeds or fails, and that one result answers all those
  // waiting, even if several attempts were started.
  mSilentAuthCallbacks.push_back(std::move(callback));
  Connect();
}

void AndroidClient::SignOut(StatusCallback resultCallback) {
  // Stored before the call because the answer comes separately, through onSignedOut.
  SetSignOutCallback(std::move(resultCallback));
  apiclient.Call("signOut");
}

void AndroidClient::Connect() {
  const Value builder = bridge::New(JavaUtil::SdkName("common.api.QuorvaneClient$Builder"), GetActivity());
  currentConnectionCallbackInstance = ConnectionCallback();
  builder.Call("addConnectionCallbacks", currentConnectionCallbackInstance);
  apiclient = builder.Call<Value>("build");
  apiclient.Call("setPlatform", kPlatformCode);
  apiclient.Call("connect");
}

// The handlers capture this client, so it must outlive the proxy. A suspended connection is
// ignored and leaves the sign-in state as it was.
Value AndroidClient::ConnectionCallback() {
  using Game = QuorvaneLoginCallback;
  const auto proxy = JavaUtil::NewSdkProxy("common.api.QuorvaneClient$ConnectionCallbacks");
  proxy->On("onConnected", [this](const Value& bundle) { OnConnected(bundle); });
  proxy->On("onConnectionSuspended", [](int) {});
  proxy->On("onConnectionFailed", [this](const Value&) {
    TellGame("onConnectionFailed", &Game::onConnectionFailed);
    AnswerSilentAuthCallbacks(false, "Authentication failed");
  });
  proxy->On("onServiceDown", [this](const std::string& from, const std::string& to) {
    // The lambda copies both texts, since it may run after this handler has returned and its
    // references have ended.
    TellGame(fmt::format("onServiceDown {} {}", from, to), [=](Game& game) { game.onQuorvaneServiceDown(from, to); });
  });
  proxy->On("onHandleCustomUI", [this](const Value& loginTypes) {
    TellGame("onHandleCustomUI " + loginTypes.ToString(), &Game::onHandleCustomUI);
  });
  proxy->On("onAPiObsolete", [this] { TellGame("onAPiObsolete", &Game::onQuorvaneAPiObsolete); });
  proxy->On("onProfiledeleted", [this] { TellGame("onProfiledeleted", &Game::onProfiledeleted); });
  proxy->On("onSignedOut", [this](bool status) { OnSignedOut(status); });
  return proxy;
}

void AndroidClient::OnConnected(const Value& bundle) {
  // The window is read when the game is told, by which time the extras have set it.
  TellGame("onConnected",
           [this](QuorvaneLoginCallback& game) { game.onQuorvaneConnected(servicedown_from, servicedown_to); });
  AnswerSilentAuthCallbacks(true, "");
  // Must come before the extras are checked: registering the invitation listener goes through
  // CallClientApi, which refuses while this still says signed out.
  mAuthState = AuthState::Authenticated;
  CheckForConnectionExtras(bundle);
}

void AndroidClient::OnSignedOut(bool status) {
  // A failed sign-out leaves the player signed in.
  if (status) mAuthState = AuthState::Unauthenticated;
  GameServicesHelperObject::RunOnGameThread([this, status] {
    try {
      // A copy, since the callback may set its successor.
      if (const StatusCallback callback = signoutResultCallback) callback(status, status ? "" : "Sign out failed!");
    } catch (const std::exception& error) {
      Log::Info("The sign-out callback failed: {}", error.what());
    }
  });
}

void AndroidClient::CheckForConnectionExtras(const Value& bundle) {
  Logger::d("AndroidClient: CheckInvitationFromNotification.");
  Logger::d("AndroidClient: looking for invitation local.");
  // Delegates are registered before the bundle is searched, so that an invitation or match found
  // below has somewhere to go. Repeating this at each connection is harmless to the listener,
  // which a flag keeps from being registered twice.
  if (mConfiguration.mInvitationDelegate) RegisterInvitationDelegate(mConfiguration.mInvitationDelegate);
  mTbmpClient.RegisterMatchDelegate(mConfiguration.mMatchDelegate);

  // A missing extra keeps the value from an earlier connection.
  if (const Value from = Extra(bundle, "getString", "serdown_from"); !from.null()) servicedown_from = from.ToString();
  if (const Value to = Extra(bundle, "getString", "serdown_to"); !to.null()) servicedown_to = to.ToString();
  Log::Debug("Service down from '{}' to '{}'", servicedown_from, servicedown_to);

  if (const Value invitation = Extra(bundle, "getParcelable", "invitation"); !invitation.null()) {
    OnInvitationFromNotification(invitation);
  } else {
    Logger::d("Found invitation in our GameHelper: No invitation");
  }
  if (const Value match = Extra(bundle, "getParcelable", "turn_based_match"); !match.null()) {
    OnMatchFromNotification(match);
  } else {
    Logger::d("No match in our GameHelper. Trying SignInHelperManager.");
  }
}

void AndroidClient::TellGame(std::string_view what, std::function<void(QuorvaneLoginCallback&)> tell) {
  Log::Debug("AndroidClient: {}", what);
  // The callback is looked up when the work runs, not when it is queued. With a silent sign-in
  // there may be none, and then the event is only logged. The text in `what` is used before
  // returning, so a temporary will do.
  GameServicesHelperObject::RunOnGameThread([this, tell = std::move(tell)] {
    if (quorvaneLoginCallbackInstance) tell(*quorvaneLoginCallbackInstance);
  });
}

void AndroidClient::AnswerSilentAuthCallbacks(bool success, const std::string& message) {
  // The list is emptied before anything is posted, so each callback is answered once and one added
  // meanwhile waits for the next result.
  for (StatusCallback& callback : std::exchange(mSilentAuthCallbacks, {}))
    GameServicesHelperObject::Post(std::move(callback), success, message);
}

Value AndroidClient::CurrentPlayer() const { return CallSdkApi<Value>(kGames, "Players", "getCurrentPlayer"); }

std::string AndroidClient::AskPlayer(std::string_view method) const {
  try {
    return JavaUtil::GetText(CurrentPlayer(), method);
  } catch (const bridge::Error&) {
    // Callers cannot tell a failed call from a player whose value is empty.
    return "";
  }
}

int AndroidClient::GetUserVerifiedType() const {
  try {
    return CurrentPlayer().Call<int>("getVerifiedProfileType");
  } catch (const bridge::Error&) {
    // A failure looks the same as an unverified profile.
    return PROFILE_UNVERFIFIED;
  }
}

void AndroidClient::CallClientApi(std::string_view, const std::function<void()>& call,
                                  std::function<void(bool)> callback) const {
  // Read once, so that the answer matches what was done even if the call changes the state. True
  // means only that the call was made, not that the SDK's request succeeded. If the call throws,
  // no answer is posted.
  const bool signedIn = IsAuthenticated();
  if (signedIn) call();
  GameServicesHelperObject::Post(std::move(callback), signedIn);
}

void AndroidClient::RegisterInvitationDelegate(InvitationReceivedDelegate invitationDelegate) {
  Logger::d("AndroidClient.RegisterInvitationDelegate");
  if (!invitationDelegate) {
    Logger::w("AndroidClient.RegisterInvitationDelegate called w/ null argument.");
    return;
  }
  // Stored before the listener is registered or a held invitation delivered, since
  // DeliverInvitation reads it from this field.
  mInvitationDelegate = std::move(invitationDelegate);
  if (!mRegisteredInvitationListener) {
    Logger::d("Registering an invitation listener.");
    RegisterInvitationListener();
  }
  if (mInvitationFromNotification) {
    Logger::d("Delivering pending invitation from notification now.");
    // Emptying the slot as it is read keeps the same invitation from being delivered again at the
    // next registration.
    DeliverInvitation(*std::exchange(mInvitationFromNotification, std::nullopt), true);
  }
}

void AndroidClient::ClearInvitationIfFromNotification(const std::string& invitationId) {
  Logger::d("AndroidClient.ClearInvitationIfFromNotification: {}", invitationId);
  // Only a matching id clears the slot, so the removal of some other invitation leaves the held
  // one waiting.
  if (mInvitationFromNotification && mInvitationFromNotification->InvitationId() == invitationId) {
    Logger::d("Clearing invitation from notification: {}", invitationId);
    mInvitationFromNotification.reset();
  }
}

void AndroidClient::RegisterInvitationListener() {
  Logger::d("AndroidClient.RegisterInvitationListener");
  const auto proxy = JavaUtil::NewSdkProxy("games.multiplayer.OnInvitationReceivedListener");
  proxy->On("onInvitationReceived", [this](const Value& invitation) { OnInvitationReceived(invitation); });
  proxy->On("onInvitationRemoved", [this](const std::string& id) {
    Logger::d("AndroidClient.OnInvitationRemoved: {}", id);
    ClearInvitationIfFromNotification(id);
  });
  // Refused before sign-in, when the flag stays down so that signing in tries again.
  CallClientApi("register invitation listener", [&] {
    CallSdkApi(kGames, "Invitations", "registerInvitationListener", proxy);
    mRegisteredInvitationListener = true;
  });
}

void AndroidClient::OnInvitationReceived(const Value& invitationObj) {
  Logger::d("AndroidClient.OnInvitationReceived. Converting invitation...");
  Invitation invitation = JavaUtil::ConvertInvitation(invitationObj);
  Logger::d("Invitation: {}", invitation.ToString());
  // The listener is registered only with a delegate, and a delegate is never taken away.
  Logger::d("Delivering invitation to invitation received delegate.");
  DeliverInvitation(std::move(invitation), false);
}

void AndroidClient::OnInvitationFromNotification(const Value& invitationObj) {
  Logger::d("Found invitation . Converting.");
  Invitation invitation = JavaUtil::ConvertInvitation(invitationObj);
  Logger::d("Found invitation in our GameHelper: {}", invitation.ToString());
  if (mInvitationDelegate) {
    Logger::d("Invoking invitation received delegate to deal with invitation  from notification.");
    DeliverInvitation(std::move(invitation), true);
  } else {
    Logger::d("No delegate to handle invitation from notification; queueing.");
    // There is a single slot: a second invitation arriving before a delegate replaces the first.
    mInvitationFromNotification = std::move(invitation);
  }
}

void AndroidClient::OnMatchFromNotification(const Value& matchObj) {
  Logger::d("Found match in GameHelper. Converting.");
  TurnBasedMatch match = JavaUtil::ConvertMatch(GetUserId(), matchObj);
  Logger::d("Match from GameHelper: {}", match.ToString());
  mTbmpClient.HandleMatchFromNotification(std::move(match));
}

void AndroidClient::DeliverInvitation(Invitation invitation, bool shouldAutoAccept) {
  // Needs a delegate to have been set, because calling an empty std::function throws. It is read
  // on the game thread, so a delegate replaced in the meantime gets the invitation instead of the
  // old one.
  GameServicesHelperObject::RunOnGameThread([this, invitation = std::move(invitation), shouldAutoAccept] {
    // A copy, since the delegate may register its successor.
    const InvitationReceivedDelegate delegate = mInvitationDelegate;
    delegate(invitation, shouldAutoAccept);
  });
}

}  // namespace kestrune
