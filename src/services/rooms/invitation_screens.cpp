#include "services/rooms/invitation_screens.h"

#include "services/logger.h"
#include "services/rooms/room_messages.h"
#include "services/rooms/room_proxies.h"

namespace kestrune {
namespace {

using bridge::Value;

constexpr std::string_view kSelectScreen = "SelectOpponentsHelperActivity";
constexpr std::string_view kInboxScreen = "InvitationInboxHelperActivity";
constexpr const char* kSelectRefusal = "Failed to create game because QuorvaneClient was disconnected";
constexpr const char* kInboxRefusal = "Failed to accept from inbox because QuorvaneClient was disconnected";
constexpr const char* kSelectFailure = "Select opponents UI failed.";
// The screens also serve turn-based matches.
constexpr bool kRealTime = true;

Value SupportClass(std::string_view name) {
  return JavaUtil::GetClass(fmt::format("{}{}", JavaUtil::kSupportPackage, name));
}

std::shared_ptr<bridge::Proxy> ScreenListener(std::string_view screen) {
  auto proxy = std::make_shared<bridge::Proxy>(fmt::format("{}{}$Listener", JavaUtil::kSupportPackage, screen));
  proxy->On("toString", [] { return ""; });
  return proxy;
}

}  // namespace

// The refusal is moved on below, in a call that the template leaves unresolved, so clang-tidy cannot see it.
template <class... Args>
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void InvitationScreens::Launch(std::string_view screen, bool endless, std::string refusal, const Value& proxy,
                               Args... args) {
  session_.AttemptSignedIn(screen, std::move(refusal), [&] {
    const Value screen_class = SupportClass(screen);
    session_.SetScreenOpen(true);
    screen_class.Call(endless ? "launchendless" : "launch", kRealTime, AndroidClient::GetActivity(), proxy,
                      Logger::DebugLogEnabled(), args...);
  });
}

template <class... Args>
void InvitationScreens::CreateRoom(std::string_view method, const Selection& selection, const Choice& choice,
                                   Args... args) {
  session_.AttemptSignedIn("creating a room", "QuorvaneClient lost connection", [&] {
    Logger::d("Creating room via support lib's RtmpUtil.");
    SupportClass("RtmpUtils")
        .Call(method, session_.client().GetQuorvaneClient(), choice.opponents, selection.variant,
              choice.hasAutoMatch ? choice.criteria : Value(), RoomUpdateProxy(session_), RoomStatusProxy(session_),
              RoomMessageProxy(session_), args..., RoomConnectionProxy(session_), session_.retry_seconds());
  });
}

void InvitationScreens::SelectOpponents(const Selection& selection, bool isnonblocking) {
  if (!Begin("CreateWithInvitationScreen", selection)) return;
  Launch(kSelectScreen, /*endless=*/false, kSelectRefusal, SelectOpponentsProxy(selection), selection.minOpponents,
         selection.maxOpponents, session_.client().GetQuorvaneClient(), selection.automatch, selection.isDirectInvite,
         isnonblocking);
}

void InvitationScreens::SelectOpponentsEndless(const Selection& selection) {
  session_.MarkEndless();
  if (!Begin("CreateWithInvitationScreenEndless", selection)) return;
  Launch(kSelectScreen, /*endless=*/true, kSelectRefusal, SelectOpponentsProxy(selection), selection.minOpponents,
         selection.maxOpponents, session_.client().GetQuorvaneClient(), /*endless=*/true, selection.automatch,
         selection.isDirectInvite);
}

void InvitationScreens::OpenInbox(RealTimeMultiplayerListener* listener, bool endless) {
  const std::string_view method = endless ? "AcceptFromInboxEndless" : "AcceptFromInbox";
  Logger::d("AndroidRtmpClient.{}.", method);
  if (endless) session_.MarkEndless();
  if (!session_.PrepareToCreateRoom(method, listener)) return;
  Launch(kInboxScreen, endless, kInboxRefusal, InvitationInboxProxy(), session_.client().GetQuorvaneClient());
}

bool InvitationScreens::Begin(std::string_view method, const Selection& selection) {
  Logger::d("AndroidRtmpClient.{}, opponents={}-{}, variant={}", method, selection.minOpponents, selection.maxOpponents,
            selection.variant);
  if (selection.isnewMatch) return session_.PrepareToCreateRoom(method, selection.listener);
  session_.SetListener(selection.listener);
  return true;
}

Value InvitationScreens::SelectOpponentsProxy(const Selection& selection) {
  const auto proxy = ScreenListener(kSelectScreen);
  proxy->On("onSelectOpponentsResult",
            [this, selection, ticket = session_.ticket()](bool endless, bool success, const Value& opponents,
                                                          bool hasAutoMatch, const Value& criteria) {
              Logger::d("SelectOpponentsProxy.onSelectOpponentsResult");
              const Choice choice{success, opponents, hasAutoMatch, criteria};
              if (endless) {
                OnSelectOpponentsResultEndless(ticket, selection, choice);
              } else {
                OnSelectOpponentsResult(ticket, selection, choice);
              }
            });
  return proxy;
}

void InvitationScreens::OnSelectOpponentsResult(RoomSession::Ticket ticket, const Selection& selection,
                                                const Choice& choice) {
  Logger::d("AndroidRtmpClient.OnSelectOpponentsResult, success={}", Misc::ToText(choice.success));
  if (!session_.CheckRtmpActive("OnSelectOpponentsResult", ticket)) return;
  session_.SetScreenOpen(false);
  if (selection.isDirectInvite) return;
  if (!choice.success) {
    Logger::w("Room setup failed because select-opponents UI failed.");
    return session_.FailRoomSetup(kSelectFailure);
  }
  CreateRoom("create", selection, choice, selection.totalnumberofPlayers, selection.matchmakingTimeoutSeconds);
}

void InvitationScreens::OnSelectOpponentsResultEndless(RoomSession::Ticket ticket, const Selection& selection,
                                                       const Choice& choice) {
  Logger::d("AndroidRtmpClient.OnSelectOpponentsResultEndless, success={}", Misc::ToText(choice.success));
  // A screen that has outlived its room must not end the next one.
  if (ticket != session_.ticket()) return;
  session_.SetScreenOpen(false);
  if (!choice.success) {
    Logger::w("select-opponents UI failed.");
    return session_.FailRoomSetup(kSelectFailure);
  }
  if (selection.isnewMatch) {
    CreateRoom("createendless", selection, choice, choice.hasAutoMatch, selection.totalnumberofPlayers);
  }
}

Value InvitationScreens::InvitationInboxProxy() {
  const auto proxy = ScreenListener(kInboxScreen);
  proxy->On("onInvitationInboxResult",
            [this, ticket = session_.ticket()](bool success, const std::optional<std::string>& id, bool endless) {
              OnInvitationInboxResult(ticket, success, id.value_or(""), endless);
            });
  proxy->On("onTurnBasedMatch",
            [](const Value&) { Logger::e("Bug: RTMP proxy got onTurnBasedMatch(). Shouldn't happen. Ignoring."); });
  return proxy;
}

void InvitationScreens::OnInvitationInboxResult(RoomSession::Ticket ticket, bool success,
                                                const std::string& invitationId, bool endless) {
  const std::string_view method = endless ? "OnInvitationInboxResultEndless" : "OnInvitationInboxResult";
  Logger::d("AndroidRtmpClient.{}, success={}, invitationId={}", method, Misc::ToText(success), invitationId);
  if (!session_.CheckRtmpActive(method, ticket)) return;
  session_.SetScreenOpen(false);
  if (success && !invitationId.empty()) return requests_.JoinFromInbox(invitationId, endless);
  Logger::w("Failed to setup {} because invitation inbox UI failed.", endless ? "endless room" : "room");
  session_.FailRoomSetup("Invitation inbox UI failed.");
}

}  // namespace kestrune
