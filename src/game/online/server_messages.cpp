// The messages that a device sends to the game server: one compact JSON object each, with "tip" first and
// "senderid" last, sent as UTF-8 to the server alone.
#include <nlohmann/json.hpp>

#include "game/online/multiplayer_manager.h"
#include "services/game_services_platform.h"

namespace kestrune {
namespace {

using Message = nlohmann::ordered_json;
using wire::match::ToReferee;

// The payload's members follow "tip" in the order given, and "senderid" comes last.
void Send(ToReferee tip, const Message& payload = Message::object()) {
  Message message{{"tip", static_cast<int>(tip)}};
  for (const auto& [key, value] : payload.items()) message[key] = value;
  GameServicesPlatform& platform = GameServicesPlatform::Instance();
  IRealTimeMultiplayerClient& rooms = platform.RealTime();
  // Read at the moment of sending, so that a message sent after leaving carries no room.
  message["senderid"] = rooms.getRoomID() + "_" + platform.GetUserId();
  // Every character but the quote, the backslash and the control characters is written as itself.
  const std::string text = message.dump(-1, ' ', /*ensure_ascii=*/false, Message::error_handler_t::replace);
  Log::Debug("To the game server: {}", text);
  rooms.SendMessageToGameServer(true, Bytes(text.begin(), text.end()));
}

}  // namespace

void MultiplayerManager::SendColorToServer(int color) const { Send(ToReferee::kColour, {{"color", color}}); }

void MultiplayerManager::SendDiceNumberToServer(int dicenumber) const {
  Send(ToReferee::kDice, {{"dicenumber", dicenumber}});
}

void MultiplayerManager::SendTokenSelectToServer(int tokenid) const { Send(ToReferee::kToken, {{"token", tokenid}}); }

void MultiplayerManager::SendChatMessageToServer(const std::string& chatmessage) const {
  Send(ToReferee::kChat, {{"chatmessage", chatmessage}});
}

void MultiplayerManager::SendUpdateGameStateToServer() const { Send(ToReferee::kStateRequest); }

void MultiplayerManager::SendStartFriendsMatchToServer() const { Send(ToReferee::kStart); }

void MultiplayerManager::SendPowerupUseToServer(int slotIndex, int powerupType, int targetTeamId,
                                                int targetTokenId) const {
  Send(ToReferee::kPowerUp, {{"slotindex", slotIndex},
                             {"powerup", powerupType},
                             {"targetteamid", targetTeamId},
                             {"targettokenid", targetTokenId}});
}

void MultiplayerManager::SendGiftToServer(int gift, const std::string& towhom) const {
  Send(ToReferee::kGift, {{"emoji", gift}, {"emojito", towhom}});
}

void MultiplayerManager::SendPlayerDeatilsToServer(int level) const { Send(ToReferee::kLevel, {{"level", level}}); }

void MultiplayerManager::SendTurnSkipToServer(int color) const { Send(ToReferee::kSkip, {{"color", color}}); }

void MultiplayerManager::SendReadyToServer(bool ready) const { Send(ToReferee::kReady, {{"ready", ready}}); }

void MultiplayerManager::SendEmojiToServer(int emoji) const { Send(ToReferee::kEmoji, {{"emoji", emoji}}); }

void MultiplayerManager::SendAddBotToServer() const { Send(ToReferee::kAddBot); }

void MultiplayerManager::SendRemoveBotToServer() const { Send(ToReferee::kRemoveBot); }

}  // namespace kestrune
