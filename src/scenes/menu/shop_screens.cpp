// The shop's screens: the page of cards and emojis, the purchase panel, the coins panel, the insufficient-coins panel
// and the card purchase panel, and the two ways to them from the home screen.
#include "game/records/emoji_faces.h"
#include "scenes/menu/menu_screens.h"
#include "ui/kit.h"

namespace kestrune::menu {
namespace {

using kit::At;
using kit::Hue;

constexpr Vec2 kShopCard{1680, 940};
constexpr Vec2 kCardPicture{198, 264};  // A playing card's 3:4.
constexpr Vec2 kCardTile{250, 610};
constexpr float kCardSpacing = 275;
constexpr int kEmojiColumns = 4;
constexpr Vec2 kEmojiTile{255, 158};
constexpr Vec2 kEmojiSpacing{275, 172};
// Both pages of the catalogue are centred here, left of the middle, to leave the right of the card
// to the About well. Four card tiles at 275 apart have centres from -412.5 to 412.5 and are 250
// wide, so they span -787.5 to 287.5 on a card that ends at -840 and 840; the well, 450 wide
// around 590, begins at 365. A wider tile or spacing has to fit between those edges.
constexpr float kCatalogueX = -250, kCatalogueY = -90;

// The cards' pictures, by place.
std::array<Sprite, 4> CardArt() {
  return {Sprite("economy/card_spinner"), Sprite("economy/card_rename"), Sprite("economy/card_avatar"),
          Sprite("economy/card_room_key")};
}

// A picture for a card and a text for an emoji's glyph, in one place.
ItemPicture AddItemPicture(Node& parent, std::string name, float glyph_size, float scale = 1) {
  // The root is as large as the picture, while the glyph's box follows the font size: 170 gives a
  // box 238 wide. Picture and glyph share one centre and only one is meant to show, so the glyph
  // starts inactive and the picture starts with an empty sprite.
  Node& root = parent.AddChild(std::move(name)).SetSize(kCardPicture * scale);
  Image& picture = kit::Picture(root, "Picture", Sprite(), kCardPicture * scale);
  picture.SetKeepAspect(true);
  Label& glyph = kit::Text(root, "Glyph", "", Vec2(glyph_size * 1.4f), theme::Body(glyph_size));
  glyph.node().SetActive(false);
  return {root, picture, glyph};
}

// A price on a gold button, with the coin before it. The button's own text is the price.
Button& PriceButton(Node& parent, std::string name, Vec2 size) {
  return kit::TextButton(parent, std::move(name), "0", Hue::kGold, "coin", size);
}

// The caption is looked up by its node name and used without a check, so the button must have a
// child named Text that carries a Label. Prices are rewritten through the label returned here.
Ref<Label> CaptionOf(Button& button) { return button.node().Find("Text")->Get<Label>(); }

// The count in the corner of a tile, hidden at none.
Ref<Label> AddCountBadge(Node& parent, Vec2 at, std::vector<Ref<Node>>& badges) {
  // The returned label and the node appended to `badges` are the same object seen in two ways: one
  // to write the number, the other to show or hide it. Each call appends exactly one node, which
  // keeps `badges` in step with the caller's list of counts.
  Label& count = kit::Badge(parent, "Owned", "");
  count.node().SetPosition(at.x, at.y).SetActive(false);
  badges.emplace_back(count.node());
  return count;
}

// A tile that is a button of its own: its tap describes the item, and the buy button on it opens the purchase panel.
Node& AddTile(Node& parent, std::string name, Vec2 size) {
  Node& tile = parent.AddChild(std::move(name)).SetSize(size);
  // This button is neither returned nor listed in Tiles, whose `buttons` are the buy buttons
  // inside the tiles. Code that handles a tap on the tile itself has to reach it through the
  // nodes.
  tile.Add<Button>();
  kit::Well(tile, "Back", size);
  return tile;
}

// The tiles of one page of the catalogue, one of each per item.
struct Tiles {
  // The four lists run in parallel: index i is the same item in each, in the order of the
  // inventory's cards or of kEmojiFaces. An item added to one list and not to the others would
  // shift every later price and count.
  std::vector<Ref<Label>> counts;
  std::vector<Ref<Node>> badges;
  std::vector<Ref<Button>> buttons;
  std::vector<Ref<Label>> prices;
};

// Places one tile per card in a single row. The pictures come from CardArt by the same index as
// the cards, so the inventory may hold no more than the four cards that have a picture there.
Tiles AddCardTiles(Node& page, const Inventory& inventory) {
  const std::array<Sprite, 4> art = CardArt();
  std::vector<Ref<Label>> counts, prices;
  std::vector<Ref<Node>> badges;
  std::vector<Ref<Button>> buttons;
  for (int i = 0; i < std::ssize(inventory.cards); ++i) {
    const IInventoryItem& card = inventory.cards[i];
    Node& tile = AddTile(page, fmt::format("Card{}", i + 1), kCardTile);
    // The 1.5 centres a row of exactly four: card 0 lies at -412.5 and card 3 at 412.5. With
    // another number of cards it has to become half of that number less one.
    tile.SetPosition((static_cast<float>(i) - 1.5f) * kCardSpacing, 0);
    Image& picture = At(0, 140, kit::Picture(tile, "Picture", art[i], kCardPicture));
    picture.SetKeepAspect(true);
    At(0, -62, kit::Text(tile, "Name", card.Name(), {230, 90}, theme::Caption(36)));
    counts.push_back(AddCountBadge(tile, {96, 266}, badges));
    // The price reads 0 until the holder of the view writes the real one through the label
    // collected below.
    Button& buy = At(0, -220, PriceButton(tile, "Buy", {214, 92}));
    buttons.emplace_back(buy);
    prices.push_back(CaptionOf(buy));
  }
  return {.counts = counts, .badges = badges, .buttons = buttons, .prices = prices};
}

Tiles AddEmojiTiles(Node& page) {
  // Rounds up, so that a last row that is not full still counts: 9 faces would give (9 + 3) / 4 =
  // 3 rows, and 8 would give 2. It is worked out from the array's type, so the grid follows the
  // table of faces.
  constexpr int kRows = (std::tuple_size_v<decltype(kEmojiFaces)> + kEmojiColumns - 1) / kEmojiColumns;
  std::vector<Ref<Label>> counts, prices;
  std::vector<Ref<Node>> badges;
  std::vector<Ref<Button>> buttons;
  for (int i = 0; i < std::ssize(kEmojiFaces); ++i) {
    // Items fill the grid from left to right and then downwards; item 5 is in row 1, column 1.
    const int row = i / kEmojiColumns, column = i % kEmojiColumns;
    Node& tile = AddTile(page, fmt::format("Emoji{}", i + 1), kEmojiTile);
    // The halves are taken in floats, since whole numbers would turn 3 / 2 into 1 and push the
    // grid off centre. Columns lie at -412.5, -137.5, 137.5 and 412.5, like the cards. Height
    // grows upwards, so the row is subtracted: with three rows, row 0 lies at 172 and row 2 at
    // -172.
    tile.SetPosition((static_cast<float>(column) - static_cast<float>(kEmojiColumns - 1) / 2) * kEmojiSpacing.x,
                     (static_cast<float>(kRows - 1) / 2 - static_cast<float>(row)) * kEmojiSpacing.y);
    At(-84, 4, kit::Text(tile, "Face", std::string(kEmojiFaces[i].glyph), Vec2(88), theme::Body(66)));
    counts.push_back(AddCountBadge(tile, {-46, 46}, badges));
    Button& buy = At(46, 0, PriceButton(tile, "Buy", {156, 72}));
    buttons.emplace_back(buy);
    prices.push_back(CaptionOf(buy));
  }
  return {.counts = counts, .badges = badges, .buttons = buttons, .prices = prices};
}

// Builds the shop's page hidden and collects the parts that ShopCatalogue works with. Only the
// tabs are wired here; the close, buy and tile buttons get no action in this function.
ShopCatalogue::View AddShopPage(Node& canvas) {
  const kit::DialogParts dialog = kit::Dialog(canvas, "ShopPage", "Shop", kShopCard);
  Node& panel = dialog.root->SetActive(false);
  Node& card = *dialog.card;
  Button& close = kit::CloseButton(card);

  Node& balance = kit::Well(card, "Balance", {300, 96}).SetPosition(-640, 340);
  At(-100, 0, kit::Picture(balance, "Coin", theme::Icon("coin"), Vec2(76)));
  Label& coins = At(40, 0, kit::Text(balance, "Coins", "0", {180, 64}, theme::Title(50, theme::kGold)));

  const std::vector<Ref<Toggle>> tabs = kit::Tabs(card, "Tabs", {"Cards", "Emojis"}, 560);
  // The parent of a tab is the row that holds them all, so this one call moves both tabs over the
  // middle of the catalogue.
  tabs[0]->node().parent().SetPosition(kCatalogueX, 330);
  const Inventory inventory;  // A new player's, for the names and the number of each.
  Node& cards = card.AddChild("CardsPage").SetPosition(kCatalogueX, kCatalogueY);
  Tiles card_tiles = AddCardTiles(cards, inventory);
  // The two pages lie in the same place, and this one starts hidden to match the first tab. The
  // listeners below run on a change of a tab, so the starting state has to be right without them.
  Node& emojis = card.AddChild("EmojisPage").SetPosition(kCatalogueX, kCatalogueY).SetActive(false);
  Tiles emoji_tiles = AddEmojiTiles(emojis);
  // The order has to match the captions given to the tabs, because tab i switches page i.
  const std::array<Ref<Node>, 2> pages = {cards, emojis};
  for (int i = 0; i < std::ssize(tabs); ++i) {
    // Each listener shows or hides its own page alone, so the pages exclude each other only as far
    // as the tabs do. The page is captured by value because `pages` is gone once this function
    // returns.
    tabs[i]->node().Listen(tabs[i]->OnValueChanged, [page = pages[i]](bool on) { page->SetActive(on); });
  }

  // The size is only a start: the sprite is sliced, so its borders keep their shape when it is
  // stretched to another size. The glow belongs to the cards page and is hidden along with it when
  // the other tab is chosen.
  Image& glow = kit::Picture(cards, "Glow", Sprite("kit/button_gold").Sliced({44, 54, 44, 46}), Vec2(100));
  Node& glow_node = glow.node().SetActive(false);

  Node& about = kit::Well(card, "About", {450, 720}).SetPosition(590, -80);
  Node& shown = kit::Well(about, "Item", {300, 330}).SetPosition(0, 160);
  ItemPicture clicked = AddItemPicture(shown, "Picture", 170);
  // From here on the well counts as the root of this picture, in place of the node that
  // AddItemPicture made. It is set before the call below, so that the call already works with the
  // new root.
  clicked.root = shown;  // Until an item is tapped.
  clicked.SetActive(false);
  // The fields named for gifts hold the emoji tiles, as `emojisbutton` does. `carditem` lists the
  // pictures in the order of the card tiles, so one index serves both.
  return {.shop_panel = panel,
          .close = close,
          .cardscount = std::move(card_tiles.counts),
          .cardsbg = std::move(card_tiles.badges),
          .cardsbutton = std::move(card_tiles.buttons),
          .cardsprice = std::move(card_tiles.prices),
          .giftscount = std::move(emoji_tiles.counts),
          .giftsbg = std::move(emoji_tiles.badges),
          .emojisbutton = std::move(emoji_tiles.buttons),
          .giftsprice = std::move(emoji_tiles.prices),
          .shop_item_glow = glow_node,
          .shopitem_info_txt =
              At(0, -190, kit::Text(about, "Info", "Tap an item to see what it does.", {390, 300}, theme::Body(32))),
          .item_clicked = clicked,
          .coinbg = coins,
          .firstTab = tabs[0],
          .carditem = CardArt()};
}

// Builds the panel for buying several of one item, with parts for its different moments laid over
// each other: the offered and the obtained picture share the well, and the status line lies across
// the chooser. Whoever shows one of a pair has to hide or empty the other. `parent` is handed back
// in the view because it is hidden too, and has to be active for the panel to be seen.
PurchasePanel::View AddPurchasePanel(Node& parent) {
  const kit::DialogParts dialog = kit::Dialog(parent, "Purchase", "Buy", {1180, 800});
  Node& panel = dialog.root->SetActive(false);
  Node& card = *dialog.card;
  Button& close = kit::CloseButton(card);

  Node& well = kit::Well(card, "Item", {300, 320}).SetPosition(-380, 140);
  const ItemPicture offered = AddItemPicture(well, "Offered", 170);
  const ItemPicture obtained = AddItemPicture(well, "Obtained", 170);
  Image& rays = kit::Picture(*obtained.root, "Rays", Sprite("effects/rays"), Vec2(330));
  // The rays are added last and would cover the picture and the glyph; as the first child they lie
  // behind them. At 330 wide they show all round a picture of 198 by 264.
  rays.node().SetSiblingIndex(0);
  rays.SetAlpha(0.6f);
  obtained.SetActive(false);

  Label& name = At(170, 250, kit::Text(card, "Name", "", {660, 64}, theme::Title(48, theme::kGold)));
  Label& info = At(170, 140, kit::Text(card, "Info", "", {660, 140}, theme::FlushLeft(theme::Body(32, theme::kLilac))));

  Node& chooser = card.AddChild("Chooser").SetPosition(170, 10);
  // The count sits midway between the two buttons, 105 from each. The plus button ends at -10 and
  // the buy button, 300 wide around 170, begins at 20, so wider parts need new places.
  Button& less = At(-270, 0, kit::TextButton(chooser, "Less", "-", Hue::kPurple, "", {100, 92}));
  Label& count = At(-165, 0, kit::Text(chooser, "Count", "1", {100, 70}, theme::Title(54)));
  Button& more = At(-60, 0, kit::TextButton(chooser, "More", "+", Hue::kPurple, "", {100, 92}));
  Button& buy = At(170, 0, PriceButton(chooser, "Buy", {300, 104}));
  // Empty until there is something to report, and placed over the chooser, whose centre is only 30
  // higher.
  Label& status = At(170, -20, kit::Text(card, "Status", "", {660, 80}, theme::Title(60, theme::kGold)));

  Node& or_text = kit::Text(card, "Or", "or", {200, 50}, theme::Body(36, theme::kLilac)).node().SetPosition(0, -100);
  Label& offer = At(0, -172, kit::Text(card, "Offer", "", {1040, 96}, theme::Body(38, theme::kGold)));
  Node& ads = card.AddChild("Ads").SetPosition(0, -296);
  Button& watch = kit::TextButton(ads, "WatchAd", "Watch Ad", Hue::kGreen, "video", {400, 110});
  // `watchadbtn` and `okbtn` are icons and not buttons. They go with `watchad_okIcon` and
  // `watchad_okText`, the image and caption of the single button that can be given either look.
  // The image is found by the node name Icon, so that button must be built with an icon.
  return {.insuffientCardsOrCoinsParent = parent,
          .purchasePanel = panel,
          .closePurchase = close,
          .shopItemImageinMultipleBuyPanel = offered,
          .cardspurchasesubtext = name,
          .purchaseiteminfo = info,
          .buymultipleitemspanel = chooser,
          .purchasecounttext = count,
          .coinstextincardspurchasepanel = CaptionOf(buy),
          .plusbtn = more,
          .minubtn = less,
          .purchaseButton = buy,
          .itempurchased = obtained,
          .purchaseStatusText = status,
          .purchase_text_info = offer,
          .OrText = or_text,
          .adsPanel = ads,
          .watchad_okButton = watch,
          .watchad_okText = CaptionOf(watch),
          .watchad_okIcon = watch.node().Find("Icon")->Get<Image>(),
          .watchadbtn = theme::Icon("video"),
          .okbtn = theme::Icon("check")};
}

// A panel that offers a video, with its button and its way out.
struct VideoOffer {
  Ref<Node> panel;
  Ref<Button> watch, close;
};

VideoOffer AddInsufficientCoinsPanel(Node& parent) {
  const kit::DialogParts coins = kit::Dialog(parent, "InsufficientCoins", "Not Enough Coins", {1000, 560});
  Node& panel = coins.root->SetActive(false);
  At(0, 120, kit::Picture(*coins.card, "Coins", Sprite("menu/coin_stack"), Vec2(150)));
  At(0, -10, kit::Text(*coins.card, "Text", "Watch a video and play this match for free!", {860, 60}, theme::Body(40)));
  // The initialisers run from left to right, so the video button joins the card before the close
  // button does.
  return {.panel = panel,
          .watch = At(0, -150, kit::TextButton(*coins.card, "WatchAd", "Watch Video", Hue::kGreen, "video", {440, 120})),
          .close = kit::CloseButton(*coins.card)};
}

// The members stand in the order in which AddCardPurchasePanel fills them. Designated initialisers
// must follow the order of declaration, so moving a member here means moving its initialiser
// there.
struct CardPurchase {
  Ref<Node> panel;
  Ref<Button> close;
  Ref<Image> picture;
  Ref<Label> title;
  Ref<Button> less;
  Ref<Label> count;
  Ref<Button> more, buy;
};

// Differs from AddPurchasePanel in that the count starts at 0 and the buy button lies on the card
// itself, outside the chooser, so hiding the chooser would leave it in view.
CardPurchase AddCardPurchasePanel(Node& parent) {
  const kit::DialogParts dialog = kit::Dialog(parent, "CardPurchase", "Buy Cards", {1000, 660});
  Node& panel = dialog.root->SetActive(false);
  Node& card = *dialog.card;
  Button& close = kit::CloseButton(card);
  Node& well = kit::Well(card, "Card", {280, 340}).SetPosition(-290, 10);
  Image& picture = kit::Picture(well, "Picture", Sprite(), kCardPicture);
  picture.SetKeepAspect(true);
  Label& title = At(150, 170, kit::Text(card, "Name", "", {560, 64}, theme::Title(48, theme::kGold)));
  Node& chooser = card.AddChild("Chooser").SetPosition(150, 40);
  return {.panel = panel,
          .close = close,
          .picture = picture,
          .title = title,
          .less = At(-120, 0, kit::TextButton(chooser, "Less", "-", Hue::kPurple, "", {100, 92})),
          .count = At(0, 0, kit::Text(chooser, "Count", "0", {110, 70}, theme::Title(54))),
          .more = At(120, 0, kit::TextButton(chooser, "More", "+", Hue::kPurple, "", {100, 92})),
          .buy = At(150, -120, PriceButton(card, "Buy", {320, 104}))};
}

VideoOffer AddCoinsPanel(Node& canvas) {
  const kit::DialogParts dialog = kit::Dialog(canvas, "CoinsPanel", "Free Coins", {1000, 640});
  Node& panel = dialog.root->SetActive(false);
  Node& card = *dialog.card;
  Button& close = kit::CloseButton(card);
  At(0, 96, kit::Picture(card, "Coins", Sprite("economy/coins_video"), Vec2(340)));
  // The number in the text is the constant itself, so the promise changes along with it.
  At(0, -104,
     kit::Text(card, "Text", fmt::format("Watch a video and get {} coins!", shop::kCoinsForVideo), {860, 60},
               theme::Body(42)));
  return {.panel = panel,
          .watch = At(0, -212, kit::TextButton(card, "WatchVideo", "Watch Video", Hue::kGreen, "video", {460, 120})),
          .close = close};
}

}  // namespace

// Builds everything the shop shows on one canvas, each part hidden. Later children lie over
// earlier ones, so the purchase panels under Shortfall can open on top of the shop's page.
// `counts` carries labels made by AddProfileChangePanels, which therefore has to run first.
ShopManager::View AddShop(Node& canvas, CardCounts counts) {
  ShopCatalogue::View catalogue = AddShopPage(canvas);
  const VideoOffer coins = AddCoinsPanel(canvas);
  // The purchase, insufficient-coins and card purchase panels hang from this node. It and the
  // panel wanted must both be active before anything shows. The coins panel hangs from the canvas
  // and does not depend on it.
  Node& parent = canvas.AddChild("Shortfall").Stretch().SetActive(false);
  PurchasePanel::View purchase = AddPurchasePanel(parent);
  const VideoOffer short_of_coins = AddInsufficientCoinsPanel(parent);
  const CardPurchase cards = AddCardPurchasePanel(parent);
  return {.catalogue = std::move(catalogue),
          .purchase = std::move(purchase),
          .shortfall = {.insuffientCardsOrCoinsParent = parent,
                        .coinPurchasePanel = coins.panel,
                        .watchadbtninapp = coins.watch,
                        .closeCoinPurchase = coins.close,
                        .insuffientCoinsPanel = short_of_coins.panel,
                        .watch_adBtn_insufficientcoins = short_of_coins.watch,
                        .closeInsufficientCoins = short_of_coins.close,
                        .insuffientCardsPanel = cards.panel,
                        .insufficientcards_title = cards.title,
                        .insufficinetcards_QuantityTxt = cards.count,
                        .insuffiecientcards_coinAmounttxt = CaptionOf(*cards.buy),
                        .cardImage_In_Insuffienetpanel = cards.picture,
                        .cards_plusbtn = cards.more,
                        .cards_minubtn = cards.less,
                        .cards_purchasebtn = cards.buy,
                        .closeCardPurchase = cards.close},
          .cardCounts = counts};
}

void AddShopButtons(Node& home, ShopManager& shop) {
  // The home screen must already have its reward column and coins slot, since the results of Find
  // are used unchecked.
  Node& place = *home.Find(kRewardColumn)->Find("Shop");
  const Ref<ShopManager> ref(shop);
  ColumnButton(place, "shop", "Shop").SetAction([ref] { ref->ShowShopPanel(); });
  Node& slot = *home.Find(kCoinsSlot);
  // The button takes its size from the width of the slot, so resizing the slot is enough to resize
  // it.
  kit::IconButton(slot, "MoreCoins", "plus", Hue::kGreen, slot.Size().x).SetAction([ref] {
    ref->OpenInAppPurchasePanel();
  });
}

}  // namespace kestrune::menu
