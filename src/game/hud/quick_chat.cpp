/*
 * Sends the phrase behind a pressed button to the server and shows the phrases that come back. A
 * press draws no bubble itself: the player's own phrase also arrives through
 * OnChatRecievedFromServer. isClickedOnChat blocks further presses from the moment of sending
 * until CoolDown clears it.
 */
#include "game/hud/quick_chat.h"

#include "game/audio/audio_manager.h"
#include "game/marketing/game_analytics_manager.h"
#include "game/marketing/social_analytics.h"
#include "game/match/control_manager.h"
#include "game/online/multiplayer_manager.h"
#include "game/records/game_manager.h"

namespace kestrune {

QuickChat::QuickChat(Owner& whole, const View& view) : Owner(PartOf{whole}), view_(view) {
  Listen(MultiplayerManager::onChatMsgEvent, &QuickChat::OnChatRecievedFromServer);
  Listen(view_.chatButton->OnValueChanged, [this](bool) { ToggleChatPanel(); });
}

void QuickChat::LoadChatMessages() {
  for (const Chat& chat : Inventory::Current().chatmessage) {
    // Phrases count from 1 and buttons from 0, so index 1 goes to the first button; at() throws
    // for an index without a button.
    const Ref<Button> button = view_.chatButtons.at(chat.index - 1);
    if (const Ref<Label> caption = button->node().GetBelow<Label>()) caption->SetText(chat.message);
    Listen(button->OnClick, [this, button, message = chat.message] { OnChatButtonClicked(*button, message); });
  }
}

void QuickChat::Hide() const {
  view_.chatButton->SetActive(false);
  // Switched off after the button is hidden: the change runs ToggleChatPanel, which closes the
  // panel and, as the button is no longer shown, plays no click.
  view_.chatButton->SetOn(false);
}

void QuickChat::ToggleChatPanel() const {
  if (view_.chatButton->node().shown()) PlayClick();  // Not when it is put away.
  view_.chatPanel->SetActive(view_.chatButton->on());
}

void QuickChat::OnChatButtonClicked(const Button& button, const std::string& message) {
  if (isClickedOnChat || Match().turns.finalGameoverState) return;
  PlayClick();
  MultiplayerManager::Instance()->SendChatMessageToServer(message);
  view_.chatTimerBg->node().SetWorldPosition(button.node().WorldPosition());
  isClickedOnChat = true;
  Run(CoolDown());
  GameAnalyticsManager::Instance()->SendEvents("Chat_Event", "Send_Chat");
  SocialAnalytics::LogAppEvent("Chat_Event", {{"chat_message", message}});
}

Routine QuickChat::CoolDown() {
  Image& ring = *view_.chatTimerBg;
  ring.SetActive(true);
  // The ring starts full, is half full after 1 s and empty after 2 s; only then may the next
  // phrase go out.
  co_await Over(kCoolDown, [&](float t) { ring.SetFill(1 - t); });
  ring.SetActive(false);
  isClickedOnChat = false;
}

void QuickChat::OnChatRecievedFromServer(int, const std::string& message, int playeridByColor) {
  const auto colour = ColourOfTeam(playeridByColor);
  if (!colour) return Log::Warning("A phrase came from no colour: {}", playeridByColor);
  const SeatPanel& seat = Match().seats.Of(*colour);
  seat.chatText->SetText(message);
  seat.chatBg->SetActive(true);
  // The daily task counts when the phrase comes back from the server, not when the button is
  // pressed.
  if (*colour == Match().setup.myTeam) GameManager::Instance()->ReportDailyTask(DailyTaskType::UseChat);
  // Each phrase closes the bubble in its own time, so a second one may be cut short by the first one's hide.
  After(kBubbleTime, [bubble = seat.chatBg, text = seat.chatText] {
    bubble->SetActive(false);
    text->SetText("");
  });
}

}  // namespace kestrune
