/*
 * Sends emoji gifts and shows those that the server reports, as two separate paths. A tap on a
 * seat stores its participant id in gifttopartid; SendGift then spends an owned emoji or opens the
 * purchase, and ClickOnBuyNSend pays and sends. Neither draws the flight: that starts in
 * OnGiftFromServer, for the sender's own gift too. Both sending paths share isGiftSent, which
 * StartGiftTimer sets and CoolDown clears.
 */
#include "game/hud/gifts.h"

#include "engine/ease.h"
#include "game/audio/audio_manager.h"
#include "game/marketing/game_analytics_manager.h"
#include "game/marketing/social_analytics.h"
#include "game/match/control_manager.h"
#include "game/menu/coin_format.h"
#include "game/online/multiplayer_manager.h"
#include "game/records/emoji_faces.h"
#include "game/records/game_manager.h"

namespace kestrune {
namespace {

constexpr Rgba kShort = {1, 0, 0, 1};
constexpr Seconds kPopIn = 0.3f, kSettle = 0.15f, kBeforeFlight = kPopIn * 1.7f, kFlight = 1;
constexpr Seconds kLanding = 0.3f, kLingering = 1, kFading = 1;
constexpr float kPopScale = 1.3f, kLandedScale = 1.8f;

// Points into the current inventory, so SetQuantity on the result changes what the player owns.
// Null if no emoji has the index.
Emojis* EmojiWithIndex(int index) {
  for (Emojis& emoji : Inventory::Current().emojis) {
    if (emoji.MatchesIndex(index)) return &emoji;
  }
  return nullptr;
}

}  // namespace

Gifts::Gifts(Owner& whole, const View& view) : Owner(PartOf{whole}), view_(view) {
  Listen(MultiplayerManager::updateOnGift, &Gifts::OnGiftFromServer);
  Listen(view_.closeGiftPanel->OnClick, [this] { CloseGiftPanel(); });
  Listen(view_.closeBuyNSendPanel->OnClick, [this] { CloseBuyNSendPanel(); });
}

// Listens to the buttons anew on every call, so it belongs in the screen's setup, once.
void Gifts::LoadGifts() {
  const Colour mine = Match().setup.myTeam;
  for (const Colour colour : kColours) {
    const Ref<Button> seat = Match().seats.Of(colour).emojiBtn;
    if (colour == mine) {
      seat->SetActive(false);
    } else {
      Listen(seat->OnClick, [this, colour] { SetGiftToWhomPartIds(colour); });
    }
  }
  // Buttons count from 0 and gifts from 1: the button at position 0 sends gift 1.
  for (int i = 0; i < kEmojiCount; ++i) Listen(view_.sendGiftBtns[i]->OnClick, [this, i] { SendGift(i + 1); });
  ReloadGifts();
}

void Gifts::ReloadGifts() const {
  const auto& emojis = Inventory::Current().emojis;
  for (int i = 0; i < kEmojiCount; ++i) {
    const int quantity = emojis[i].Quantity();
    // With none left the label keeps its old number, which is not seen because the badge around it
    // is hidden.
    if (quantity > 0) view_.giftscount[i]->SetText(std::to_string(quantity));
    view_.giftsbg[i]->SetActive(quantity > 0);
  }
}

void Gifts::SetGiftToWhomPartIds(Colour colour) {
  PlayClick();
  // Stays the receiver for both SendGift and ClickOnBuyNSend until another seat is tapped.
  gifttopartid = Match().online.partIds[ColourIndex(colour)];
  if (gifttopartid.empty()) Log::Warning("Nobody's participant id is known at {}", kColourNames[colour]);
  view_.giftPanel->SetActive(true);
  ReloadGifts();
}

void Gifts::SendGift(int giftIndex) {
  if (isGiftSent) return;
  Emojis* const emoji = EmojiWithIndex(giftIndex);
  if (!emoji) return Log::Warning("The inventory has no emoji {}", giftIndex);
  PlayClick();
  // Nothing is sent or cooled down yet: the purchase panel's button does that.
  if (emoji->Quantity() < 1) return OpenBuyNSendGiftPanel(*emoji);
  MultiplayerManager::Instance()->SendGiftToServer(giftIndex, gifttopartid);
  StartGiftTimer(giftIndex);
  emoji->SetQuantity(emoji->Quantity() - 1);
  ReloadGifts();
  const std::string action = fmt::format("Send_Emoji {}", emoji->Index());
  GameAnalyticsManager::Instance()->SendEvents("Emoji_Event", action);
  SocialAnalytics::LogAppEvent("Emoji_Event", {{"action", action}});
}

void Gifts::OpenBuyNSendGiftPanel(const Emojis& emojiitem) {
  const std::int64_t balance = Inventory::Coins();
  const bool enough = balance > 0 && balance > emojiitem.Price();  // Exactly the price is not enough.
  view_.buyNSendEmoji->SetText(std::string(EmojiOf(emojiitem.Index()).value().glyph));
  view_.giftPricetxt->SetText(fmt::format("Price: {}", emojiitem.Price()));
  view_.myBalanceTxt->SetText(FormatCoinsValue(balance));
  view_.myBalanceTxt->SetColour(enough ? kWhite : kShort);
  view_.buyNSendBtn->SetInteractable(enough);
  view_.buyNSendPanel->SetActive(true);
  // Keeps the index and not the reference, and looks the emoji up again at the tap, since the
  // panel may stay open long after this call.
  view_.buyNSendBtn->SetAction([this, index = emojiitem.Index()] {
    if (const Emojis* const emoji = EmojiWithIndex(index)) ClickOnBuyNSend(*emoji);
  });
}

// The bought emoji goes straight to the receiver, so its quantity is neither raised nor lowered.
// The debit is asked for before the gift is sent, so that a refusal can still stop it.
void Gifts::ClickOnBuyNSend(const Emojis& emojiitem) {
  // A second tap, before the first gift has cooled down, would pay twice for one.
  if (isGiftSent) return;
  PlayClick();
  MultiplayerManager& online = *MultiplayerManager::Instance();
  // Not awaited: the wallet answers later. But a debit that cannot even be asked for buys nothing.
  if (!online.ConsumeFromWallet(online.mywalletkey[0], emojiitem.Price(), MultiplayerManager::TransactionType::Default))
    return Log::Warning("Emoji {} is not sent, since it could not be paid for", emojiitem.Index());
  online.SendGiftToServer(emojiitem.Index(), gifttopartid);
  Inventory::SaveInventory();
  ReloadGifts();
  StartGiftTimer(emojiitem.Index());
  // The purchase panel stays open here. It closes when the gift comes back from the server and
  // OnGiftFromServer calls Retire, or when the player closes it.
  view_.giftPanel->SetActive(false);
}

void Gifts::CloseGiftPanel() const {
  PlayClick();
  view_.giftPanel->SetActive(false);
}

void Gifts::CloseBuyNSendPanel() const {
  PlayClick();
  view_.buyNSendPanel->SetActive(false);
}

void Gifts::Retire() const {
  view_.giftPanel->SetActive(false);
  view_.buyNSendPanel->SetActive(false);
}

void Gifts::StartGiftTimer(int index) {
  Image& ring = *view_.giftTimerBg;
  // `index` counts from 1 and the badges from 0; at() throws for an index outside them.
  Node& badge = *view_.giftsbg.at(index - 1);
  ring.SetFill(0);
  ring.SetActive(true);
  // Over the whole emoji, but a part of its badge, so that it goes when the last one has been sent.
  ring.node().SetParent(badge);
  ring.node().SetWorldPosition(badge.parent().WorldPosition());
  // Set before the routine starts, so a further tap is turned away from this point on.
  isGiftSent = true;
  Run(CoolDown());
}

Routine Gifts::CoolDown() {
  Image& ring = *view_.giftTimerBg;
  // The ring empties from full: after 1 of the 5 s it stands at 0.8.
  co_await Over(kCoolDown, [&](float t) { ring.SetFill(1 - t); });
  ring.SetFill(0);
  // Nothing else clears the flag, so stopping this routine early would block gifts for the rest of
  // the match.
  isGiftSent = false;
}

void Gifts::OnGiftFromServer(int fromColor, int toColor, int gift) {
  const auto from = ColourOfTeam(fromColor), to = ColourOfTeam(toColor);
  // Fly reads the emoji without testing it again and needs two real seats, so bad numbers must end
  // here.
  if (!from || !to || !EmojiOf(gift))
    return Log::Warning("A gift that cannot be shown: {} from {} to {}", gift, fromColor, toColor);
  Retire();
  Run(Fly(*from, *to, gift));
}

// Takes 0.51 + 1 = 1.51 s to a seat of another player. At the player's own seat 1 s of rest and 1
// s of fading follow, 3.51 s in all.
Routine Gifts::Fly(Colour from, Colour to, int gift) {
  const ControlManager& match = Match();
  const SeatPanel& receiver = match.seats.Of(to);
  const Node& start = match.seats.Of(from).emojiBtn->node();
  const Vec3 origin = start.WorldPosition(), target = receiver.emojiBtn->node().WorldPosition();
  const std::string glyph(EmojiOf(gift)->glyph);

  const Ref<Label> copy = view_.tempGiftItem(*view_.flights);
  Node& item = copy->node();
  item.SetSize(start.Size()).SetWorldPosition(origin).SetScale(0);
  copy->SetText(glyph);
  // The event reaches the other devices too, so the sender's colour is checked. The task counts
  // when the gift comes back from the server, not at the tap.
  if (from == match.setup.myTeam) GameManager::Instance()->ReportDailyTask(DailyTaskType::SendGift);

  const Ref<Node> flying = item;
  // The second step tests the Ref because the node may have been destroyed by the time the first
  // has ended.
  item.ScaleTo(kPopScale, kPopIn).Eased(EaseInElastic).Then([flying] {
    if (flying) flying->ScaleTo(1, kSettle).Eased(EaseInOutSine);
  });
  co_await Wait(kBeforeFlight);
  co_await Over(kFlight, [&](float t) { flying->SetWorldPosition(Lerp(origin, target, t)); });
  // Ends what is left of the pop, which would otherwise set the scale against the landing.
  flying->CancelTweens();
  flying->ScaleTo(kPopScale, kLanding).Eased(EaseOutBack).Then([flying] {
    if (flying) flying->ScaleTo(Vec3(kLandedScale, kLandedScale, 1), kSettle).Eased(EaseInOutSine);
  });

  receiver.receivedGift->SetText(glyph);
  receiver.emojiIcon->SetActive(false);
  // Another seat now shows the glyph in its own label, so the flying copy is no longer needed.
  if (to != match.setup.myTeam) {
    flying->Destroy();
    co_return;
  }
  // The player's own seat has no gift button to keep it on, so it stays a moment where it landed.
  flying->SetParent(receiver.emojiBtn->node().parent());
  flying->BringToFront();
  co_await Wait(kLingering);
  co_await Over(kFading, [&](float t) { copy->SetAlpha(1 - t); });
  flying->Destroy();
}

}  // namespace kestrune
