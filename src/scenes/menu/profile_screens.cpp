/*
 * Lays out the profile card, the profile panel and the leaderboard from kit pieces, and returns
 * references to the parts that the pages fill in. Texts such as "Level 1" or "0" only hold the
 * place until a page writes over them. Podium places, list rows and the player's own bar are all
 * made up front and hidden, so a page shows and fills them rather than creating any. Podium places
 * and rows share one type, while the player's own bar has another. Positions grow to the right and
 * upwards.
 */
#include "scenes/menu/profile_screens.h"

#include <fmt/format.h>

#include "scenes/menu/menu_art.h"
#include "ui/kit.h"

namespace kestrune {
namespace {

using kit::At;
using kit::Hue;

// Feeds the field, the "0/60" beside it and the view's character_limit, so the three cannot
// disagree.
constexpr int kDescriptionLimit = 60;

TextStyle Left(TextStyle style) { return theme::FlushLeft(style); }

// A round picture in a golden ring, whose middle is `at`.
Image& Avatar(Node& parent, std::string name, float side, Vec2 at) {
  // The ring's name is a copy made here, before `name` is moved into the picture below.
  Node& ring = kit::Picture(parent, name + "Ring", Sprite("kit/round_gold"), Vec2(side)).node().SetPosition(at.x, at.y);
  // The picture takes 0.8 of the ring: for a side of 136 it is 108.8 across, with 13.6 of gold
  // showing all round. The corner radius of 0.4 of the side is half the picture's width, which
  // makes it a circle.
  Image& picture = kit::Picture(ring, std::move(name), menu_art::DefaultAvatar(), Vec2(side * 0.8f));
  picture.SetCornerRadius(side * 0.4f);
  return picture;
}

// A figure in a well, over what it counts.
Ref<Label> AddStatistic(Node& parent, const char* name, const char* caption, Vec2 at, Hue hue = Hue::kGold) {
  constexpr Vec2 kSize{210, 150};
  Node& well = kit::Well(parent, name, kSize).SetPosition(at.x, at.y);
  // The hue chooses the figure's colour and nothing else: gold gives gold, and any other hue gives
  // white.
  const Rgba colour = hue == Hue::kGold ? theme::kGold : kWhite;
  Label& figure = At(0, 22, kit::Title(well, "Figure", "0", {190, 70}, colour));
  At(0, -42, kit::Text(well, "Caption", caption, {200, 44}, theme::Body(30, theme::kLilac)));
  return figure;
}

}  // namespace

ProfilePage::Card AddProfileCard(Node& home) {
  constexpr Vec2 kSize{600, 170};
  Node& card = kit::Panel(home, "ProfileCard", kSize);
  // The offset runs from the corner to the card's centre, hence the half sizes: (330, -111) leaves
  // 30 at the left and 26 at the top.
  card.Place(anchor::kTopLeft, {kSize.x / 2 + 30, -kSize.y / 2 - 26}, kSize);
  // The button is on the card's own node, so the whole card opens the profile.
  Button& open = card.Add<Button>();
  Image& picture = Avatar(card, "Picture", 136, {-210, 0});
  Label& name = At(70, 40, kit::Text(card, "Name", "", {380, 56}, Left(theme::Caption(44))));
  Label& level = At(-40, -20, kit::Text(card, "Level", "Level 1", {120, 40}, Left(theme::Body(30, theme::kGold))));
  Slider& bar = At(110, -20, kit::Bar(card, "Experience", 240));
  // Scaling brings the bar from 240 to 168 wide, about 26 to 194, which clears the level's text
  // ending at 20. At full width it would start at -10 and run into it.
  bar.node().SetScale(0.7f);
  At(70, -58, kit::Text(card, "Hint", "Tap for your profile", {380, 32}, Left(theme::Body(26, theme::kLilac))));
  return {open, name, picture, level, bar};
}

ProfilePage::Panel AddProfilePanel(Node& parent) {
  const kit::DialogParts dialog = kit::Dialog(parent, "ProfilePanel", "Profile", {1560, 760});
  Node& card = *dialog.card;

  Node& who = kit::Well(card, "Player", {560, 620}).SetPosition(-440, -40);
  Image& picture = Avatar(who, "Picture", 200, {0, 170});
  // Set 30 to the left, so that it spans -250 to 190 and leaves the edit button its place from 204
  // to 276, within the well's half width of 280.
  Label& name = At(-30, 30, kit::Text(who, "Name", "", {440, 64}, theme::Caption(50)));
  Button& edit_name = At(240, 30, kit::IconButton(who, "EditName", "edit", Hue::kGold, 72));
  // The picture's centre is (0, 170) and its ring has a radius of 100, so an offset of 72 both
  // ways puts this button on the ring's upper right edge, about 102 out.
  Button& edit_avatar = At(72, 242, kit::IconButton(who, "EditAvatar", "edit", Hue::kGold, 64));
  Label& id = At(0, -15, kit::Text(who, "UserId", "", {520, 36}, theme::Body(28, theme::kLilac)));
  Label& level = At(0, -70, kit::Title(who, "Level", "Level: 1", {300, 56}));
  Slider& bar = At(0, -130, kit::Bar(who, "Experience", 440));
  Label& experience = At(0, -180, kit::Text(who, "Points", "(0/100)", {300, 40}, theme::Body(32)));
  Button& platform = At(0, -250, kit::TextButton(who, "EditProfile", "Edit Profile", Hue::kBlue, "edit", {380, 96}));

  // Four columns in what the player's well leaves of the card.
  Node& stats = card.AddChild("Statistics").SetPosition(305, 70);
  At(0, 190, kit::Text(stats, "Matches", "Matches played", {800, 44}, theme::Body(36, theme::kGold)));
  // Columns are 226 apart for wells 210 wide, which leaves 16 between them.
  const float columns[] = {-339, -113, 113, 339};
  const Ref<Label> online = AddStatistic(stats, "Online", "Online", {columns[0], 80});
  const Ref<Label> computer = AddStatistic(stats, "Computer", "Computer", {columns[1], 80});
  const Ref<Label> local = AddStatistic(stats, "Local", "Pass & Play", {columns[2], 80});
  const Ref<Label> total = AddStatistic(stats, "Total", "In all", {columns[3], 80});
  const Ref<Label> wins = AddStatistic(stats, "Wins", "Wins", {columns[0], -90}, Hue::kGreen);
  const Ref<Label> losses = AddStatistic(stats, "Losses", "Losses", {columns[1], -90}, Hue::kGreen);
  // The win rate takes the last two columns, so its centre is halfway between them, at 226.
  const Ref<Label> rate = AddStatistic(stats, "WinRate", "Win rate", {(columns[2] + columns[3]) / 2, -90}, Hue::kGreen);
  // AddStatistic returns the figure's label, whose parent is the well. Widening that from 210 to
  // 436 makes it run from 8 to 444, the outer edges of the third and fourth columns above.
  rate->node().parent().SetSize({436, 150});

  Node& about = card.AddChild("About").SetPosition(305, -250);
  At(-280, 62, kit::Text(about, "Heading", "About me", {300, 40}, Left(theme::Body(32, theme::kGold))));
  TextField& field = At(0, 0, kit::Field(about, "Description", "Say something about yourself", kDescriptionLimit, 860));
  Label& limit = At(360, 62,
                    kit::Text(about, "Limit", fmt::format("0/{}", kDescriptionLimit), {140, 36},
                              theme::FlushLeft(theme::Body(28, theme::kLilac))));

  return {.profilePanel = dialog.root->SetActive(false),
          .close = kit::CloseButton(card),
          .platformProfile = platform,
          .nameTxt2 = name,
          .homeprofilepicimage2 = picture,
          .editName = edit_name,
          .editAvatar = edit_avatar,
          .username_txt = id,
          .levelTxt = level,
          .expTxt = experience,
          .exp_slider2 = bar,
          .online_matches_txt = online,
          .ai_matches_txt = computer,
          .local_matches_txt = local,
          .totalWinsTxt = wins,
          .totalLosesTxt = losses,
          .total_matches = total,
          .win_perc_txt = rate,
          .input = field,
          .character_limit = kDescriptionLimit,
          .limit_txt = limit};
}

namespace {

// Names and icons share the index of the tab. A further tab needs an entry in both arrays, as an
// entry left out would be a null pointer.
constexpr std::array<const char*, LeaderboardPage::kTabs> kTabNames{"Dice Master", "Token Killer", "Crown Run"};
constexpr std::array<const char*, LeaderboardPage::kTabs> kTabIcons{"dice", "swords", "trophy"};

// One of the three who stand on the podium, with the medal of that place. The medal carries the number, so the
// rank's own text is kept out of sight.
LeaderBoardComponents AddPodiumPlace(Node& podium, int place, Vec2 at) {
  constexpr float kAvatar = 136;
  Node& stand = podium.AddChild(fmt::format("Place{}", place)).SetSize({260, 300}).SetPosition(at.x, at.y);
  // At 172 across, the highlight reaches 18 beyond the avatar's ring on every side. It is added
  // before the avatar so that the avatar covers its middle.
  Node& highlight = kit::Picture(stand, "Mine", Sprite("kit/round_gold"), Vec2(kAvatar + 36)).node().SetPosition(0, 20);
  highlight.Get<Image>()->SetAlpha(0.6f);
  highlight.SetActive(false);
  Image& picture = Avatar(stand, "Picture", kAvatar, {0, 20});
  LoadLeaderboardProfile& loader = picture.node().Add<LoadLeaderboardProfile>(menu_art::DefaultAvatar());
  At(58, 78, kit::Picture(stand, "Medal", Sprite(fmt::format("menu/medal_{}", place)), Vec2(72)));
  Label& rank = kit::Text(stand, "Rank", std::to_string(place), {60, 40});
  rank.node().SetActive(false);
  Label& name = At(0, -78, kit::Text(stand, "Name", "", {260, 48}, theme::Caption(36)));
  Label& score = At(0, -128, kit::Title(stand, "Score", "0", {220, 56}));
  stand.SetActive(false);
  // These go by position, and rank, name and score are all labels, so swapping two of them would
  // still compile and put texts in the wrong places.
  return {stand, picture, loader, rank, name, score, highlight};
}

// The rank, picture and name are placed from the row's left end and the score from its right, so
// they hold at whatever width the list gives the row. Offsets are to centres: the picture ends at
// 198 and the name runs from 210 to 590.
LeaderBoardComponents AddListRow(ScrollView& list, int index) {
  Node& row = kit::AddRow(list, fmt::format("Row{}", index));
  Label& rank = At(0, 0, kit::Text(row, "Rank", "", {90, 60}, theme::Title(44, theme::kGold)));
  rank.node().Place(anchor::kLeft, {60, 0}, {90, 60});
  Image& picture = kit::Picture(row, "Picture", menu_art::DefaultAvatar(), Vec2(76));
  picture.node().Place(anchor::kLeft, {160, 0}, Vec2(76));
  picture.SetCornerRadius(38);
  LoadLeaderboardProfile& loader = picture.node().Add<LoadLeaderboardProfile>(menu_art::DefaultAvatar());
  Label& name = kit::Text(row, "Name", "", {380, 56}, Left(theme::Body(38)));
  name.node().Place(anchor::kLeft, {400, 0}, {380, 56});
  Label& score = kit::Text(row, "Score", "", {160, 56}, theme::Title(40));
  score.node().Place(anchor::kRight, {-100, 0}, {160, 56});
  row.SetActive(false);
  // A row has no highlight, unlike a podium place, so the last part is an empty Ref, to be tested
  // before use.
  return {row, picture, loader, rank, name, score, Ref<Node>()};
}

// The bar is a child of the list's own node instead of a row from kit::AddRow. It repeats the
// horizontal offsets and sizes of AddListRow so that its columns line up with the rows, so a
// change to one belongs in the other.
LeaderboardPage::OwnRank AddOwnRank(ScrollView& list) {
  Node& bar = list.node().AddChild("MyRank");
  // Both anchors are on the top edge, so the bar is as wide as the list, and the negative bottom
  // inset is what gives it its height of 96.
  bar.Stretch(anchor::kTopLeft, anchor::kTopRight, {.bottom = -96});
  bar.Add<Image>(Sprite("kit/button_gold").Sliced(Insets::All(40)));
  Label& rank = kit::Text(bar, "Rank", "", {90, 60}, theme::Title(44));
  rank.node().Place(anchor::kLeft, {60, 4}, {90, 60});
  Image& picture = kit::Picture(bar, "Picture", menu_art::DefaultAvatar(), Vec2(76));
  picture.node().Place(anchor::kLeft, {160, 4}, Vec2(76));
  picture.SetCornerRadius(38);
  LoadLeaderboardProfile& loader = picture.node().Add<LoadLeaderboardProfile>(menu_art::DefaultAvatar());
  Label& name = kit::Text(bar, "Name", "", {380, 56}, Left(theme::Caption(38)));
  name.node().Place(anchor::kLeft, {400, 4}, {380, 56});
  Label& score = kit::Text(bar, "Score", "", {160, 56}, theme::Title(40));
  score.node().Place(anchor::kRight, {-100, 4}, {160, 56});
  bar.SetActive(false);
  // Here the rank comes before the picture, unlike in the parts of a row or podium place.
  return {bar, rank, picture, loader, name, score};
}

}  // namespace

LeaderboardPage::View AddLeaderboardPanel(Node& parent) {
  const kit::DialogParts dialog = kit::Dialog(parent, "LeaderboardPanel", "Leaderboard", {1780, 900});
  Node& card = *dialog.card;
  Node& panel = dialog.root->SetActive(false);
  Button& close = kit::CloseButton(card);

  Node& tabs = card.AddChild("Tabs").SetPosition(0, 300);
  decltype(LeaderboardPage::View::LeaderboardTabs) tab_buttons;
  for (int tab = 0; tab < LeaderboardPage::kTabs; ++tab) {
    // The first tab starts out as the chosen one, so it gets the larger role's size here and its
    // gold copy is shown below; the two tests have to name the same tab.
    const Vec2 size = tab == 0 ? LeaderboardPage::kSelectedTab : LeaderboardPage::kTab;
    Button& button = At(-420.f + 420.f * static_cast<float>(tab), 0,
                        kit::TextButton(tabs, kTabNames[tab], kTabNames[tab], Hue::kPurple, kTabIcons[tab], size));
    // A gold copy of the tab, which the pointer passes through.
    Button& chosen = kit::TextButton(button.node(), "Chosen", kTabNames[tab], Hue::kGold, kTabIcons[tab], size);
    chosen.SetEnabled(false);
    // Stretched over the button, so that the copy follows when the tab's size changes.
    Node& selected = chosen.node().Stretch();
    selected.SetActive(tab == 0);
    tab_buttons[tab] = {button, selected};
  }

  // The places stand on the blocks of the podium's picture, whose tops lie at these heights.
  Node& podium = card.AddChild("Podium").SetPosition(-430, -110);
  At(0, -180, kit::Picture(podium, "Blocks", Sprite("menu/podium"), {780, 260}));
  // Indexed by place from 0: the first in the middle, the second to the left and the third to the
  // right, each lower than the one before.
  constexpr std::array<Vec2, LeaderboardPage::kPodium> kPlaces{{{0, 72}, {-255, 12}, {255, -24}}};
  decltype(LeaderboardPage::View::topPlayerscomponents) places;
  for (int place = 0; place < LeaderboardPage::kPodium; ++place) {
    // Places count from 1 in names and medal pictures, so places[0] carries menu/medal_1.
    places[place] = AddPodiumPlace(podium, place + 1, kPlaces[place]);
  }

  Node& board = card.AddChild("Board").SetPosition(420, -120);
  Node& header = board.AddChild("Header").SetPosition(0, 300).SetSize({820, 50});
  // The first entry spells out std::pair because the element type is deduced from it; the other
  // two are then converted to that type.
  for (const auto& [text, x] : {std::pair{"Rank", -330.f}, {"Player", -60.f}, {"Score", 290.f}}) {
    At(x, 0, kit::Text(header, text, text, {200, 44}, theme::Body(32, theme::kLilac)));
  }
  ScrollView& list = At(0, -30, kit::List(board, "List", {840, 560}));
  decltype(LeaderboardPage::View::leaderboardComponents) rows;
  for (int row = 0; row < LeaderboardPage::kListRows; ++row) {
    rows[row] = AddListRow(list, row);
  }
  const LeaderboardPage::OwnRank own = AddOwnRank(list);

  // Over the podium and the list, as the loading cover is.
  const Insets content{.left = 20, .bottom = 20, .right = 20, .top = 210};
  // The card is 900 high, so an inset of 210 from its top starts this at a height of 240, below
  // the tabs' centre line at 300. The pointer is blocked from what lies beneath.
  Node& empty = card.AddChild("NoData").Stretch(content);
  empty.Add<Image>(Sprite(), theme::kIndigo).SetBlocksPointer(true);
  At(0, 90, kit::Picture(empty, "Trophy", theme::Icon("trophy"), Vec2(170)));
  At(0, -80, kit::Text(empty, "Text", "No scores on this board yet.\nPlay online to be the first!", {1200, 130},
                       theme::Body(46)));
  empty.SetActive(false);

  // Added after the empty notice, so that it covers that too if both are shown.
  Node& cover = card.AddChild("Loading").Stretch(content);
  cover.Add<Image>(Sprite(), theme::kIndigo).SetBlocksPointer(true);
  At(0, 110, kit::Picture(cover, "Die", Sprite("hud/die_tumbling"), Vec2(150)));
  At(0, -20, kit::Title(cover, "Text", "Loading...", {600, 90}));
  Button& back = At(0, -150, kit::TextButton(cover, "Back", "Back", Hue::kRed, "back"));
  // Hidden apart from the cover, so showing the cover does not bring up the way back with it.
  back.SetActive(false);
  return {.leaderBoardPanel = panel,
          .close = close,
          .leaderboardloadingpanel = cover.SetActive(false),
          .lbLoadingBackBtn = back,
          .LeaderboardTabs = tab_buttons,
          .topPlayerscomponents = places,
          .leaderboardComponents = rows,
          .no_data_panel = empty,
          .topbardetails = header,
          .own = own,
          .leaderboardScrollRect = list};
}

}  // namespace kestrune
