/*
 * Builds the avatar card and the name card over one shared veil and gathers their parts into the
 * single view that ProfileChange drives. The backdrop and each panel's root start hidden
 * separately, so a panel is seen only once both it and the backdrop are active. The only action
 * set here is that of the plus buttons, which go straight to the shop; the other buttons are
 * handed back without one.
 */
#include "scenes/menu/profile_change_screens.h"

#include <fmt/format.h>

#include "game/economy/shop_manager.h"
#include "ui/kit.h"

namespace kestrune::menu {
namespace {

using kit::At;
using kit::Hue;

// The hint in AddNamePanel spells this limit out in words, so the two change together.
constexpr int kLongestName = 12;
// A ring is 20 wider than its picture, 210 in all, so a step of 250 leaves 40 between neighbours.
constexpr float kAvatarSide = 190, kAvatarStep = 250;

// A panel with its title on a ribbon, as a dialog has, but over the shared backdrop rather than a veil of its own.
Node& AddCard(Node& backdrop, const char* name, const char* title, Vec2 size) {
  // This root carries the hidden state but the card inside it is returned, so callers take
  // `card.parent()` as the panel to show.
  Node& root = backdrop.AddChild(name).Stretch().SetActive(false);
  Node& card = kit::Panel(root, "Card", size);
  kit::CardTitle(card, title);
  return card;
}

// "You have" the cards of that picture, and how many, in a well, with a "+" beside it that buys more.
Ref<Label> AddCardCount(Node& card, Sprite picture, const char* caption, float y, ShopManager::CardType kind) {
  Node& well = kit::Well(card, "Cards", {560, 110}).SetPosition(0, y);
  At(-210, 0, kit::Picture(well, "Card", std::move(picture), Vec2(84)));
  At(10, 0, kit::Text(well, "Caption", caption, {300, 50}, theme::FlushLeft(theme::Body(36, theme::kLilac))));
  // The shop is looked up at the tap, not now, so the panel can be built before there is one; a
  // tap without a shop does nothing. `kind` is captured by value because the action outlives this
  // call.
  At(345, 0, kit::IconButton(well, "BuyCards", "plus", Hue::kGreen, 84)).SetAction([kind] {
    if (const Ref<ShopManager> shop = ShopManager::Instance()) shop->OpenCardPurchasePanel(kind);
  });
  return At(210, 0, kit::Title(well, "Count", "0", {100, 70}));
}

struct AvatarPanel {
  Ref<Node> panel;
  Ref<Button> close;
  Ref<Node> glow;
  decltype(ProfileChange::View::avatars) avatars;
  decltype(ProfileChange::View::avatarButtons) buttons;
  Ref<Label> cards;
  Ref<Button> confirm;
};

AvatarPanel AddAvatarPanel(Node& backdrop) {
  Node& card = AddCard(backdrop, "AvatarPanel", "Change Avatar", {1320, 860});
  Button& close = kit::CloseButton(card);
  At(0, 330, kit::Text(card, "Hint", "Pick a new face for your profile", {1000, 50}, theme::Body(38)));

  Node& grid = card.AddChild("Avatars").SetPosition(0, 50);
  // One glow serves the whole grid. At 285 across it reaches about 37 beyond a ring on every side,
  // and it is added ahead of the rings.
  Image& glow = kit::Picture(grid, "Glow", Sprite("effects/orb"), Vec2(kAvatarSide * 1.5f));
  glow.SetColour(theme::kGold);
  Node& glow_node = glow.node().SetActive(false);
  decltype(AvatarPanel::avatars) avatars;
  decltype(AvatarPanel::buttons) buttons;
  constexpr int kColumns = ProfileChange::kAvatars / 2;
  for (int i = 0; i < ProfileChange::kAvatars; ++i) {
    // Centres each row on the grid: four columns, say, would stand at -375, -125, 125 and 375.
    // kAvatars has to be even, since an odd one would wrap the last picture onto the first place
    // of the second row.
    const float x = (static_cast<float>(i % kColumns) - (kColumns - 1) / 2.f) * kAvatarStep;
    const float y = i < kColumns ? kAvatarStep / 2 : -kAvatarStep / 2;
    Node& ring = kit::Picture(grid, fmt::format("Avatar{}", i + 1), Sprite("kit/round_gold"), Vec2(kAvatarSide + 20))
                     .node()
                     .SetPosition(x, y);
    buttons[i] = ring.Add<Button>();
    // Pictures are numbered from 1 but the arrays from 0, so avatars[0] shows economy/avatar_1.
    Image& face = kit::Picture(ring, "Face", Sprite(fmt::format("economy/avatar_{}", i + 1)), Vec2(kAvatarSide));
    face.SetCornerRadius(kAvatarSide / 2);
    avatars[i] = face;
  }

  return {.panel = card.parent(),
          .close = close,
          .glow = glow_node,
          .avatars = avatars,
          .buttons = buttons,
          .cards = AddCardCount(card, Sprite("economy/card_avatar"), "Avatar Cards", -255,
                                ShopManager::CardType::AvatarCard),
          .confirm = At(0, -370, kit::TextButton(card, "Confirm", "Confirm", Hue::kGreen, "check", {360, 104}))};
}

struct NamePanel {
  Ref<Node> panel;
  Ref<Button> close;
  Ref<TextField> field;
  Ref<Label> cards;
  Ref<Button> save;
};

NamePanel AddNamePanel(Node& backdrop) {
  Node& card = AddCard(backdrop, "NamePanel", "Change Name", {1100, 600});
  Button& close = kit::CloseButton(card);
  At(0, 170,
     kit::Text(card, "Hint", "4 to 12 letters, digits, spaces or _", {900, 50}, theme::Body(36, theme::kLilac)));
  return {.panel = card.parent(),
          .close = close,
          .field = At(0, 75, kit::Field(card, "NewName", "Your new name", kLongestName, 760)),
          .cards = AddCardCount(card, Sprite("economy/card_rename"), "Rename Cards", -60,
                                ShopManager::CardType::RenameCard),
          .save = At(0, -190, kit::TextButton(card, "Save", "Save", Hue::kGreen, "save", {320, 104}))};
}

}  // namespace

ProfileChange::View AddProfileChangePanels(Node& canvas) {
  Node& backdrop = canvas.AddChild("ProfileChange").Stretch().SetActive(false);
  // The veil goes in before the panels, so that it dims the menu and not the cards.
  kit::Veil(backdrop);
  const AvatarPanel avatar = AddAvatarPanel(backdrop);
  const NamePanel name = AddNamePanel(backdrop);
  return {.ProfileUpdatePanelBg = backdrop,
          .avatarUpdatePanel = avatar.panel,
          .nameUpdatePanel = name.panel,
          .profileGlow = avatar.glow,
          .avatars = avatar.avatars,
          .avatarButtons = avatar.buttons,
          .avatarcards_count_Txt = avatar.cards,
          .namecards_count_Txt = name.cards,
          .nameInputField = name.field,
          .confirmAvatarBtn = avatar.confirm,
          .saveNameBtn = name.save,
          .closeAvatar = avatar.close,
          .closeName = name.close};
}

}  // namespace kestrune::menu
