// The quick-chat phrases of an online match. A phrase goes to the game server, which hands it to every device of the
// room, this one too, and each shows it in a bubble at the sender's seat for 3 s. After a phrase the next one waits
// for 2 s, which a ring over the pressed button counts down.
#pragma once

#include <array>
#include <string>

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/toggle.h"
#include "game/records/inventory.h"

namespace kestrune {

class QuickChat : public Owner {
 public:
  static constexpr Seconds kCoolDown = 2, kBubbleTime = 3;

  struct View {
    Ref<Toggle> chatButton;  // On while the phrases are open.
    Ref<Node> chatPanel;
    std::array<Ref<Button>, std::tuple_size_v<decltype(Inventory::chatmessage)>> chatButtons;
    Ref<Image> chatTimerBg;  // The ring, filled radially.
  };

  QuickChat(Owner& whole, const View& view);

  // Puts the player's phrases on the buttons. Online only.
  void LoadChatMessages();
  // Offline there is nobody to chat with; and once the match is over, nothing to say.
  void Hide() const;

  // Follows the toggle.
  void ToggleChatPanel() const;
  void OnChatButtonClicked(const Button& button, const std::string& message);
  // `index` is not used: the phrase comes whole. The colour is the sender's team, 1..4.
  void OnChatRecievedFromServer(int index, const std::string& message, int playeridByColor);

 private:
  Routine CoolDown();

  const View& view_;
  bool isClickedOnChat = false;
};

}  // namespace kestrune
