// The messages that a device sends to the game server: one compact JSON object each, with "tip" first and
// "senderid" last, sent as UTF-8 to the server alone.
#include <nlohmann/json.hpp>

#include "game/online/multiplayer_manager.h"
#include "services/game_services_platform.h"

namespace kestrune {
namespace {

using Message = nlohmann::ordered_json;
using wire::match::ToReferee;

Message Begin(ToReferee tip) { return Message{{"tip", static_cast<int>(tip)}}; }

void Send(Message message) {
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

void MultiplayerManager::SendColorToServer(int color) const {
  Message message = Begin(ToReferee::kColour);
  message["color"] = color;
  Send(std::move(message));
}

void MultiplayerManager::SendDiceNumberToServer(int dicenumber) const {
  Message message = Begin(ToReferee::kDice);
  message["dicenumber"] = dicenumber;
  Send(std::move(message));
}

void MultiplayerManager::SendTokenSelectToServer(int tokenid) const {
  Message message = Begin(ToReferee::kToken);
  message["token"] = tokenid;
  Send(std::move(message));
}

void MultiplayerManager::SendChatMessageToServer(const std::string& chatmessage) const {
  Message message = Begin(ToReferee::kChat);
  message["chatmessage"] = chatmessage;
  Send(std::move(message));
}

void MultiplayerManager::SendUpdateGameStateToServer() const { Send(Begin(ToReferee::kStateRequest)); }

void MultiplayerManager::SendStartFriendsMatchToServer() const { Send(Begin(ToReferee::kStart)); }

void MultiplayerManager::SendPowerupUseToServer(int slotIndex, int powerupType, int targetTeamId,
                                                int targetTokenId) const {
  Message message = Begin(ToReferee::kPowerUp);
  message["slotindex"] = slotIndex;
  message["powerup"] = powerupType;
  message["targetteamid"] = targetTeamId;
  message["targettokenid"] = targetTokenId;
  Send(std::move(message));
}

void MultiplayerManager::SendGiftToServer(int gift, const std::string& towhom) const {
  Message message = Begin(ToReferee::kGift);
  message["emoji"] = gift;
  message["emojito"] = towhom;
  Send(std::move(message));
}

void MultiplayerManager::SendPlayerDeatilsToServer(int level) const {
  Message message = Begin(ToReferee::kLevel);
  message["level"] = level;
  Send(std::move(message));
}

void MultiplayerManager::SendTurnSkipToServer(int color) const {
  Message message = Begin(ToReferee::kSkip);
  message["color"] = color;
  Send(std::move(message));
}

void MultiplayerManager::SendReadyToServer(bool ready) const {
  Message message = Begin(ToReferee::kReady);
  message["ready"] = ready;
  Send(std::move(message));
}

void MultiplayerManager::SendEmojiToServer(int emoji) const {
  Message message = Begin(ToReferee::kEmoji);
  message["emoji"] = emoji;
  Send(std::move(message));
}

void MultiplayerManager::SendAddBotToServer() const { Send(Begin(ToReferee::kAddBot)); }

void MultiplayerManager::SendRemoveBotToServer() const { Send(Begin(ToReferee::kRemoveBot)); }

}  // namespace kestrune
