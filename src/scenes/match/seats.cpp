/*
 * Builds the four seats of a match, one in each corner of the screen, with the plate, die,
 * power-up slots, side buttons and chat bubble, and the counts of tokens home. Corner turns one
 * layout into four by multiplying distances by a sign for each axis. AddSeats runs the helpers for
 * a seat, gathers their references into a SeatPanel and keeps the slots' holder beside it. Panels
 * are indexed by seat and plates, trays and portraits by colour, so the pictures of a seat are
 * left empty here. Last, it prepares the looks that a seat and its die take on later.
 */
#include "scenes/match/seats.h"

#include <cmath>

#include "engine/widgets/paint_ahead.h"
#include "game/audio/sound_relays.h"
#include "game/match/tokens_info.h"
#include "scenes/figures/figure.h"
#include "scenes/match/match_screen.h"
#include "scenes/match/power_up_screens.h"
#include "ui/kit.h"

namespace kestrune {
namespace {

// Clockwise from the bottom left: seat 0 is bottom left, 1 top left, 2 top right and 3 bottom
// right.
constexpr std::array kCorners{anchor::kBottomLeft, anchor::kTopLeft, anchor::kTopRight, anchor::kBottomRight};
constexpr float kMargin = 16;
constexpr Vec2 kPlateSize{318, 124};
constexpr float kTraySide = 136;
constexpr float kTimerSide = 160;  // A ring round the tray, outside it.
constexpr float kSlotsRow = 176, kSlotSide = 80;
constexpr Vec2 kBubble{340, 100};
// Where a seat's chat bubble and its count of tokens home show: over its power-ups, grown as they are at its turn, and
// beside the strip at the edge of the screen in which its buttons stand. Neither grows with the seat.
constexpr float kOverSlots = (kSlotsRow + kSlotSide / 2) * SeatPanels::kScaleOnTurn + 4 + kBubble.y / 2;
// A corner's node already lies kMargin inside the screen's edge, so the margin is taken off the
// strip's width here.
constexpr float kBesideStrip = side::kStrip - kMargin;

// A seat is laid out once, as distances inward from its corner, and mirrored into the other three.
class Corner {
 public:
  // An anchor is 0 or 1 on each axis, so 1 - 2 * anchor gives the direction away from the edge:
  // (1, 1) at the bottom left, (-1, -1) at the top right. The node has no size, so its children's
  // positions count from one point.
  Corner(Node& parent, std::string name, int seat)
      : inward_(1.f - 2.f * kCorners[seat]),
        node_(parent.AddChild(std::move(name)).Place(kCorners[seat], inward_ * kMargin, Vec2(0))) {}

  Node& node() const { return node_; }
  Vec2 inward() const { return inward_; }

  // Mirrors the position only, not the picture: (64, 68) becomes (-64, -68) at the top right. Art
  // that points somewhere must be flipped by its caller. The piece has to be a direct child of the
  // corner's node for the distances to hold, and it is returned so that calls can be nested.
  template <class Piece>
  Piece& Put(Piece& piece, float x, float y) const {
    piece.node().SetPosition(x * inward_.x, y * inward_.y);
    return piece;
  }

 private:
  // Must stay declared before node_, whose initialiser uses it; members are initialised in the
  // order of their declaration.
  Vec2 inward_;
  Node& node_;
};

// How much larger a die grows as it is thrown.
constexpr float kThrownScale = 1.3f;

AnimationStates DieStates(PlaySound& relay) {
  constexpr Seconds kBounce = 0.7f, kTumble = 0.3f, kLanding = 0.25f;
  // Both curves end where they began, so the loop has no jump: the scale goes from 0.94 to 1.08 at
  // the middle and back, and the tilt swings to 5 degrees and to -5.
  const auto bounce = [](Seconds t, std::span<JointPose> pose) {
    pose[0].scale = Vec3(0.94f + 0.14f * std::sin(kPi * t / kBounce));
    pose[0].turn.z = 5 * std::sin(2 * kPi * t / kBounce);
  };
  // Two full turns in the first 0.3 s while the face grows to 1.3, then 0.25 s of landing back to
  // 1, upright. EaseOutBack goes past its goal before it settles, so the face dips a little below
  // its normal size.
  const auto roll = [](Seconds t, std::span<JointPose> pose) {
    pose[0].turn.z = -720 * EaseOutQuad(Clamp01(t / kTumble));
    pose[0].scale = Vec3(t < kTumble ? Lerp(1.f, kThrownScale, t / kTumble)
                                     : Lerp(kThrownScale, 1.f, EaseOutBack((t - kTumble) / kLanding)));
  };
  // Time 0 makes the rattle start with the throw. The reference is copied into the cue, which
  // outlives this call.
  const AnimationState::Cue rattle{0, [relay = Ref(relay)] { relay->PlayDiceRollSound(); }};
  return std::make_shared<const std::vector<AnimationState>>(std::vector<AnimationState>{
      {"dice_bounce", kBounce, true, bounce}, {"diceroll", kTumble + kLanding, false, roll, {rattle}}});
}

struct Plate {
  Ref<Image> plate, portrait;
  Ref<Label> level, name;
  decltype(SeatPanel::lives) lives;
};

// Pieces are added from back to front. Offsets multiplied by corner.inward() undo the mirroring in
// Put, so that they mean the same direction on the screen in every corner. The name is 24 above
// the middle line both at the bottom (92) and at the top (-44, where the middle is -68), and the
// hearts stay below it.
Plate AddPlate(const Corner& corner) {
  Node& seat = corner.node();
  Image& plate = corner.Put(kit::Picture(seat, "Plate", {}, kPlateSize), kPlateSize.x / 2, 68);
  plate.SetBlocksPointer(true);
  corner.Put(kit::Picture(seat, "Frame", Sprite("hud/portrait_back"), Vec2(112)), 64, 68);
  Image& portrait = corner.Put(kit::Picture(seat, "Portrait", {}, Vec2(98)), 64, 68);
  // Half of the side of 98, which makes the portrait a circle.
  portrait.SetCornerRadius(49);
  corner.Put(kit::Picture(seat, "LevelBadge", Sprite("hud/level_badge"), Vec2(46)), 106, 68 - 38 * corner.inward().y);
  Label& level = corner.Put(kit::Text(seat, "Level", "", Vec2(36), theme::Title(28)), 106, 68 - 38 * corner.inward().y);
  Label& name =
      corner.Put(kit::Text(seat, "Name", "", {168, 46}, theme::Title(34)), 216, 68 + 24 * corner.inward().y);
  decltype(Plate::lives) lives;
  for (int i = 0; i < kLives; ++i) {
    // Cancels the mirroring again, so life 0 is the leftmost heart in every corner. At the right,
    // i = 0 gives x = 262, which Put turns into -262, and i = 2 gives -170.
    const float x = 216 + 46 * static_cast<float>(i - 1) * corner.inward().x;
    lives[i] = corner.Put(kit::Picture(seat, "Life", Sprite("hud/heart"), Vec2(44)), x, 68 - 22 * corner.inward().y);
  }
  return {.plate = plate, .portrait = portrait, .level = level, .name = name, .lives = lives};
}

struct Die {
  Ref<Image> tray, turn_indicator, turn_edge;
  Ref<Button> button;
  Ref<Image> face;
  Ref<Animator> animator;
  Ref<Node> turn_arrow;
};

Die AddDie(const Corner& corner) {
  // The centre of the tray: past the plate's 318, a gap of 6 and half of the tray, so 392.
  constexpr Vec2 kPlace{kPlateSize.x + 6 + kTraySide / 2, 68};
  Node& seat = corner.node();
  Image& tray = corner.Put(kit::Picture(seat, "Tray", {}, Vec2(kTraySide)), kPlace.x, kPlace.y);
  tray.SetBlocksPointer(true);
  Image& turn_indicator = kit::Picture(tray.node(), "Timer", Sprite("hud/timer"), Vec2(kTimerSide));
  turn_indicator.SetFillMethod(Fill::Method::kAnticlockwise);
  // The edge is a child of the timer, so switching the timer off hides both.
  Image& turn_edge = kit::Picture(turn_indicator.node(), "Edge", Sprite("hud/timer_edge"), Vec2(kTimerSide));
  turn_edge.SetFillMethod(Fill::Method::kAnticlockwise);
  turn_indicator.SetActive(false);

  // Lies over the tray and is as large, so the whole tray takes the tap while the die is shown.
  // Only the smaller face is given to the animator, so the area for the tap does not turn or grow
  // with a throw.
  Node& die = seat.AddChild("Dice").SetSize(Vec2(kTraySide)).SetActive(false);
  Button& button = corner.Put(die.Add<Button>(), kPlace.x, kPlace.y);
  Image& face = kit::Picture(die, "Face", Sprite("hud/die_tumbling"), Vec2(96));
  Animator& animator = die.Add<Animator>(DieStates(die.Add<PlaySound>()), std::vector{Ref(face.node())},
                                         Animator::Options{.only_when_drawn = true});

  Node& arrow =
      corner.Put(kit::Picture(seat, "TurnArrow", Sprite("hud/turn_arrow"), Vec2(76)), kPlace.x + 120, kPlace.y).node();
  arrow.SetScale({corner.inward().x, 1, 1}).SetActive(false);
  // Sways 18 inward and back without end. The goal is reckoned from the current position, so the
  // arrow must have been put in its place before this.
  arrow.MoveTo(arrow.position() + kRight * (18 * corner.inward().x), 0.35f).Eased(EaseInOutSine).PingPong();
  return {.tray = tray,
          .turn_indicator = turn_indicator,
          .turn_edge = turn_edge,
          .button = button,
          .face = face,
          .animator = animator,
          .turn_arrow = arrow};
}

PlayerPowerUpHolder& AddSlots(const Corner& corner) {
  std::array<Ref<PowerUpSlotUI>, PlayerPowerUpHolder::MaxSlots> slots;
  std::vector<Sprite> icons;
  for (const PowerUpSpriteRegistry::Entry& entry : PowerUpIcons().entries) icons.push_back(entry.sprite);
  for (int i = 0; i < std::ssize(slots); ++i) {
    // The slots keep their order from left to right in every corner, as the hearts do.
    const float x = 126 + 84 * static_cast<float>(i - 1) * corner.inward().x;
    // A sibling of the slot and not its parent, so the empty socket stays visible when the slot is
    // faded or hidden.
    corner.Put(kit::Picture(corner.node(), "Socket", Sprite("hud/socket"), Vec2(kSlotSide)), x, kSlotsRow);
    Node& slot = corner
                     .Put(kit::Picture(corner.node(), fmt::format("Slot{}", i), Sprite("hud/slot"), Vec2(kSlotSide)),
                          x, kSlotsRow)
                     .node();
    CanvasGroup& group = slot.Add<CanvasGroup>();
    Image& icon = kit::Picture(slot, "Icon", {}, Vec2(66));
    // The slot's icon may become that of any power-up, so it gets the whole list to paint ahead.
    icon.node().Add<PaintAhead>(PaintAhead::Looks{.sprites = icons});
    slots[i] = slot.Add<PowerUpSlotUI>(PowerUpSlotUI::View{slot.Add<Button>(), group, icon});
  }
  return corner.node().Add<PlayerPowerUpHolder>(slots);
}

struct SideControls {
  Ref<Button> skip;
  Ref<Button> gift;
  Ref<Node> gift_icon;
  Ref<Label> received;
};

SideControls AddSideControls(const Corner& corner) {
  Node& seat = corner.node();
  // Skip and Gift stand on the same spot and both start hidden, so only one of them should be
  // shown at a time.
  Button& skip = corner.Put(kit::IconButton(seat, "Skip", "skip", kit::Hue::kPurple, 72), 298, kSlotsRow);
  Button& gift = corner.Put(kit::IconButton(seat, "Gift", "gift", kit::Hue::kRed, 72), 298, kSlotsRow);
  const Ref<Node> gift_icon = gift.node().Find("Icon");
  // A sibling of the gift's icon, so the label can show while the icon is hidden.
  Label& received = kit::Text(gift_icon->parent(), "Received", "", Vec2(56), theme::Body(46));
  for (Node* hidden : {&skip.node(), &gift.node()}) hidden->SetActive(false);
  return {.skip = skip, .gift = gift, .gift_icon = gift_icon, .received = received};
}

struct Bubble {
  Ref<Node> bubble;
  Ref<Label> chat;
};

// Its tail points at the portrait, from whichever corner.
Bubble AddBubble(const Corner& corner) {
  Node& bubble = corner.node().AddChild("Chat").SetSize(kBubble).SetPosition(
      (kBesideStrip + kBubble.x / 2) * corner.inward().x, kOverSlots * corner.inward().y);
  // Only the back is flipped, on both axes where needed. The text is a separate child, since it
  // would be mirrored too if it were part of the back.
  kit::Picture(bubble, "Back", Sprite("hud/bubble"), kBubble)
      .node()
      .SetScale({corner.inward().x, corner.inward().y, 1});
  // Moved 9 away from the side with the tail, up at the bottom seats and down at the top ones, to
  // sit in the middle of the bubble's body.
  Label& chat =
      kit::At(0, 9 * corner.inward().y, kit::Text(bubble, "Text", "", {300, 62}, theme::Body(32, theme::kIndigo)));
  bubble.SetActive(false);
  return {.bubble = bubble, .chat = chat};
}

// The counts use the same Corner layout as the seats, on a stretched layer of their own that one
// button shows. The component goes on the hud because that layer starts inactive.
void AddTokensInfo(Node& hud) {
  Button& button = SideButton(kit::IconButton(hud, "TokensHome", "home"), anchor::kRight, side::kTokensHome);
  Node& info = hud.AddChild("TokensInfo").Stretch().SetActive(false);
  std::array<Ref<Node>, kColourCount> chips;
  std::array<Ref<Label>, kColourCount> counts;
  for (int seat = 0; seat < kColourCount; ++seat) {
    const Corner corner(info, "Count", seat);
    constexpr Vec2 kChip{200, 76};
    Node& chip =
        corner.Put(kit::Picture(corner.node(), "Chip", Sprite("hud/chip"), kChip), kBesideStrip + kChip.x / 2, kOverSlots)
            .node();
    kit::Picture(chip, "Icon", theme::Icon("home"), Vec2(52)).node().SetPosition(-56, 0);
    counts[seat] = kit::Text(chip, "Text", "", {110, 60}, theme::Title(44));
    counts[seat]->node().SetPosition(28, 0);
    chips[seat] = chip;
  }
  hud.Add<TokensInfo>(
      TokensInfo::View{.button = button, .tokeninfoPanel = info, .tokenObjects = chips, .tokenCountText = counts});
}

}  // namespace

Seats AddSeats(Node& hud) {
  decltype(SeatPanels::View::panels) panels;
  decltype(Seats::holders) holders;
  for (int seat = 0; seat < kColourCount; ++seat) {
    const Corner corner(hud, fmt::format("Seat{}", seat), seat);
    CanvasGroup& root = corner.node().Add<CanvasGroup>();
    const Plate plate = AddPlate(corner);
    const Die die = AddDie(corner);
    const SideControls side = AddSideControls(corner);
    // The bubble gets a second corner node directly under the hud. Under the seat's node it would
    // be scaled along with the seat.
    const Bubble bubble = AddBubble(Corner(hud, fmt::format("Bubble{}", seat), seat));
    panels[seat] = {.root = root,
                    .teamUI = plate.plate,
                    .playerProfile = plate.portrait,
                    .userName = plate.name,
                    .userLevel = plate.level,
                    .lives = plate.lives,
                    .teamDice = die.tray,
                    .turnIndicator = die.turn_indicator,
                    .turnEdge = die.turn_edge,
                    .diceButton = die.button,
                    .diceImage = die.face,
                    .diceAnimator = die.animator,
                    .turnArrow = die.turn_arrow,
                    .skipButton = side.skip,
                    .chatBg = bubble.bubble,
                    .chatText = bubble.chat,
                    .emojiBtn = side.gift,
                    .emojiIcon = side.gift_icon,
                    .receivedGift = side.received};
    holders[seat] = AddSlots(corner);
  }
  // In the order of Colour; these names are parts of file names, so they must match the art.
  constexpr PerColour<const char*> kFileNames{{"red", "green", "yellow", "blue"}};
  PerColour<Sprite> plates, trays, portraits;
  for (const Colour colour : kColours) {
    plates[colour] = Sprite(fmt::format("hud/plate_{}", kFileNames[colour]));
    trays[colour] = Sprite(fmt::format("hud/tray_{}", kFileNames[colour]));
    portraits[colour] = Portrait(colour);
  }
  decltype(SeatPanels::View::diceSprrites) faces;
  // Faces are numbered from 1 but stored from 0: die_1 is at index 0 and die_6 at index 5.
  for (int face = 1; face <= kSix; ++face) faces[face - 1] = Sprite(fmt::format("hud/die_{}", face));
  const Sprite go("hud/die_go");
  // A seat grows at its turn, and its die as it is thrown; each is painted as it will look with the match's first
  // frame, so that no later frame stalls on painting it.
  std::vector<Sprite> die_faces(faces.begin(), faces.end());
  // Added to the copy only, so that the View's own list still holds nothing but the numbered
  // faces.
  die_faces.push_back(go);
  for (const SeatPanel& panel : panels) {
    // These scales have to be the ones really used: kScaleOnTurn for the seat and kThrownScale,
    // shared with DieStates, for the die. A different value here would prepare a size that is
    // never shown.
    panel.root->node().Add<PaintAhead>(PaintAhead::Looks{.scales = {1, SeatPanels::kScaleOnTurn}});
    panel.diceImage->node().Add<PaintAhead>(PaintAhead::Looks{.scales = {1, kThrownScale}, .sprites = die_faces});
  }
  AddTokensInfo(hud);
  return {.panels = {.panels = panels,
                     .ActualTeamUI = plates,
                     .actualPlayerProfiles = portraits,
                     .ActualTeamDice = trays,
                     .diceSprrites = faces,
                     .dice_Go = go,
                     .local_Ai_LevelSprite = theme::Icon("star"),
                     .defaultImg = theme::Icon("people")},
          .holders = holders};
}

}  // namespace kestrune
