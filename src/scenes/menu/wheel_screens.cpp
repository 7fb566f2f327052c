/*
 * Builds the prize wheel's button, panel and result, and returns their parts in one
 * SpinnerScript::View; no button gets an action here. The face is laid out from kWheelSectors,
 * with each prize a child of the face, so that the prizes turn with it while the stand, hub and
 * pointer stay still. One WheelArt supplies the pictures on the face and, through the view, those
 * for the result, so both show the same art. The panel and the result start hidden on the same
 * canvas, the result on top.
 */
#include "scenes/menu/wheel_screens.h"

#include <cmath>

#include "game/economy/wheel_sectors.h"
#include "game/records/emoji_faces.h"
#include "scenes/menu/menu_screens.h"
#include "ui/kit.h"

namespace kestrune::menu {
namespace {

using kit::At;
using kit::Hue;

constexpr Vec2 kWheelCard{1500, 880};
constexpr float kFace = 620;          // The turning disc.
// The disc's radius is 310, and a picture of 118 centred at 200 reaches from 141 to 259, which
// leaves room towards the hub for the number of coins.
constexpr float kPrizeRadius = 200;   // Where the prize pictures sit on it.
constexpr float kPrizeSide = 118;
constexpr float kWheelX = -330, kRightX = 400;
// The stand reaches further below the wheel than its pointer above, so the whole is drawn a little smaller to keep
// its foot on the card.
constexpr float kWheelScale = 0.92f, kWheelY = -5;

struct WheelArt {
  Sprite face{"economy/wheel_face"}, stand{"economy/wheel_stand"}, pointer{"economy/wheel_pointer"};
  Sprite hub{"economy/wheel_hub"}, burst{"economy/prize_burst"};
  // The order is by amount, in steps of 50, because PrizePicture works out the index from the
  // amount.
  std::array<Sprite, 4> coins{Sprite("economy/coins_50"), Sprite("economy/coins_100"), Sprite("economy/coins_150"),
                              Sprite("economy/coins_200")};
  Sprite room_key{"economy/card_room_key"}, spinner_card{"economy/card_spinner"}, better_luck{"economy/better_luck"};
};

// What sector i shows on the face: its picture, and for coins their number.
Sprite PrizePicture(const WheelArt& art, const WheelSector& sector) {
  switch (sector.prize) {
    case WheelSector::Prize::kCard:
      // For a card, `amount` says which card it is and not how many. Any card other than the room
      // key gets the spinner card's picture.
      return sector.amount == Inventory::kRoomKey ? art.room_key : art.spinner_card;
    case WheelSector::Prize::kCoins:
      // 50 gives index 0 and 200 gives index 3. The amount has to be a multiple of 50 from 50 to
      // 200; another value would show the wrong picture or index outside the array.
      return art.coins[sector.amount / 50 - 1];
    case WheelSector::Prize::kEmoji:
    case WheelSector::Prize::kNothing:
      break;
  }
  // An emoji gets an empty sprite, which is never drawn, since AddPrizes writes a glyph for it
  // instead of asking for a picture.
  return sector.prize == WheelSector::Prize::kNothing ? art.better_luck : Sprite();
}

// Sector i lies 45 i degrees clockwise from the top, its picture upright when it is under the pointer.
void AddPrizes(Node& face, const WheelArt& art) {
  for (int i = 0; i < kWheelSectorCount; ++i) {
    const WheelSector& sector = kWheelSectors[i];
    // Negative because positive angles turn anticlockwise. Sector 1 has -45 degrees, whose sine is
    // about -0.71, so it lies at (141, 141), up and to the right; sector 2 lies at (200, 0).
    // Turning the face by 45 i degrees therefore brings sector i upright to the top.
    const float degrees = -kSectorDegrees * static_cast<float>(i);
    const float radians = degrees * kPi / 180;
    Node& prize = face.AddChild(WheelPrizeName(i))
                      .SetPosition(-kPrizeRadius * std::sin(radians), kPrizeRadius * std::cos(radians))
                      .SetRotation(Euler(0, 0, degrees))
                      .SetSize(Vec2(kPrizeSide));
    if (sector.prize == WheelSector::Prize::kEmoji) {
      kit::Text(prize, "Glyph", std::string(kEmojiFaces[0].glyph), Vec2(kPrizeSide), theme::Body(84));
    } else {
      kit::Picture(prize, "Picture", PrizePicture(art, sector), Vec2(kPrizeSide)).SetKeepAspect(true);
    }
    if (sector.prize == WheelSector::Prize::kCoins) {
      // The number is a child of the prize and turns with it. It lies 65 below the picture's
      // centre, on the side of the hub, 135 from the middle of the disc.
      At(0, -kPrizeSide / 2 - 6, kit::Text(prize, "Amount", std::to_string(sector.amount), {120, 44},
                                           theme::Title(34, theme::kGold)));
    }
  }
}

// Returns the face, which turns.
Node& AddWheel(Node& card, const WheelArt& art) {
  Node& wheel = card.AddChild("Wheel").SetPosition(kWheelX, kWheelY).SetSize(Vec2(kFace)).SetScale(kWheelScale);
  // The stand, 820 high around -40, reaches 450 below the centre, and the pointer reaches 390
  // above it. Scaled by 0.92 and moved by -5, the foot lies at -419, within the card's lower edge
  // at -440.
  kit::Picture(wheel, "Stand", art.stand, {kFace + 140, kFace + 200}).node().SetPosition(0, -40);
  Node& face = kit::Picture(wheel, "WheelFace", art.face, Vec2(kFace)).node();
  // The body is on the face alone, so a spin leaves the other parts where they are. The hub and
  // the pointer are added after the face in order to lie over it.
  face.Add<RigidBody2D>(kWheelBody);
  AddPrizes(face, art);
  kit::Picture(wheel, "Hub", art.hub, Vec2(130));
  kit::Picture(wheel, "Pointer", art.pointer, {96, 128}).node().SetPosition(0, kFace / 2 + 16);
  return face;
}

struct Controls {
  Ref<Label> timer;
  Ref<Button> spin;
  Ref<Label> cards;
  Ref<Node> offer;
  Ref<Button> watch;
};

Controls AddControls(Node& card) {
  Node& side = card.AddChild("Controls").SetPosition(kRightX, 0);
  Label& countdown = At(0, 250, kit::Text(side, "Countdown", "", {420, 80}, theme::Title(64, theme::kGold)));
  // The caption and the clock are children of the countdown, so hiding that one node hides all
  // three.
  Node& timer = countdown.node();
  At(0, 70, kit::Text(timer, "Caption", "Next free spin", {420, 44}, theme::Body(34, theme::kLilac)));
  At(-190, 0, kit::Picture(timer, "Clock", theme::Icon("clock"), Vec2(60)));

  Button& spin = At(0, 80, kit::TextButton(side, "Spin", "Spin", Hue::kGold, "wheel", {440, 150}));
  Node& cards = kit::Well(side, "Cards", {300, 84}).SetPosition(0, -50);
  At(-96, 0, kit::Picture(cards, "Card", Sprite("economy/card_spinner"), {54, 72})).SetKeepAspect(true);
  Label& count = At(30, 0, kit::Text(cards, "Count", "", {200, 64}, theme::Title(46)));

  Node& offer = side.AddChild("VideoOffer").SetPosition(0, -230).SetActive(false);
  At(0, 86, kit::Text(offer, "Text", "A card and a spin for a video", {460, 44}, theme::Body(32, theme::kLilac)));
  return {.timer = countdown,
          .spin = spin,
          .cards = count,
          .offer = offer,
          .watch = kit::TextButton(offer, "WatchAd", "Watch Video", Hue::kGreen, "video", {400, 112})};
}

struct Result {
  Ref<Node> panel, prize_card;
  Ref<Image> prize;
  Ref<Label> glyph, text;
  Ref<Node> tap_to_continue;
  Ref<Button> button;
};

// The picture and the glyph share one place and both start empty: an emoji is shown as text and
// other prizes as a sprite, so the one not in use has to be cleared or hidden.
Result AddResult(Node& canvas, const WheelArt& art) {
  Node& root = canvas.AddChild("SpinResult").Stretch().SetActive(false);
  kit::Veil(root);
  Node& prize_card = kit::Panel(root, "Prize", {680, 640});
  kit::Ribbon(prize_card.AddChild("Top").Place(anchor::kTop, {0, -4}, Vec2(0)), "Your Prize", 600);
  kit::Picture(prize_card, "Burst", art.burst, Vec2(460)).node().SetPosition(0, 40);
  Image& prize = At(0, 40, kit::Picture(prize_card, "Picture", Sprite(), Vec2(300)));
  prize.SetKeepAspect(true);
  // The initialisers run in order, so Continue is added last, which is what puts it on top. The
  // prompt hangs from the root and not from the prize card, so it does not move or scale with the
  // card.
  return {.panel = root,
          .prize_card = prize_card,
          .prize = prize,
          .glyph = At(0, 40, kit::Text(prize_card, "Emoji", "", Vec2(300), theme::Body(220))),
          .text = At(0, -210, kit::Text(prize_card, "PrizeText", "", {620, 80}, theme::Title(56, theme::kGold))),
          .tap_to_continue =
              At(0, -390, kit::Text(root, "TapToContinue", "Tap to continue", {600, 60}, theme::Caption(40)))
                  .node()
                  .SetActive(false),
          // Over everything in the result, so that a tap anywhere reaches it.
          .button = root.AddChild("Continue").Stretch().Add<Button>()};
}

}  // namespace

// Counts from zero, so sector 0 is Prize0. AddPrizes names the nodes with it, and other code can
// find a sector's node under the face by the same name.
std::string WheelPrizeName(int sector) { return fmt::format("Prize{}", sector); }

SpinnerScript::View AddWheelScreens(Node& canvas, Node& place) {
  Button& open = ColumnButton(place, "wheel", "Wheel", Hue::kPurple);
  Node& free_spin =
      kit::Badge(open.node(), "FreeSpin", "!").node().SetPosition(kColumnBadge.x, kColumnBadge.y).SetActive(false);

  const WheelArt art;
  const kit::DialogParts panel = kit::Dialog(canvas, "WheelPanel", "Prize Wheel", kWheelCard);
  Node& wheel_panel = panel.root->SetActive(false);
  Button& close = kit::CloseButton(*panel.card);
  Node& face = AddWheel(*panel.card, art);
  const Controls controls = AddControls(*panel.card);
  // Added to the canvas after the wheel's dialog, so that the result covers it.
  const Result result = AddResult(canvas, art);
  return {.openButton = open,
          .indicationObj = free_spin,
          .Spinner_Panel = wheel_panel,
          .spinnerInner = face,
          .spinButton = controls.spin,
          .closeButton = close,
          .spinnercardscount = controls.cards,
          .timer_Txt = controls.timer,
          .WatchAdsPanel = controls.offer,
          .watchAdbtn = controls.watch,
          .spinner_resultpanel = result.panel,
          .resultButton = result.button,
          .spinner_prize_panel = result.prize_card,
          .spinner_prize = result.prize,
          .spinner_prize_glyph = result.glyph,
          .coinText = result.text,
          .taptocontinue = result.tap_to_continue,
          .coinSpites = art.coins,
          .roomcardSprite = art.room_key,
          .spinnercardSprite = art.spinner_card,
          .betterlucksprite = art.better_luck};
}

}  // namespace kestrune::menu
