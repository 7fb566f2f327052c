/*
 * Builds the panels of online play: the choice between creating and joining a room, the entry of a
 * code, the lobby with its seats, the hero picker and the search overlay. Small builders return
 * structs of references, and AddOnlineRooms sorts these into one view for the search and one for
 * the lobby. The panels all start hidden, and nothing here shows them or reacts to a press. Labels
 * left empty, such as names, the stake and the room code, are for the holder of the views to fill.
 */
#include "scenes/figures/figure.h"
#include "scenes/menu/menu_art.h"
#include "scenes/menu/menu_screens.h"
#include "ui/kit.h"

namespace kestrune::menu {
namespace {

using kit::At;
using kit::Hue;

// Shared by the lobby and the colour picker, because the picker has to cover the lobby completely.
constexpr Vec2 kLobbyCard{1640, 900};
// Seats are 340 wide, so this leaves 40 between them; four seats end at 570 + 170 = 740, inside
// the card's half width of 820.
constexpr float kSeatSpacing = 380;
constexpr Seconds kCometLap = 1.6f;  // Once round an empty seat.
constexpr int kRoomCodeLimit = 12;

Label& Line(Node& parent, std::string name, float y, Vec2 size, const std::string& text, const TextStyle& style) {
  return At(0, y, kit::Text(parent, std::move(name), text, size, style));
}

struct PrivateRoom {
  Ref<Node> choice;
  Ref<Button> create, join, close;
  Ref<Node> join_panel;
  Ref<TextField> code;
  Ref<Button> join_with_code, close_join;
};

PrivateRoom AddPrivateRoomPanel(Node& canvas) {
  const kit::DialogParts panel = kit::Dialog(canvas, "PrivateRoom", "Play with Friends", {1120, 680});
  Node& private_panel = panel.root->SetActive(false);
  Node& card = *panel.card;
  constexpr Vec2 kTile{420, 400};
  Button& create = At(-230, 10, kit::TileButton(card, "Create", "Create Room", Hue::kGold, Sprite("menu/mode_private"), kTile));
  Button& join_button = At(230, 10, kit::TileButton(card, "Join", "Join Room", Hue::kBlue, Sprite("menu/mode_online"), kTile));
  Line(card, "Note", -262, {960, 44}, "A new room takes one room key when its match begins.", theme::Body(32, theme::kLilac));
  Button& close = kit::CloseButton(card);

  // The size repeats that of the choice panel; a smaller card would let the choice show around it.
  const kit::DialogParts join = kit::Dialog(canvas, "JoinRoom", "Join a Room", {1120, 680});  // Over the choice, which it hides whole.
  Node& join_panel = join.root->SetActive(false);
  Line(*join.card, "Text", 110, {860, 60}, "Enter the code that your friend shared.", theme::Body(40));
  TextField& code = At(0, 0, kit::Field(*join.card, "Code", "Room code", kRoomCodeLimit, 640));
  Button& join_with_code = At(0, -160, kit::TextButton(*join.card, "JoinWithCode", "Join", Hue::kGreen, "play"));
  // The two panels keep separate close buttons, so closing the code entry can lead back to the
  // choice underneath.
  return {.choice = private_panel,
          .create = create,
          .join = join_button,
          .close = close,
          .join_panel = join_panel,
          .code = code,
          .join_with_code = join_with_code,
          .close_join = kit::CloseButton(*join.card)};
}

// Expects an index from 0 to 3: the offset of 1.5 centres four seats, at -570, -190, 190 and 570,
// and the node's name counts from 1.
OnlineLobby::Seat AddSeat(Node& row, int index) {
  Node& place = kit::Well(row, fmt::format("Seat{}", index + 1), {340, 420})
                    .SetPosition((static_cast<float>(index) - 1.5f) * kSeatSpacing, 0);
  // Holds the picture, the coloured ring, the comet and the hero's badge around one centre, so
  // they move together.
  Node& ring = place.AddChild("Ring").SetPosition(0, 50);
  Image& picture = kit::Picture(ring, "Picture", menu_art::DefaultAvatar(), Vec2(196));
  // Half of the picture's 196, which turns the square into a circle; change both together.
  picture.SetCornerRadius(98);
  ImageUploaded& uploaded = picture.node().Add<ImageUploaded>(menu_art::DefaultAvatar());
  Image& colour_ring = kit::Picture(ring, "Colour", Sprite("menu/ring_none"), Vec2(250));
  Node& comet = kit::Picture(ring, "Searching", Sprite("menu/seat_search"), Vec2(250)).node();
  // One lap ends where it began, so the loop has no jump. The comet starts shown and turning, and
  // goes into the seat as `searching` so that it can be hidden once the seat is taken.
  comet.TweenValue(0.f, -360.f, kCometLap, [&comet](float angle) { comet.SetRotation(Euler(0, 0, angle)); })
      .InRealTime()
      .Looped();
  // Sits on the seat's outermost node, above both the ring and the name.
  CanvasGroup& look = place.Add<CanvasGroup>();
  // The offset is about 133 from the centre and the ring's radius is 125, so the badge straddles
  // the ring's edge at the lower right.
  Node& badge = kit::Picture(ring, "Hero", Sprite("hud/portrait_back"), Vec2(116)).node().SetPosition(100, -88);
  // Starts without a sprite; the lobby's `heroes` holds the portraits to put here.
  Image& hero = kit::Picture(badge, "Portrait", Sprite(), Vec2(104));
  return {.userName = At(0, -150, kit::Text(place, "Name", "", {320, 60}, theme::Caption(40))),
          .userProfilePic = uploaded,
          .colorRingImage = colour_ring,
          .hero = hero,
          .look = look,
          .searching = comet};
}

struct LobbyFooter {
  Ref<Node> stake;
  Ref<Image> stake_icon;
  Ref<Label> stake_text;
  Ref<Node> code;
  Ref<Label> code_text;
  Ref<Button> invite, pick_colour, start;
};

LobbyFooter AddLobbyFooter(Node& card) {
  // From left to right the parts span -780 to -480, -440 to 160, 180 to 460 and 480 to 780. The
  // last gaps are only 20, so widening a part means moving its neighbours.
  Node& footer = card.AddChild("Footer").SetPosition(0, -340);
  Node& stake = kit::Well(footer, "Stake", {300, 116}).SetPosition(-630, 0);
  Image& stake_icon = At(-80, 0, kit::Picture(stake, "Icon", theme::Icon("coin"), Vec2(84)));
  Label& stake_text = At(40, 0, kit::Text(stake, "Amount", "", {180, 70}, theme::Title(52, theme::kGold)));

  Node& code = kit::Well(footer, "RoomCode", {600, 116}).SetPosition(-140, 0);
  At(-160, 26, kit::Text(code, "Label", "Room code", {240, 40}, theme::Body(30, theme::kLilac)));
  Label& code_text = At(-160, -18, kit::Text(code, "Code", "", {260, 60}, theme::Title(46, theme::kGold)));
  // Invite is a child of the code's well, so hiding the well hides it too. Colour and Start hang
  // on the footer and can be shown without a room code.
  return {.stake = stake,
          .stake_icon = stake_icon,
          .stake_text = stake_text,
          .code = code,
          .code_text = code_text,
          .invite = At(150, 0, kit::TextButton(code, "Invite", "Invite", Hue::kBlue, "share", {250, 96})),
          .pick_colour = At(320, 0, kit::TextButton(footer, "PickColour", "Colour", Hue::kPurple, "heroes", {280, 116})),
          .start = At(630, 0, kit::TextButton(footer, "Start", "Start", Hue::kGreen, "play", {300, 116}))};
}

struct Lobby {
  Ref<Node> panel;
  Ref<Label> title;
  Ref<Button> close;
  // The type comes from the view, so the array has the size that the view expects.
  decltype(OnlineLobby::View::seats) seats;
  PerColour<Sprite> heroes;
  Ref<Label> count_down, info;
  LobbyFooter footer;
};

Lobby AddLobby(Node& canvas) {
  const kit::DialogParts lobby = kit::Dialog(canvas, "Lobby", "Online Match", kLobbyCard);
  Node& panel = lobby.root->SetActive(false);
  Node& card = *lobby.card;
  Button& close = kit::CloseButton(card);

  Node& seats = card.AddChild("Seats").SetPosition(0, 150);
  decltype(OnlineLobby::View::seats) seat_views;
  for (int i = 0; i < OnlineLobby::kSeats; ++i) seat_views[i] = AddSeat(seats, i);
  PerColour<Sprite> heroes;
  // These are the smaller portraits for the badges; the picker uses the full-length ones.
  for (const Colour colour : kColours) heroes[colour] = Portrait(colour);

  Label& count_down = Line(card, "Status", -140, {1400, 72}, "", theme::Title(50, theme::kGold));
  Label& info = Line(card, "Info", -210, {1400, 48}, "", theme::Body(36, theme::kLilac));
  return {.panel = panel,
          .title = lobby.title,
          .close = close,
          .seats = seat_views,
          .heroes = heroes,
          .count_down = count_down,
          .info = info,
          .footer = AddLobbyFooter(card)};
}

struct ColourPicker {
  Ref<Node> panel;
  Ref<Button> close;
  decltype(OnlineLobby::View::colours) colours;
};

ColourPicker AddColourPicker(Node& canvas) {
  const kit::DialogParts picker = kit::Dialog(canvas, "Colours", "Pick Your Hero", kLobbyCard);  // Over the lobby, which it hides whole.
  Node& panel = picker.root->SetActive(false);
  Button& close = kit::CloseButton(*picker.card);
  Node& row = picker.card->AddChild("Heroes").SetPosition(0, -20);
  constexpr Vec2 kTile{300, 400};
  // Read by ColourIndex, so the hues must follow the order of Colour.
  constexpr Hue kHues[] = {Hue::kRed, Hue::kGreen, Hue::kGold, Hue::kBlue};
  decltype(ColourPicker::colours) colours;
  for (const Colour colour : kColours) {
    // Gives -480, -160, 160 and 480; tiles 300 wide leave gaps of 20.
    const float x = (static_cast<float>(ColourIndex(colour)) - 1.5f) * 320;
    Button& button = At(x, 0,
                        kit::TileButton(row, std::string(kColourNames[colour]), std::string(kCharacterNames[colour]),
                                        kHues[ColourIndex(colour)], FullLengthPortrait(colour), kTile));
    // The mark is a child of the button and sits in its top right corner: 104 + 46 = 150 is
    // exactly the tile's half width, and 150 + 46 = 196 stays just under its half height of 200.
    // It starts hidden, and is stored beside its button so that the chosen hero can be ticked.
    Node& mark = kit::Picture(button.node(), "Mark", Sprite("kit/round_green"), Vec2(92)).node();
    kit::Picture(mark, "Check", theme::Icon("check"), Vec2(60));
    mark.SetPosition(104, 150).SetActive(false);
    colours[colour] = {button, mark};
  }
  return {.panel = panel, .close = close, .colours = colours};
}

struct Searching {
  Ref<Node> overlay;
  Ref<Button> back;
};

Searching AddSearching(Node& canvas) {
  Node& overlay = canvas.AddChild("Searching").Stretch().SetActive(false);
  kit::Veil(overlay);
  Node& card = kit::Panel(overlay, "Card", {820, 520});
  Node& die = kit::Picture(card, "Die", Sprite("hud/die_tumbling"), Vec2(170)).node().SetPosition(0, 110);
  constexpr Seconds kTurn = 1.2f;
  die.TweenValue(0.f, -360.f, kTurn, [&die](float angle) { die.SetRotation(Euler(0, 0, angle)); })
      .InRealTime()
      .Looped();
  At(0, -40, kit::Text(card, "Text", "Finding a room...", {740, 80}, theme::Title(58, theme::kGold)));
  Button& back = At(0, -170, kit::TextButton(card, "Back", "Back", Hue::kPurple, "back"));
  // Hidden separately from the overlay, so showing the overlay does not bring the button up; it
  // has to be activated on its own.
  back.node().SetActive(false);
  return {.overlay = overlay, .back = back};
}

}  // namespace

// Keep the order of these calls: the panels go onto one canvas, and the picker has to come after
// the lobby that it covers.
OnlineRooms AddOnlineRooms(Node& canvas) {
  const PrivateRoom room = AddPrivateRoomPanel(canvas);
  const Lobby lobby = AddLobby(canvas);
  const ColourPicker picker = AddColourPicker(canvas);
  const Searching searching = AddSearching(canvas);
  // The local structs hold references, so copying them out is enough, as the nodes stay in the
  // canvas. In `colorSprite` the ring for no colour comes first, so the coloured ones start at
  // index 1, in the same order as the picker's hues. In `entryfeeimages` the coin is 0 and the key
  // is 1.
  return {.search = {.privateModePanel = room.choice,
                     .create = room.create,
                     .join = room.join,
                     .closePrivate = room.close,
                     .joiroomPanel = room.join_panel,
                     .shortcodeIF = room.code,
                     .joinWithCode = room.join_with_code,
                     .closeJoin = room.close_join,
                     .matchmakingLoading = searching.overlay,
                     .mmLoadingBackBtn = searching.back},
          .lobby = {.matchmakingPanel = lobby.panel,
                    .title = lobby.title,
                    .mMCloseBtn = lobby.close,
                    .seats = lobby.seats,
                    .colorSprite = {Sprite("menu/ring_none"), Sprite("menu/ring_red"), Sprite("menu/ring_green"),
                                    Sprite("menu/ring_yellow"), Sprite("menu/ring_blue")},
                    .heroes = lobby.heroes,
                    .defaultProfilePic = menu_art::DefaultAvatar(),
                    .entryfeeBadge = lobby.footer.stake,
                    .entryfeeImage = lobby.footer.stake_icon,
                    .entryfeeimages = {theme::Icon("coin"), theme::Icon("key")},
                    .entryfeetxtOnline = lobby.footer.stake_text,
                    .countDownText = lobby.count_down,
                    .roomcodepanel = lobby.footer.code,
                    .roomcodetext = lobby.footer.code_text,
                    .invite = lobby.footer.invite,
                    .pickColour = lobby.footer.pick_colour,
                    .characterPanel = picker.panel,
                    .closeCharacters = picker.close,
                    .colours = picker.colours,
                    .startFriendMatchBtn = lobby.footer.start,
                    .friendsMatchinfo = lobby.info}};
}

}  // namespace kestrune::menu
