// The SDK's service for real-time rooms, with the helper that makes a room of chosen opponents and the native library
// through which room messages come in. The device is in one room at most.
#pragma once

#include "sdk/rooms/room_stay.h"
#include "sdk/runtime.h"

namespace kestrune::sdk {

class RealTimeMultiplayer final : public bridge::Bound<RealTimeMultiplayer> {
 public:
  static constexpr std::string_view kClassName = "RealTimeMultiplayer";
  // The bytes are valid only during the call.
  using NativeCallback =
      std::function<void(const std::uint8_t* data, std::int32_t reliable, const char* sender, std::int32_t length)>;

  static void Install();
  static void Bind(bridge::MethodTable<RealTimeMultiplayer>& methods);

 private:
  static void BindSends(bridge::MethodTable<RealTimeMultiplayer>& methods);
  void Listen();
  void InstallHelper();

  void Create(const RoomConfig& config, bool automatch, bool endless);
  Value Join(const RoomConfig& config);
  RoomStay& BeginStay(const RoomConfig& config);
  void Leave(const Value& listener, const std::string& room);
  // Returns the message's number, or -1 when the device is not in that room.
  int Send(const std::string& room, const std::string& to, const bridge::Bytes& data, bool reliable,
           const Value& listener = {});
  void Deliver(const Value& listener, const bridge::Bytes& data, bool reliable, const std::string& sender) const;
  void LinkUp();
  std::string room_id() const { return stay_ ? stay_->room_id() : ""; }

  std::shared_ptr<RoomStay> stay_;
  NativeCallback native_callback_;
  std::vector<Subscription> subscriptions_;
};

}  // namespace kestrune::sdk
