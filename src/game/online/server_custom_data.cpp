/*
 * Wraps a piece of remote configuration so that it can be read without trusting its shape. The
 * typed getters give nothing when the object, the key or the expected type is missing, while
 * json() throws if there is no object at all.
 */
#include "game/online/server_custom_data.h"

#include <nlohmann/json.hpp>

namespace kestrune {

RemoteObject::RemoteObject(const Json& json) {
  // Anything but an object, an array or null for instance, leaves json_ unset, and then every Has
  // is false.
  if (json.is_object()) json_ = std::make_shared<const Json>(json);
}

bool RemoteObject::Has(std::string_view key) const { return json_ && json_->contains(key); }

std::optional<bool> RemoteObject::Flag(std::string_view key) const {
  if (!Has(key) || !json_->at(key).is_boolean()) return std::nullopt;
  return json_->at(key).get<bool>();
}

std::optional<std::int64_t> RemoteObject::Number(std::string_view key) const {
  if (!Has(key) || !json_->at(key).is_number_integer()) return std::nullopt;
  // Nothing is converted: 3 is returned, but 3.0 and "3" both give none.
  return json_->at(key).get<std::int64_t>();
}

std::optional<std::string> RemoteObject::Text(std::string_view key) const {
  if (!Has(key) || !json_->at(key).is_string()) return std::nullopt;
  return json_->at(key).get<std::string>();
}

const RemoteObject::Json& RemoteObject::json() const {
  if (!json_) throw std::logic_error("the remote configuration has no such object");
  return *json_;
}

int ServerCustomData::ReturnGameVersion() { return 64; }

std::string ServerCustomData::ReturnVersionName() { return KESTRUNE_VERSION; }

void ServerCustomData::Awake() { BecomeLastingInstance(); }

void ServerCustomData::Start() {}

}  // namespace kestrune

namespace kestrune {

void ServerCustomData::GetServerData() {}
void ServerCustomData::SetDefaultValues() {}
void ServerCustomData::OnCheckUpdateAvailable(const RemoteObject&) {}

}  // namespace kestrune
