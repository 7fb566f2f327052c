/*
 * Builds the quick chat, the panel of gifts and the dialog for buying one, and gathers their parts
 * into the views that AddOnlineScreens returns. The chat and the gifts lie on the HUD, the
 * purchase among the dialogs, and all three panels start hidden. Most texts are left empty here,
 * to be filled by whoever receives the views. The grids take their number of cells from the chat's
 * and the gifts' own types, so they grow with them.
 */
#include "scenes/match/online_screens.h"

#include "game/records/emoji_faces.h"
#include "scenes/match/match_screen.h"
#include "ui/kit.h"

namespace kestrune {
namespace {

using kit::At;
using kit::Hue;

constexpr int kPhraseColumns = 3;
constexpr Vec2 kPhrase{300, 62};
constexpr Vec2 kPhraseGap{12, 10};
constexpr float kPanelPadding = 24;
constexpr int kEmojiColumns = 4;
constexpr float kEmojiCell = 118, kEmojiGap = 16;

// A shade over a control that is cooling down, swept away clockwise.
Image& AddCoolDownRing(Node& parent, Vec2 size) {
  // Slicing keeps the corners in shape on both the wide phrase and the square emoji. The corners
  // take 2 * 26 = 52, which still fits in a phrase's height of 62.
  Image& ring = kit::Picture(parent, "CoolDown", Sprite("hud/cooldown").Sliced(Insets::All(26)), size);
  ring.SetFillMethod(Fill::Method::kClockwise);
  // With no fill and inactive, it shows nothing until a cool-down sets both.
  ring.SetFill(0);
  ring.SetActive(false);
  return ring;
}

QuickChat::View AddChat(Node& hud) {
  Toggle& button = SideButton(kit::IconToggle(hud, "ChatButton", "chat"), anchor::kLeft, side::kChat);

  decltype(QuickChat::View::chatButtons) phrases;
  // Rounds up, so that a part row gets its room: ten phrases would give (10 + 2) / 3 = 4 rows.
  constexpr int kRows = (std::tuple_size_v<decltype(phrases)> + kPhraseColumns - 1) / kPhraseColumns;
  const Vec2 grid{kPhraseColumns * kPhrase.x + (kPhraseColumns - 1) * kPhraseGap.x,
                  kRows * kPhrase.y + (kRows - 1) * kPhraseGap.y};
  // Three columns of 300 and two gaps of 12 make 924, and the padding on both sides makes 972. The
  // panel's middle is then placed at 250 + 486 = 736, which leaves its left edge at 250.
  const Vec2 size = grid + 2 * kPanelPadding;
  // Clear of the clock and the buttons at the edge, and of the bubbles over the seats in the corners.
  Node& panel = kit::Panel(hud, "ChatPanel", size).Place(anchor::kLeft, {250 + size.x / 2, 0}, size);
  panel.SetActive(false);
  const int count = std::ssize(phrases);
  for (int i = 0; i < count; ++i) {
    const int row = i / kPhraseColumns, column = i % kPhraseColumns;
    const int in_row = std::min(kPhraseColumns, count - row * kPhraseColumns);  // A short last row is centred.
    // A full row stands at -312, 0 and 312. With ten phrases the last row would hold one, and
    // in_row = 1 puts it at 0.
    const float x = (static_cast<float>(column) - static_cast<float>(in_row - 1) / 2) * (kPhrase.x + kPhraseGap.x);
    // Rows count downwards while y points up: four rows would start at 1.5 * 72 = 108 and end at
    // -108.
    const float y = (static_cast<float>(kRows - 1) / 2 - static_cast<float>(row)) * (kPhrase.y + kPhraseGap.y);
    Button& phrase = At(x, y, kit::TextButton(panel, fmt::format("Phrase{}", i + 1), "", Hue::kPurple, "", kPhrase));
    // The text face reads better than the title face at this size, for phrases this long.
    phrase.node().GetBelow<Label>()->SetStyle(theme::Caption(30));
    phrases[i] = phrase;
  }
  // There is one ring for all the phrases, of a phrase's size. It is added after them, so that it
  // lies on top.
  return {
      .chatButton = button, .chatPanel = panel, .chatButtons = phrases, .chatTimerBg = AddCoolDownRing(panel, kPhrase)};
}

// The arrays take their types from Gifts::View, so they can be handed over whole and cannot differ
// from it in length.
struct GiftPanel {
  Ref<Node> panel;
  Ref<Button> close;
  decltype(Gifts::View::sendGiftBtns) buttons;
  decltype(Gifts::View::giftsbg) badges;
  decltype(Gifts::View::giftscount) counts;
  Ref<Image> cool_down;
};

GiftPanel AddGiftPanel(Node& hud) {
  constexpr int kRows = (Gifts::kEmojiCount + kEmojiColumns - 1) / kEmojiColumns;
  constexpr float kTitleRoom = 70;
  const Vec2 grid{kEmojiColumns * kEmojiCell + (kEmojiColumns - 1) * kEmojiGap,
                  kRows * kEmojiCell + (kRows - 1) * kEmojiGap};
  // Wide enough for the title's ribbon beside the close button.
  constexpr float kTitleWidth = 520;
  // The grid is 4 * 118 + 3 * 16 = 520 wide, or 600 with its margins. The title decides the width
  // instead as soon as kCloseRoom is more than 40.
  const Vec2 size{std::max(grid.x + 80, kTitleWidth + 2 * kit::kCloseRoom), grid.y + 80 + kTitleRoom};
  Node& panel = kit::Panel(hud, "GiftPanel", size).SetPosition(0, 10);
  panel.SetActive(false);
  kit::CardTitle(panel, "Send a Gift");
  Button& close = kit::CloseButton(panel);

  // Moves the grid down by 25: half the title's room would centre it in what is left, and 10 of
  // that is taken back.
  Node& cells = panel.AddChild("Emojis").SetPosition(0, -kTitleRoom / 2 + 10);
  decltype(GiftPanel::buttons) buttons;
  decltype(GiftPanel::badges) badges;
  decltype(GiftPanel::counts) counts;
  for (int i = 0; i < Gifts::kEmojiCount; ++i) {
    const int row = i / kEmojiColumns, column = i % kEmojiColumns;
    // The columns stand at -201, -67, 67 and 201 in every row, so a short last row starts at the
    // left, unlike the chat's.
    const float x = (static_cast<float>(column) - static_cast<float>(kEmojiColumns - 1) / 2) * (kEmojiCell + kEmojiGap);
    const float y = (static_cast<float>(kRows - 1) / 2 - static_cast<float>(row)) * (kEmojiCell + kEmojiGap);
    Button& cell =
        At(x, y, kit::TextButton(cells, fmt::format("Emoji{}", i + 1), "", Hue::kPurple, "", Vec2(kEmojiCell)));
    // The button's empty label leads to the node that holds its contents, and the face joins it
    // there. This comes before the badge is added, because the badge has a label too, which the
    // search might find.
    Node& marks = cell.node().GetBelow<Label>()->node().parent();
    // The faces go by position, so kEmojiFaces needs at least kEmojiCount entries, in the order of
    // the gifts.
    kit::Text(marks, "Face", std::string(kEmojiFaces[i].glyph), Vec2(84), theme::Body(70));
    Label& count = kit::Badge(cell.node(), "Count", "");
    count.node().SetPosition(kEmojiCell / 2 - 12, kEmojiCell / 2 - 12);
    buttons[i] = cell;
    badges[i] = count.node();
    counts[i] = count;
  }
  // The ring belongs to the node of the cells, so that a cell's position is also the ring's
  // position over that cell.
  return {.panel = panel,
          .close = close,
          .buttons = buttons,
          .badges = badges,
          .counts = counts,
          .cool_down = AddCoolDownRing(cells, Vec2(kEmojiCell))};
}

struct BuyAndSend {
  Ref<Node> panel;
  Ref<Button> close;
  Ref<Label> emoji, price, balance;
  Ref<Button> buy;
};

BuyAndSend AddBuyAndSend(Node& dialogs) {
  const kit::DialogParts dialog = kit::Dialog(dialogs, "BuyNSendPanel", "Buy & Send", {760, 600});
  Node& card = *dialog.card;
  // Hides the dialog from its root, so that everything around the card is hidden along with it.
  Node& panel = dialog.root->SetActive(false);
  Button& close = kit::CloseButton(card);
  Node& well = kit::Well(card, "Emoji", Vec2(190)).SetPosition(0, 96);
  Label& emoji = kit::Text(well, "Face", "", Vec2(150), theme::Body(120));

  Node& price = card.AddChild("Price").SetPosition(0, -50);
  At(-120, 0, kit::Picture(price, "Icon", theme::Icon("coin"), Vec2(60)));
  // The text is 240 wide, so its left edge is at 46 - 120 = -74, just right of the icon's edge at
  // -90. Set flush left, the price starts there whatever its length.
  Label& cost = At(46, 0, kit::Text(price, "Text", "", {240, 64}, theme::FlushLeft(theme::Title(44))));

  Node& balance = card.AddChild("Balance").SetPosition(0, -118);
  At(-80, 0, kit::Text(balance, "Label", "Your coins:", {220, 50}, theme::Body(36, theme::kLilac)));
  // Starts at 110 - 80 = 30, exactly where the box of the words before it ends.
  Label& coins = At(110, 0, kit::Text(balance, "Text", "", {160, 50}, theme::FlushLeft(theme::Title(38))));

  return {.panel = panel,
          .close = close,
          .emoji = emoji,
          .price = cost,
          .balance = coins,
          .buy = At(0, -214, kit::TextButton(card, "BuyNSend", "Buy & Send", Hue::kGold, "gift", {420, 112}))};
}

}  // namespace

OnlineScreens AddOnlineScreens(Node& hud, Node& dialogs) {
  const QuickChat::View chat = AddChat(hud);
  const GiftPanel gifts = AddGiftPanel(hud);
  const BuyAndSend buy = AddBuyAndSend(dialogs);
  // The layer for flying gifts is added to the HUD after both panels, so that the gifts pass over
  // them.
  return {.chat = chat,
          .gifts = {.giftPanel = gifts.panel,
                    .closeGiftPanel = gifts.close,
                    .sendGiftBtns = gifts.buttons,
                    .giftsbg = gifts.badges,
                    .giftscount = gifts.counts,
                    .giftTimerBg = gifts.cool_down,
                    .buyNSendPanel = buy.panel,
                    .buyNSendEmoji = buy.emoji,
                    .giftPricetxt = buy.price,
                    .myBalanceTxt = buy.balance,
                    .buyNSendBtn = buy.buy,
                    .closeBuyNSendPanel = buy.close,
                    .flights = hud.AddChild("FlyingGifts").Stretch(),
                    .tempGiftItem = [](Node& parent) {
                      // Makes a new text under the given parent at each call, and captures nothing
                      // that could be gone by then.
                      return Ref(kit::Text(parent, "FlyingGift", "", Vec2(72), theme::Body(64)));
                    }}};
}

}  // namespace kestrune
