// Emoji gifts in an online match. Tapping another seat's gift button opens the sixteen emojis with the count that the
// player owns of each; one that is owned is sent at once, and one that is not can be bought for coins and sent in one
// step. After a gift the next must wait 5 s. The game server hands every gift to all the devices of the room, the
// sender's too, and each shows it flying from the sender's seat to the receiver's.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/records/inventory.h"
#include "rules/colour.h"

namespace kestrune {

class Gifts : public Owner {
 public:
  static constexpr int kEmojiCount = std::tuple_size_v<decltype(Inventory::emojis)>;
  static constexpr Seconds kCoolDown = 5;

  struct View {
    Ref<Node> giftPanel;
    Ref<Button> closeGiftPanel;
    // By emoji list position: the button, the count badge and its label.
    std::array<Ref<Button>, kEmojiCount> sendGiftBtns;
    std::array<Ref<Node>, kEmojiCount> giftsbg;
    std::array<Ref<Label>, kEmojiCount> giftscount;
    Ref<Image> giftTimerBg;  // The ring, filled radially.

    Ref<Node> buyNSendPanel;
    Ref<Label> buyNSendEmoji;
    Ref<Label> giftPricetxt, myBalanceTxt;
    Ref<Button> buyNSendBtn, closeBuyNSendPanel;

    // Where gifts fly, over the seats, and what flies.
    Ref<Node> flights;
    Template<Ref<Label>> tempGiftItem;
  };

  Gifts(Owner& whole, const View& view);

  // Lets the seats of the others open the gifts for them, and shows what the player owns. Online only.
  void LoadGifts();
  void ReloadGifts() const;

  void SetGiftToWhomPartIds(Colour colour);
  // `giftIndex` is 1..16.
  void SendGift(int giftIndex);
  void ClickOnBuyNSend(const Emojis& emojiitem);
  void CloseGiftPanel() const;
  void CloseBuyNSendPanel() const;
  // At the end of the match.
  void Retire() const;
  // Teams 1..4, and the emoji's index.
  void OnGiftFromServer(int fromColor, int toColor, int gift);

 private:
  void OpenBuyNSendGiftPanel(const Emojis& emojiitem);
  void StartGiftTimer(int index);
  Routine CoolDown();
  Routine Fly(Colour from, Colour to, int gift);

  const View& view_;
  std::string gifttopartid;
  bool isGiftSent = false;
};

}  // namespace kestrune
