#include "scenes/figures/figure.h"
#include "scenes/menu/menu_art.h"
#include "scenes/menu/menu_screens.h"
#include "ui/kit.h"

namespace kestrune::menu {
namespace {

using kit::At;
using kit::Hue;

constexpr Vec2 kLobbyCard{1640, 900};
constexpr float kSeatSpacing = 380;
constexpr Seconds kCometLap = 1.6f;  // Once round an empty seat.
constexpr int kRoomCodeLimit = 12;

Label& Line(Node& parent, std::string name, float y, Vec2 size, const std::string& text, const TextStyle& style) {
  return At(0, y, kit::Text(parent, std::move(name), text, size, style));
}

void AddPrivateRoomPanel(Node& canvas, RoomSearch::View& view) {
  const kit::DialogParts panel = kit::Dialog(canvas, "PrivateRoom", "Play with Friends", {1120, 680});
  view.privateModePanel = panel.root->SetActive(false);
  Node& card = *panel.card;
  constexpr Vec2 kTile{420, 400};
  view.create = At(-230, 10, kit::TileButton(card, "Create", "Create Room", Hue::kGold, Sprite("menu/mode_private"), kTile));
  view.join = At(230, 10, kit::TileButton(card, "Join", "Join Room", Hue::kBlue, Sprite("menu/mode_online"), kTile));
  Line(card, "Note", -262, {960, 44}, "A new room takes one room key when its match begins.", theme::Body(32, theme::kLilac));
  view.closePrivate = kit::CloseButton(card);

  const kit::DialogParts join = kit::Dialog(canvas, "JoinRoom", "Join a Room", {1120, 680});  // Over the choice, which it hides whole.
  view.joiroomPanel = join.root->SetActive(false);
  Line(*join.card, "Text", 110, {860, 60}, "Enter the code that your friend shared.", theme::Body(40));
  view.shortcodeIF = At(0, 0, kit::Field(*join.card, "Code", "Room code", kRoomCodeLimit, 640));
  view.joinWithCode = At(0, -160, kit::TextButton(*join.card, "JoinWithCode", "Join", Hue::kGreen, "play"));
  view.closeJoin = kit::CloseButton(*join.card);
}

void AddSeat(Node& row, int index, OnlineLobby::Seat& seat) {
  Node& place = kit::Well(row, fmt::format("Seat{}", index + 1), {340, 420})
                    .SetPosition((static_cast<float>(index) - 1.5f) * kSeatSpacing, 0);
  Node& ring = place.AddChild("Ring").SetPosition(0, 50);
  Image& picture = kit::Picture(ring, "Picture", menu_art::DefaultAvatar(), Vec2(196));
  picture.SetCornerRadius(98);
  seat.userProfilePic = picture.node().Add<ImageUploaded>(menu_art::DefaultAvatar());
  seat.colorRingImage = kit::Picture(ring, "Colour", Sprite("menu/ring_none"), Vec2(250));
  Node& comet = kit::Picture(ring, "Searching", Sprite("menu/seat_search"), Vec2(250)).node();
  comet.TweenValue(0.f, -360.f, kCometLap, [&comet](float angle) { comet.SetRotation(Euler(0, 0, angle)); })
      .InRealTime()
      .Looped();
  seat.searching = comet;
  seat.look = place.Add<CanvasGroup>();
  Node& badge = kit::Picture(ring, "Hero", Sprite("hud/portrait_back"), Vec2(116)).node().SetPosition(100, -88);
  seat.hero = kit::Picture(badge, "Portrait", Sprite(), Vec2(104));
  seat.userName = At(0, -150, kit::Text(place, "Name", "", {320, 60}, theme::Caption(40)));
}

void AddLobbyFooter(Node& card, OnlineLobby::View& view) {
  Node& footer = card.AddChild("Footer").SetPosition(0, -340);
  Node& stake = kit::Well(footer, "Stake", {300, 116}).SetPosition(-630, 0);
  view.entryfeeBadge = stake;
  view.entryfeeImage = At(-80, 0, kit::Picture(stake, "Icon", theme::Icon("coin"), Vec2(84)));
  view.entryfeeimages = {theme::Icon("coin"), theme::Icon("key")};
  view.entryfeetxtOnline = At(40, 0, kit::Text(stake, "Amount", "", {180, 70}, theme::Title(52, theme::kGold)));

  Node& code = kit::Well(footer, "RoomCode", {600, 116}).SetPosition(-140, 0);
  view.roomcodepanel = code;
  At(-160, 26, kit::Text(code, "Label", "Room code", {240, 40}, theme::Body(30, theme::kLilac)));
  view.roomcodetext = At(-160, -18, kit::Text(code, "Code", "", {260, 60}, theme::Title(46, theme::kGold)));
  view.invite = At(150, 0, kit::TextButton(code, "Invite", "Invite", Hue::kBlue, "share", {250, 96}));

  view.pickColour = At(320, 0, kit::TextButton(footer, "PickColour", "Colour", Hue::kPurple, "heroes", {280, 116}));
  view.startFriendMatchBtn = At(630, 0, kit::TextButton(footer, "Start", "Start", Hue::kGreen, "play", {300, 116}));
}

void AddLobby(Node& canvas, MenuManager::View& menu) {
  OnlineLobby::View& view = menu.lobby;
  const kit::DialogParts lobby = kit::Dialog(canvas, "Lobby", "Online Match", kLobbyCard);
  view.matchmakingPanel = lobby.root->SetActive(false);
  view.title = lobby.title;
  Node& card = *lobby.card;
  view.mMCloseBtn = kit::CloseButton(card);

  Node& seats = card.AddChild("Seats").SetPosition(0, 150);
  for (int i = 0; i < OnlineLobby::kSeats; ++i) AddSeat(seats, i, view.seats[i]);
  view.colorSprite = {Sprite("menu/ring_none"), Sprite("menu/ring_red"), Sprite("menu/ring_green"),
                      Sprite("menu/ring_yellow"), Sprite("menu/ring_blue")};
  for (const Colour colour : kColours) view.heroes[colour] = Portrait(colour);
  view.defaultProfilePic = menu_art::DefaultAvatar();

  view.countDownText = Line(card, "Status", -140, {1400, 72}, "", theme::Title(50, theme::kGold));
  view.friendsMatchinfo = Line(card, "Info", -210, {1400, 48}, "", theme::Body(36, theme::kLilac));
  AddLobbyFooter(card, view);
}

void AddColourPicker(Node& canvas, OnlineLobby::View& view) {
  const kit::DialogParts picker = kit::Dialog(canvas, "Colours", "Pick Your Hero", kLobbyCard);  // Over the lobby, which it hides whole.
  view.characterPanel = picker.root->SetActive(false);
  view.closeCharacters = kit::CloseButton(*picker.card);
  Node& row = picker.card->AddChild("Heroes").SetPosition(0, -20);
  constexpr Vec2 kTile{300, 400};
  constexpr Hue kHues[] = {Hue::kRed, Hue::kGreen, Hue::kGold, Hue::kBlue};
  for (const Colour colour : kColours) {
    const float x = (static_cast<float>(ColourIndex(colour)) - 1.5f) * 320;
    Button& button = At(x, 0,
                        kit::TileButton(row, std::string(kColourNames[colour]), std::string(kCharacterNames[colour]),
                                        kHues[ColourIndex(colour)], FullLengthPortrait(colour), kTile));
    Node& mark = kit::Picture(button.node(), "Mark", Sprite("kit/round_green"), Vec2(92)).node();
    kit::Picture(mark, "Check", theme::Icon("check"), Vec2(60));
    mark.SetPosition(104, 150).SetActive(false);
    view.colours[colour] = {button, mark};
  }
}

void AddSearching(Node& canvas, RoomSearch::View& view) {
  Node& overlay = canvas.AddChild("Searching").Stretch().SetActive(false);
  overlay.Add<Image>(Sprite(), theme::kDim).SetBlocksPointer(true);
  Node& card = kit::Panel(overlay, "Card", {820, 520});
  Node& die = kit::Picture(card, "Die", Sprite("hud/die_tumbling"), Vec2(170)).node().SetPosition(0, 110);
  constexpr Seconds kTurn = 1.2f;
  die.TweenValue(0.f, -360.f, kTurn, [&die](float angle) { die.SetRotation(Euler(0, 0, angle)); })
      .InRealTime()
      .Looped();
  At(0, -40, kit::Text(card, "Text", "Finding a room...", {740, 80}, theme::Title(58, theme::kGold)));
  view.matchmakingLoading = overlay;
  view.mmLoadingBackBtn = At(0, -170, kit::TextButton(card, "Back", "Back", Hue::kPurple, "back"));
  view.mmLoadingBackBtn->node().SetActive(false);
}

}  // namespace

void AddOnlineRooms(Node& canvas, MenuManager::View& view) {
  AddPrivateRoomPanel(canvas, view.search);
  AddLobby(canvas, view);
  AddColourPicker(canvas, view.lobby);
  AddSearching(canvas, view.search);
}

}  // namespace kestrune::menu
