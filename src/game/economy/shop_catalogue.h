// The shop's page: the four cards and the sixteen emojis of the player's inventory, each with its price and the count
// owned, and the description of the one last tapped. It writes the remote configuration's prices into the inventory's
// entries whenever it refreshes, and hands the buy buttons to the purchase panel.
#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "game/economy/shop_items.h"

namespace kestrune {

class MenuShell;
class RemoteObject;

class ShopCatalogue : public Owner {
 public:
  struct View {
    Ref<Node> shop_panel;
    Ref<Button> close;
    // One of each per card place and per emoji place. Each buy button lies on its item's tile, which is a button too.
    std::vector<Ref<Label>> cardscount;
    std::vector<Ref<Node>> cardsbg;  // The count's badge, hidden at none.
    std::vector<Ref<Button>> cardsbutton;
    std::vector<Ref<Label>> cardsprice;  // The price on each buy button.
    std::vector<Ref<Label>> giftscount;
    std::vector<Ref<Node>> giftsbg;
    std::vector<Ref<Button>> emojisbutton;
    std::vector<Ref<Label>> giftsprice;
    Ref<Node> shop_item_glow;
    Ref<Label> shopitem_info_txt;
    ItemPicture item_clicked;
    Ref<Label> coinbg;               // The balance, in the corner of the page.
    Ref<Toggle> firstTab;            // The page opens on it, as a list would open scrolled to its top.
    std::array<Sprite, 4> carditem;  // By card place.
  };
  struct Hooks {
    std::function<void(ShopItemType, int /*index*/)> buy;
    std::function<void()> opened;  // After the page has opened.
    std::function<void()> closed;  // With the page, whatever was open over it closes.
  };

  ShopCatalogue(Owner& whole, MenuShell& shell, View view, Hooks hooks);

  void ShowShopPanel();
  void CloseShopPanel();
  bool open() const { return view_.shop_panel->active(); }

  // Takes the inventory to show and binds the item buttons to it.
  void Load(Inventory& inventory);
  bool loaded() const { return inventory_ != nullptr; }
  // Refreshes the page at the next frame.
  void LoadShop();
  void LoadShopHelper();

  // Marks item place `index` with the glow and describes it. The tile's tap adds the click; the purchase panel, which
  // calls this too, has made its own.
  void OnShopItemClick(ShopItemType type, int index, const std::string& info);
  // The look of card or emoji place `index`: imagetype 0 is a card, 1 an emoji; none for anything else.
  std::optional<ItemLook> GetItemImage(int imagetype, int index) const;
  std::optional<ItemLook> GetItemImage(ShopItemType type, int index) const {
    return GetItemImage(static_cast<int>(type), index);
  }

 private:
  void AssignButtons();
  // A price from the configuration, when it has one that is a price.
  static void SetPrice(IInventoryItem& item, const RemoteObject& prices, std::string_view key);
  // The counts and prices of one list; `price` sets each item's price first.
  template <class Items, class Price>
  void ShowItems(Items& items, const std::vector<Ref<Label>>& counts, const std::vector<Ref<Node>>& badges,
                 const std::vector<Ref<Label>>& prices, const char* arrays, Price price);

  MenuShell& shell_;
  View view_;
  Hooks hooks_;
  Inventory* inventory_ = nullptr;
};

}  // namespace kestrune
