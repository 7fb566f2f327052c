/*
 * Fills the shop panel with owned quantities and prices, and routes taps on its tiles. Load takes
 * the inventory, binds the buttons to its items and writes the prices; later calls to LoadShop
 * repeat only the writing, through the main thread's queue. Prices come from the remote
 * configuration and are stored in the items themselves, so whoever reads an item's price
 * afterwards gets the configured one. Buying is left to a hook, while selecting a tile only moves
 * the glow and shows the item's description and picture.
 */
#include "game/economy/shop_catalogue.h"

#include "engine/dispatcher.h"
#include "engine/log.h"
#include "game/audio/audio_manager.h"
#include "game/menu/menu_shell.h"
#include "game/menu/reachability.h"
#include "game/records/emoji_faces.h"
#include "game/server_custom_data.h"

namespace kestrune {
namespace {

constexpr float kGlowMargin = 18;  // On each side of the tapped tile.

}  // namespace

ShopCatalogue::ShopCatalogue(Owner& whole, MenuShell& shell, View view, Hooks hooks)
    : Owner(PartOf{whole}), shell_(shell), view_(std::move(view)), hooks_(std::move(hooks)) {
  view_.close->SetAction([this] { CloseShopPanel(); });
  const auto show_balance = [this] {
    if (view_.coinbg) view_.coinbg->SetText(std::to_string(Inventory::Coins()));
  };
  // Shown once by hand, since the listener below runs only on later changes.
  show_balance();
  Listen(Inventory::OnCoinUpdate, show_balance);
}

void ShopCatalogue::ShowShopPanel() {
  if (!NetworkReachable()) return shell_.AlertMessage(shop::kNoInternet, shop::kToastTime);
  if (!MultiplayerManager::isSignIn()) return shell_.ShowLoginPage(true);
  if (view_.firstTab) view_.firstTab->SetOn(true);
  PlayClick();
  shell_.CloseAI_Local_Panel();
  if (!view_.shop_panel) {
    Log::Error("shop_panel is null");
  } else {
    // Queued, so the panel may appear before the quantities and prices are rewritten.
    LoadShop();
    view_.shop_panel->SetActive(true);
    shell_.PushPanelToStack(*view_.shop_panel);
    if (hooks_.opened) hooks_.opened();
  }
  if (!view_.coinbg) return Log::Error("coinbg is null");
  view_.coinbg->SetText(std::to_string(Inventory::Coins()));
}

void ShopCatalogue::CloseShopPanel() {
  PlayClick();
  if (hooks_.closed) hooks_.closed();  // First, so that each takes its own entry off the stack.
  view_.shop_panel->SetActive(false);
  shell_.PopPanelFromStack(*view_.shop_panel);
}

// The prices are written at once, not at the next frame: a tap that waited for the inventory runs right after this,
// and the inventory that a cloud load brings has the built-in prices.
void ShopCatalogue::Load(Inventory& inventory) {
  // Only the address is kept. The inventory must outlive its use here, and Load must be called
  // again when another one replaces it.
  inventory_ = &inventory;
  AssignButtons();
  LoadShopHelper();
}

// Each binding replaces the one before, so that a tap runs its action once however many cloud loads there were.
void ShopCatalogue::AssignButtons() {
  const auto bind = [this](ShopItemType type, const auto& items, const std::vector<Ref<Button>>& buttons) {
    // Stops at the shorter of the two lists, so surplus items or buttons stay unbound.
    for (int k = 0; k < std::min(std::ssize(items), std::ssize(buttons)); ++k) {
      const Ref<Button>& buy = buttons[k];
      if (!buy) continue;
      // The buy hook counts from 1 and OnShopItemClick from 0: for the third card `k` is 2, so
      // buying passes 3 and selecting passes 2.
      buy->SetAction([this, type, k] { hooks_.buy(type, k + 1); });
      // The tile is the buy button's parent, and it reacts to taps only if it has a button of its
      // own.
      if (const Ref<Button> tile = buy->node().parent().Get<Button>())
        tile->SetAction([this, type, k, info = items[k].Info()] {
          PlayClick();
          OnShopItemClick(type, k, info);
        });
    }
  };
  bind(ShopItemType::Card, inventory_->cards, view_.cardsbutton);
  bind(ShopItemType::Emoji, inventory_->emojis, view_.emojisbutton);
}

void ShopCatalogue::LoadShop() {
  MainThreadDispatcher::Instance().Enqueue([life = life(), this] {
    // The catalogue may be gone by the time the queue runs this; the captured life token tells.
    if (*life) LoadShopHelper();
  });
}

void ShopCatalogue::LoadShopHelper() {
  // The inventory's two lists are arrays of fixed length, so only the inventory itself can be missing.
  if (!inventory_) return Log::Error("Inventory is null.");
  // The price labels are not tested here, because ShowItems does without the missing ones.
  if (view_.cardscount.empty() || view_.cardsbg.empty()) return Log::Error("Cardscount or Cardsbg array is null.");
  if (view_.giftscount.empty() || view_.giftsbg.empty()) return Log::Error("Giftscount or Giftsbg array is null.");
  const Ref<ServerCustomData> data = ServerCustomData::Instance();
  if (!data || !data->shop_pricesConfig.exists()) return Log::Error("ServerCustomData or shop_pricesConfig is null.");
  const RemoteObject& prices = data->shop_pricesConfig;
  ShowItems(inventory_->cards, view_.cardscount, view_.cardsbg, view_.cardsprice, "cardscount or cardsbg",
            [&](Card& card) {
              // A card without a shop entry of its own keeps its price and is still shown; the
              // emoji entry doesn't count as a card's.
              if (const ShopName* name = ShopNameOf(card.Name()); name && name->name != "Emoji") {
                SetPrice(card, prices, name->price_key);
              } else {
                Log::Warning("Unknown card name: {}", card.Name());
              }
            });
  ShowItems(inventory_->emojis, view_.giftscount, view_.giftsbg, view_.giftsprice, "giftscount or giftsbg",
            [&](Emojis& emoji) { SetPrice(emoji, prices, "emoji"); });
}

// Stops at the first item without a count label or badge, and the items after it get no new price
// either. With 6 items and 5 badges, items 0 to 4 are updated and index 5 logs the error.
template <class Items, class Price>
void ShopCatalogue::ShowItems(Items& items, const std::vector<Ref<Label>>& counts, const std::vector<Ref<Node>>& badges,
                              const std::vector<Ref<Label>>& prices, const char* arrays, Price price) {
  for (int i = 0; i < std::ssize(items); ++i) {
    if (i >= std::ssize(counts) || i >= std::ssize(badges)) {
      Log::Error("Index {} out of bounds for {} array.", i, arrays);
      return;
    }
    auto& item = items[i];
    if (item.Quantity() <= 0) {
      // The count text keeps its old value, which the hidden badge covers until the quantity is
      // positive again.
      badges[i]->SetActive(false);
    } else {
      counts[i]->SetText(std::to_string(item.Quantity()));
      badges[i]->SetActive(true);
    }
    // Has to run before the label is written, or the label would show the previous price.
    price(item);
    if (i < std::ssize(prices) && prices[i]) prices[i]->SetText(std::to_string(item.Price()));
  }
}

// A price that is missing, negative or not a whole number leaves the one the item had.
void ShopCatalogue::SetPrice(IInventoryItem& item, const RemoteObject& prices, std::string_view key) {
  // An absent key is skipped silently, while a present but unusable value is logged. Zero is
  // accepted as a price.
  if (!prices.Has(key)) return;
  const std::optional<int> price = prices.Integer(key);
  if (!price || *price < 0) {
    return Log::Warning("The price \"{}\" of the configuration is not a price; the {} keeps {}", key, item.Name(),
                        item.Price());
  }
  item.SetPrice(*price);
}

// `index` counts from 0. Without a matching button the glow stays where it is, but the description
// is still shown.
void ShopCatalogue::OnShopItemClick(ShopItemType type, int index, const std::string& info) {
  const std::vector<Ref<Button>>& buttons = type == ShopItemType::Card ? view_.cardsbutton : view_.emojisbutton;
  if (index >= 0 && index < std::ssize(buttons) && buttons[index]) {
    Node& tile = buttons[index]->node().parent();
    Node& glow = *view_.shop_item_glow;
    glow.SetActive(true);
    // One glow node serves all tiles and moves to the tapped one, so its size and position are set
    // anew each time. A tile 200 wide gets a glow of 236.
    glow.SetParent(tile);
    glow.SetSiblingIndex(0);  // Behind the tile.
    glow.SetSize(tile.Size() + 2 * kGlowMargin);
    glow.SetPosition(0, 0);
  }
  view_.shopitem_info_txt->SetText(info);
  // An item without a look leaves the previous picture in place.
  if (const std::optional<ItemLook> look = GetItemImage(type, index)) {
    view_.item_clicked.Show(*look);
    view_.item_clicked.SetActive(true);
  }
}

// Type 0 is a card, looked up by its index from 0, and type 1 an emoji, whose faces count from 1:
// index 0 asks for face 1. Another type or an index out of range gives nothing, which callers must
// handle.
std::optional<ItemLook> ShopCatalogue::GetItemImage(int imagetype, int index) const {
  if (imagetype == 0 && index >= 0 && index < std::ssize(view_.carditem)) return ItemLook{view_.carditem[index], {}};
  if (imagetype == 1) {
    if (const std::optional<EmojiFace> face = EmojiOf(index + 1)) return ItemLook{{}, std::string(face->glyph)};
  }
  return std::nullopt;
}

}  // namespace kestrune
