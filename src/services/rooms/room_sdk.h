// How the parts of the room client reach the SDK's real-time service, and the base of the listeners they give it.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "services/android_client.h"

namespace kestrune::room_sdk {

inline constexpr std::string_view kService = "RealTimeMultiplayer";

template <class Result = void, class... Args>
Result Call(const AndroidClient& client, std::string_view method, Args&&... args) {
  return client.CallSdkApi<Result>(JavaUtil::kGames, kService, method, std::forward<Args>(args)...);
}

// A builder of a room's configuration.
inline bridge::Value NewConfigBuilder(const bridge::Value& roomUpdateListener) {
  return bridge::New(JavaUtil::SdkName("games.multiplayer.realtime.RoomConfig$Builder"), roomUpdateListener);
}

// A listener whose class lists its events in `BindEvents`. It also answers what the SDK may ask of any object.
template <class Self>
class Listener : public bridge::Bound<Self> {
 public:
  static void Bind(bridge::MethodTable<Self>& methods) {
    methods.Add("toString", [](Self&) { return ""; })
        .Add("hashCode", [](Self& self) { return self.Hash(); })
        .Add("equals", [](Self&, const bridge::Value&) { return true; });
    Self::BindEvents(methods);
  }

  std::int32_t Hash() const { return static_cast<std::int32_t>(std::hash<const void*>()(this)); }
};

}  // namespace kestrune::room_sdk
