// The client's side of the bridge: finding the SDK's classes, reading its results, and turning its objects into the
// client's records. A failure of the SDK is a bridge::Error, and is passed on unless a function says otherwise.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bridge/registry.h"
#include "services/invitation.h"
#include "services/misc.h"

namespace kestrune::JavaUtil {

inline constexpr std::string_view kSdkPackage = "com.quorvane.android.sdk.";
// The package of the SDK's helper screens.
inline constexpr std::string_view kSupportPackage = "com.quorvane.example.games.pluginsupport.";
// The class whose static fields are the SDK's services.
inline constexpr std::string_view kGames = "games.Games";
inline constexpr int kStatusOk = 0;

// The full name of a class or interface of the SDK.
std::string SdkName(std::string_view className);

// `Call` on a class calls its static methods.
bridge::Value GetClass(std::string_view className);
bridge::Value GetSdkClass(std::string_view className);
bridge::Value GetSdkField(std::string_view className, std::string_view fieldName);
bridge::Value GetActivity();

// -1 and "internal error!" for a missing result.
int GetStatusCode(const bridge::Value& result);
std::string GetStatusMessage(const bridge::Value& result);

// Any failure gives a null value.
bridge::Value CallNullSafeObjectMethod(const bridge::Value& target, std::string_view methodName,
                                       const std::vector<bridge::Value>& args = {});
// The result of a method that answers a text, or nothing, which gives the empty text.
std::string GetText(const bridge::Value& target, std::string_view methodName);

// The elements of a list ("size" and "get"), and of a result's buffer ("getCount" and "get"). Null has none.
std::vector<bridge::Value> ListElements(const bridge::Value& list);
std::vector<bridge::Value> BufferElements(const bridge::Value& buffer);

// A proxy, as yet without methods, for the SDK's interface of that name.
std::shared_ptr<bridge::Proxy> NewSdkProxy(std::string_view interfaceName);
// The proxy that a pending result takes.
bridge::Value ResultCallback(std::function<void(const bridge::Value& result)> onResult);
// One that posts to `callback` whether the result is a success, and its message if not.
bridge::Value PostStatus(std::function<void(bool, const std::string&)> callback);

// Opens the screen that `getIntent` asks the SDK for. A failure is logged, and the answer is false.
bool StartActivity(const std::function<bridge::Value()>& getIntent);

std::optional<Bytes> ConvertByteArray(const bridge::Value& byteArrayObj);
Player ConvertPlayer(const bridge::Value& player);
Participant ConvertParticipant(const bridge::Value& participant);
Invitation ConvertInvitation(const bridge::Value& invObj);

}  // namespace kestrune::JavaUtil
