/*
 * Calls Java methods by name through the bridge and copies their answers into the client's own
 * records. Class lookups go through LoadClass, which logs a failure before passing it on. Results
 * arrive by a proxy: ResultCallback wires up "onResult", and PostStatus builds on it to carry the
 * outcome over to the game-thread queue. The converters build on each other, from invitation to
 * participant to player, and read optional texts with GetText.
 */
#include "services/java_util.h"

#include "engine/log.h"
#include "services/game_services_helper_object.h"
#include "services/logger.h"

namespace kestrune::JavaUtil {
namespace {

using bridge::Value;

std::shared_ptr<bridge::Class> LoadClass(std::string_view className) {
  try {
    return bridge::FindClass(className);
  } catch (const bridge::Error&) {
    Logger::e("JavaUtil failed to load Java class: {}", className);
    // Rethrows the same error, so the caller still has to deal with it.
    throw;
  }
}

std::vector<Value> Elements(const Value& collection, std::string_view countMethod) {
  std::vector<Value> elements;
  // Null counts as zero elements, so neither the count method nor "get" is called on it. With a
  // count of 3, the calls are get(0), get(1) and get(2).
  const int count = collection.null() ? 0 : collection.Call<int>(countMethod);
  for (int i = 0; i < count; ++i) elements.push_back(collection.Call<Value>("get", i));
  return elements;
}

Invitation::InvType ConvertInvitationType(int code) {
  if (code == 0) return Invitation::InvType::RealTime;
  if (code == 1) return Invitation::InvType::TurnBased;
  // Any other code, such as 2, is logged but does not throw, so the invitation still reaches the
  // game as Unknown.
  Logger::e("Unknown invitation type {}", code);
  return Invitation::InvType::Unknown;
}

}  // namespace

// The package constant ends in a dot, so className is the rest of the path, as in "games.Games".
std::string SdkName(std::string_view className) { return std::string(kSdkPackage).append(className); }

Value GetClass(std::string_view className) { return LoadClass(className); }

Value GetSdkClass(std::string_view className) { return GetClass(SdkName(className)); }

Value GetSdkField(std::string_view className, std::string_view fieldName) {
  return LoadClass(SdkName(className))->Field(fieldName);
}

// The field is read at each call and not kept, so a change of activity is noticed.
Value GetActivity() { return LoadClass(bridge::kPlayerClass)->Field("currentActivity"); }

int GetStatusCode(const Value& result) {
  // -1 differs from kStatusOk, so a missing result counts as a failure wherever the two are
  // compared.
  return result.null() ? -1 : result.Call<Value>("getStatus").Call<int>("getStatusCode");
}

std::string GetStatusMessage(const Value& result) {
  return result.null() ? "internal error!" : GetText(result.Call<Value>("getStatus"), "getStatusMessage");
}

// Catches every std::exception, not just bridge errors, and turns it into a null value that the
// caller must test for.
Value CallNullSafeObjectMethod(const Value& target, std::string_view methodName, const std::vector<Value>& args) {
  try {
    return target.Invoke(methodName, args);
  } catch (const std::exception& error) {
    const std::string_view message = error.what();
    // A message that contains "null" is taken as the expected case of something missing and stays
    // out of the log; others are logged as warnings.
    if (message.find("null") == message.npos) Logger::w("CallObjectMethod exception: {}", message);
    return {};
  }
}

std::string GetText(const Value& target, std::string_view methodName) {
  // Reading into an optional lets a Java null through, which then becomes the empty text.
  return target.Call<std::optional<std::string>>(methodName).value_or("");
}

std::vector<Value> ListElements(const Value& list) { return Elements(list, "size"); }

std::vector<Value> BufferElements(const Value& buffer) { return Elements(buffer, "getCount"); }

std::shared_ptr<bridge::Proxy> NewSdkProxy(std::string_view interfaceName) {
  return std::make_shared<bridge::Proxy>(SdkName(interfaceName));
}

Value ResultCallback(std::function<void(const Value&)> onResult) {
  const auto proxy = NewSdkProxy("common.api.ResultCallback");
  // The proxy is found by method name, so this text must match the one that the SDK's interface
  // declares.
  proxy->On("onResult", std::move(onResult));
  return proxy;
}

Value PostStatus(std::function<void(bool, const std::string&)> callback) {
  return ResultCallback([callback = std::move(callback)](const Value& result) {
    const bool success = GetStatusCode(result) == kStatusOk;
    // Null is tested first, so a missing result gives this text and not the one from
    // GetStatusMessage.
    const std::string failure = result.null() ? "Internal error!" : GetStatusMessage(result);
    // Post copies its arguments into the action, so the text outlives this call and the Java
    // result is not needed later.
    GameServicesHelperObject::Post(callback, success, success ? "" : failure);
  });
}

bool StartActivity(const std::function<Value()>& getIntent) {
  try {
    // Asked for inside the try, so an SDK error while making the intent also ends in false. A null
    // intent gives false without a log line, and exceptions other than bridge::Error pass through.
    const Value intent = getIntent();
    if (!intent.null()) GetActivity().Call("startActivity", intent);
    return !intent.null();
  } catch (const bridge::Error& error) {
    Log::Info("Could not open the platform's screen: {}", error.what());
    return false;
  }
}

std::optional<Bytes> ConvertByteArray(const Value& byteArrayObj) {
  Log::Debug("ConvertByteArray.");
  return byteArrayObj.As<std::optional<Bytes>>();
}

Player ConvertPlayer(const Value& player) {
  // A player without an icon gets an empty URL, for which image() later yields the blank sprite.
  // Nothing is downloaded here.
  return {GetText(player, "getDisplayName"), GetText(player, "getPlayerId"), GetText(player, "getIconImageUrl")};
}

Participant ConvertParticipant(const Value& participant) {
  using Status = Participant::ParticipantStatus;
  const int code = participant.Call<int>("getStatus");
  Log::Debug("checking parrr :: {}", code);
  // Relies on Unknown being the last status and on the ones before it having the SDK's codes. A
  // code of -1, or one equal to or above Unknown, becomes Unknown instead of an invalid enum
  // value.
  const bool known = code >= 0 && code < static_cast<int>(Status::Unknown);
  // A participant whose player is missing or cannot be read is still converted, with no player.
  // The other reads here are not shielded in this way, so their errors reach the caller.
  const Value player = CallNullSafeObjectMethod(participant, "getPlayer");
  return {GetText(participant, "getDisplayName"),
          GetText(participant, "getParticipantId"),
          known ? static_cast<Status>(code) : Status::Unknown,
          player.null() ? std::nullopt : std::optional(ConvertPlayer(player)),
          participant.Call<bool>("isConnectedToRoom"),
          participant.Call<std::int64_t>("getCreatedTimestamp")};
}

Invitation ConvertInvitation(const Value& invObj) {
  Logger::d("Converting Android invitation to our Invitation object.");
  const Invitation invitation{ConvertInvitationType(invObj.Call<int>("getInvitationType")),
                              GetText(invObj, "getInvitationId"), ConvertParticipant(invObj.Call<Value>("getInviter")),
                              invObj.Call<int>("getVariant")};
  Logger::d("Converted invitation: {}", invitation.ToString());
  return invitation;
}

}  // namespace kestrune::JavaUtil
