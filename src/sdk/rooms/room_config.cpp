/*
 * Lets the game fill in a RoomConfig step by step through chained setters and then copy it with
 * "build". Install defines the class with its criteria factories and the builder, whose
 * constructor takes the update listener; Bind attaches the setters to the config itself.
 */
#include "sdk/rooms/room_config.h"

#include "engine/bridge/registry.h"

namespace kestrune::sdk {
namespace {

constexpr char kClass[] = "com.quorvane.android.sdk.games.multiplayer.realtime.RoomConfig";

// Makes a setter for one field. It returns the same config for chaining, and shared_from_this
// requires that a shared pointer owns it, as the builder's constructor sees to.
template <class T>
auto Setter(T RoomConfig::*field) {
  return [field](RoomConfig& config, T value) {
    config.*field = std::move(value);
    return config.shared_from_this();
  };
}

}  // namespace

void RoomConfig::Install() {
  bridge::DefineClass(kClass)
      .On("createAutoMatchCriteria",
          [](int min, int max, std::int64_t mask) { return std::make_shared<AutoMatchCriteria>(min, max, mask); })
      .On("createEndlessMatchCriteria", [](int most_strangers, int /*most_players*/, std::int64_t mask) {
        // Endless criteria have a fixed minimum of one stranger, and the most players asked for
        // are not used.
        return std::make_shared<AutoMatchCriteria>(1, most_strangers, mask);
      });
  bridge::DefineClass(std::string(kClass) + "$Builder").Constructor([](std::shared_ptr<bridge::Object> listener) {
    auto config = std::make_shared<RoomConfig>();
    config->update_listener = std::move(listener);
    return config;
  });
}

void RoomConfig::Bind(bridge::MethodTable<RoomConfig>& methods) {
  // Both criteria setters write the same field, so the later call wins. "build" copies the config,
  // so setters called afterwards do not reach the copy.
  methods.Add("setVariant", Setter(&RoomConfig::variant))
      .Add("setTotalPlayersInRoom", Setter(&RoomConfig::size))
      .Add("setMatchmakingTimeoutSeconds", Setter(&RoomConfig::timeout_seconds))
      .Add("setAutoMatchCriteria", Setter(&RoomConfig::criteria))
      .Add("setEndlessMatchCriteria", Setter(&RoomConfig::criteria))
      .Add("setInvitationIdToAccept", Setter(&RoomConfig::invitation_id))
      .Add("setRoomShortCode", Setter(&RoomConfig::short_code))
      .Add("setMessageReceivedListener", Setter(&RoomConfig::message_listener))
      .Add("setRoomStatusUpdateListener", Setter(&RoomConfig::status_listener))
      .Add("setConnectionCallback",
           [](RoomConfig& config, bridge::Value listener, int retry_seconds) {
             // Two fields are set at once, which Setter cannot do. The seconds replace the default
             // of 30.
             config.connection_listener = std::move(listener);
             config.retry_seconds = retry_seconds;
             return config.self();
           })
      .Add("build", [](RoomConfig& config) { return std::make_shared<RoomConfig>(config); });
}

}  // namespace kestrune::sdk
