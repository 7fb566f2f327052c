/*
 * Lays out the home screen: sky and logo first, then the two side columns, the top right corner,
 * the row of heroes and the row of match modes. Several children are empty, named slots that give
 * later buttons a place. ColumnPlaceY and ColumnButton have external linkage, so other code can
 * fill the columns with the same spacing and look. The returned struct holds just the parts that
 * change or take a press.
 */
#include "scenes/figures/figure.h"
#include "scenes/menu/menu_screens.h"
#include "scenes/title_art.h"
#include "ui/kit.h"

namespace kestrune::menu {
namespace {

using kit::At;
using kit::Hue;

// Both are measured from the top right corner of the screen, hence negative. The leaderboard slot
// uses kCoinsX too, so it stays under the coins.
constexpr float kTopBarY = -86;
constexpr float kCoinsX = -470;

// The coin count in a plaque, with the coin that the flying coins come from and go to.
struct CoinCount {
  Ref<Node> coin;
  Ref<Label> text;
};

CoinCount AddCoinCounter(Node& top_right) {
  Node& plaque = kit::Well(top_right, "Coins", {330, 100}).SetPosition(kCoinsX, kTopBarY);
  Node& coin = At(-120, 0, kit::Picture(plaque, "CoinIcon", theme::Icon("coin"), Vec2(96))).node();
  Label& text = At(30, 0, kit::Text(plaque, "CoinText", "", {200, 70}, theme::Title(56, theme::kGold)));
  plaque.AddChild(kCoinsSlot).SetPosition(150, 0).SetSize(Vec2(64));
  return {.coin = coin, .text = text};
}

void AddHeroes(Node& home) {
  Node& row = home.AddChild("Heroes").SetPosition(-30, -10);
  constexpr float kSpacing = 262, kSide = 300;
  for (const Colour colour : kColours) {
    // Gives -393, -131, 131 and 393. The pictures are 300 wide at a spacing of 262, so
    // neighbouring boxes overlap by 38.
    const float x = (static_cast<float>(ColourIndex(colour)) - 1.5f) * kSpacing;
    Node& hero = row.AddChild(std::string(kCharacterNames[colour])).SetPosition(x, 0).SetSize(Vec2(kSide));
    kit::Picture(hero, "Picture", FullLengthPortrait(colour), Vec2(kSide));
    At(0, -kSide / 2 - 4,
       kit::Text(hero, "Name", std::string(kCharacterNames[colour]), {kSpacing, 52}, theme::Caption(40)));
  }
}

struct Modes {
  Ref<Node> row;
  // Taken from the view's own field, so it follows any change of type there.
  decltype(MatchSetUp::View::modes) buttons;
  Ref<Label> online_fee;
};

Modes AddModes(Node& home) {
  Node& modes = home.AddChild("Modes").Place(anchor::kBottom, {0, 140}, {1760, 170});
  struct Mode {
    MatchMode mode;
    const char* name;
    const char* text;
    Hue hue;
    const char* icon;
  };
  constexpr Mode kModes[] = {
      {MatchMode::kRandom, "Online", "Online", Hue::kGold, "globe"},
      {MatchMode::kComputer, "Computer", "Computer", Hue::kGreen, "computer"},
      {MatchMode::kLocal, "Local", "Pass & Play", Hue::kBlue, "people"},
      {MatchMode::kPrivate, "Private", "With Friends", Hue::kRed, "key"},
  };
  constexpr Vec2 kSize{410, 150};
  decltype(Modes::buttons) buttons;
  for (int i = 0; i < std::ssize(kModes); ++i) {
    const Mode& mode = kModes[i];
    Button& button = At((static_cast<float>(i) - 1.5f) * 440, 0,
                        kit::TextButton(modes, mode.name, mode.text, mode.hue, mode.icon, kSize));
    // Stored by the value of the mode, not by its place in the row, so kModes can be reordered
    // freely. The fee below hangs on index 0, meaning the mode with value 0.
    buttons[static_cast<int>(mode.mode)] = button;
  }
  // The online entry fee, once the server has said what it is.
  Node& fee =
      kit::Well(buttons[0]->node(), "Fee", {190, 56}).Place(anchor::kTop, {0, 8}, {190, 56}).SetActive(false);
  At(-52, 0, kit::Picture(fee, "Coin", theme::Icon("coin"), Vec2(44)));
  // Only the label is handed out, but the well around it is what was hidden, so showing the fee
  // means activating the well as well as setting the text.
  return {.row = modes,
          .buttons = buttons,
          .online_fee = At(22, 0, kit::Text(fee, "EntryFee", "", {120, 48}, theme::Title(36, theme::kGold)))};
}

}  // namespace

float ColumnPlaceY(int i, int count) {
  constexpr float kStep = 128;
  // Place 0 is at the top: with 5 places the heights run 270, 142, 14, -114, -242. The extra 14
  // makes up for the caption, as a button with its caption reaches 46 above its place and 75
  // below.
  return (static_cast<float>(count) - 1) / 2 * kStep - static_cast<float>(i) * kStep + 14;
}

Button& ColumnButton(Node& place, const char* icon, const char* caption, Hue hue) {
  constexpr float kSide = 92;
  Button& button = kit::IconButton(place, "Open", icon, hue, kSide);
  At(0, -kSide / 2 - 14, kit::Text(place, "Caption", caption, {150, 30}, theme::Caption(26)));
  return button;
}

HomeScreen AddHomeScreen(Node& canvas) {
  Node& home = canvas.AddChild("Home").Stretch();
  AddSky(home);
  AddLogo(home, 500).SetPosition(0, 262);  // Under the banner strip at the top, above the heroes.

  home.AddChild(kButtonColumn).Place(anchor::kLeft, {84, 10}, {150, 640});
  Node& rewards = home.AddChild(kRewardColumn).Place(anchor::kRight, {-84, 10}, {150, 640});
  for (int i = 0; i < std::ssize(kRewardPlaces); ++i)
    rewards.AddChild(kRewardPlaces[i]).SetPosition(0, ColumnPlaceY(i, std::ssize(kRewardPlaces)));

  // A node of no size in the corner, so its children's positions count straight from that corner.
  Node& top_right = home.AddChild("TopRight").Place(anchor::kTopRight, Vec2(0), Vec2(0));
  top_right.AddChild(kLeaderboardSlot).SetPosition(kCoinsX, -206).SetSize({330, 100});
  top_right.AddChild(kShareSlot).SetPosition(-232, kTopBarY).SetSize(Vec2(92));
  top_right.AddChild(kBannerSlot).SetPosition(-452, -330).SetSize({344, 131});
  const CoinCount coins = AddCoinCounter(top_right);
  Button& settings = At(-110, kTopBarY, kit::IconButton(top_right, "Settings", "settings"));
  Label& version = kit::Text(home, "Version", "", {300, 36}, theme::FlushLeft(theme::Caption(26, theme::kLilac)));
  version.node().Place(anchor::kBottomRight, {-170, 26}, {300, 36});

  AddHeroes(home);
  const Modes modes = AddModes(home);
  return {.versionText = version,
          .entryfeetxtOnline = modes.online_fee,
          .settings = settings,
          .coins = coins.text,
          .coin = coins.coin,
          .modeRow = modes.row,
          .modes = modes.buttons};
}

}  // namespace kestrune::menu
