/*
 * Builds the banner strip and the home screen's smaller panels from kit parts, and returns for
 * each a view of references that a page class drives. Most of the content sits in tables, and
 * loops turn a table index into a place on the card, so the order of a table decides both the
 * layout and the meaning of an index in the view. Several tables must also follow the order of an
 * enum or the size of a constant declared elsewhere. The panels are hidden by SetActive(false) as
 * the view is put together, or just before.
 */
#include "scenes/menu/extras_screens.h"

#include <fmt/format.h>

#include "game/powerups/power_up_registry.h"
#include "scenes/figures/figure.h"
#include "scenes/match/power_up_screens.h"
#include "ui/kit.h"

namespace kestrune {
namespace {

using kit::At;
using kit::Hue;

// The order here is the order along the strip, and the length sets the number of banners and dots.
// The row of dots is centred for three, so a fourth picture also needs a new offset where the dots
// are placed.
constexpr std::array<const char*, 3> kBannerArt{"banners/company", "banners/ravelstep", "banners/brand"};
// Kept out of kBannerArt, so it gets no place in the strip; the view carries it as a spare sprite.
constexpr const char* kPartnerBanner = "banners/partner";

}  // namespace

BannerCarousel::View AddBannerStrip(Node& strip_parent, Node& dialogs, Vec2 size) {
  // The well is 24 larger than `size` both ways and the window is inset by 12 on each side, so the
  // window comes out at exactly `size`: a width of 600 gives a well of 624 and a window of 624 -
  // 12 - 12 = 600. Change the two numbers together.
  Node& frame = kit::Well(strip_parent, "Banners", size + 24.f);
  Node& window = frame.AddChild("Window").Stretch(Insets::All(12));
  ScrollView& strip = window.Add<ScrollView>(window.AddChild("Strip"), ScrollView::Axis::kHorizontal);
  // One window width per banner, so scrolling by size.x moves on by exactly one picture.
  strip.SetContentLength(size.x * static_cast<float>(kBannerArt.size()));
  std::vector<Ref<Button>> banners;
  for (int banner = 0; banner < std::ssize(kBannerArt); ++banner) {
    Node& place = strip.content().AddChild(fmt::format("Banner{}", banner + 1));
    // The half step gives the centre of the banner's own stretch, measured from the left end: with
    // a width of 600 the centres fall at 300, 900 and 1500.
    place.Place(anchor::kLeft, {size.x * (static_cast<float>(banner) + 0.5f), 0}, size);
    Button& button = place.Add<Button>();
    Image& picture = place.Add<Image>(Sprite(kBannerArt[banner]));
    picture.SetCornerRadius(24);
    banners.emplace_back(button);
  }

  Node& dots = frame.AddChild("Dots").Place(anchor::kBottom, {0, -34}, {200, 30});
  std::vector<Ref<Node>> lit_dots;
  for (int dot = 0; dot < std::ssize(kBannerArt); ++dot) {
    // Subtracting 1 centres three dots, at -40, 0 and 40.
    const float x = 40.f * (static_cast<float>(dot) - 1);
    At(x, 0, kit::Picture(dots, fmt::format("Dot{}", dot + 1), Sprite("kit/knob"), Vec2(20))).SetAlpha(0.45f);
    // The gold dot lies on the dim one and is larger, 26 against 20, so it covers it while shown.
    // It is created shown, and only the gold dots go into the view, in the order of the banners:
    // the same index means the same banner in both lists.
    lit_dots.emplace_back(At(x, 0, kit::Picture(dots, "Lit", Sprite("kit/round_gold"), Vec2(26))).node());
  }
  const float side = theme::kIconButton * 0.8f;
  Button& previous = kit::IconButton(frame, "Previous", "back", Hue::kPurple, side);
  previous.node().Place(anchor::kLeft, {0, 0}, Vec2(side));
  Button& next = kit::IconButton(frame, "Next", "play", Hue::kPurple, side);
  next.node().Place(anchor::kRight, {0, 0}, Vec2(side));

  const kit::DialogParts dialog = kit::Dialog(dialogs, "BannerConfirmation", "Leave the Game?", {980, 480});
  Node& card = *dialog.card;
  // Left empty, as the question depends on the banner that was pressed; it has to be set before
  // the dialog is shown.
  Label& question = At(0, 50, kit::Text(card, "Question", "", {840, 160}, theme::Body(44)));
  Button& cancel = At(-205, -130, kit::TextButton(card, "Cancel", "Cancel", Hue::kRed, "close"));
  Button& confirm = At(205, -130, kit::TextButton(card, "Continue", "Continue", Hue::kGreen, "link"));
  return {.bannersRectScroll = strip,
          .bannersScrollRectTransfrom = window,
          .bannersTransforms = banners,
          .bannersDotIndicators = lit_dots,
          .dots = dots,
          .previous = previous,
          .next = next,
          .confirmationDialog = dialog.root->SetActive(false),
          .customadbannertext = question,
          .confirm = confirm,
          .cancel = cancel,
          .dornelBanner = Sprite(kPartnerBanner)};
}

CreditsPage::View AddCreditsPanel(Node& parent) {
  constexpr float kTextLength = 2240;  // The last line ends the roll in the middle of the window.
  // The lines fade out at the window's edges rather than being cut there; the first starts below the fade.
  constexpr float kFade = 64, kLeadIn = 80;
  const kit::DialogParts dialog = kit::Dialog(parent, "CreditsPanel", "Credits", {1300, 880});
  Node& card = *dialog.card;
  Node& well = kit::Well(card, "Roll", {1180, 720}).SetPosition(0, -40);
  Node& window = well.AddChild("Window").Stretch(Insets::All(16));
  ScrollView& roll = window.Add<ScrollView>(window.AddChild("Text"), ScrollView::Axis::kVertical);
  // The length is a constant, not measured from the text, so adding or removing credits calls for
  // a new kTextLength. The content is 80 + 2240 = 2320 high and the window 720 - 2 * 16 = 688,
  // which leaves 1632 to scroll.
  roll.SetContentLength(kLeadIn + kTextLength);
  const Sprite fade("kit/well_fade");
  // The fades belong to the window, not to the scrolling content, so they stay at its edges while
  // the lines pass. The negative inset makes the strip reach 64 down from the top edge; the one at
  // the foot reaches up in the same way and is flipped, so one picture serves both.
  window.AddChild("TopFade").Stretch(anchor::kTopLeft, anchor::kTopRight, {.bottom = -kFade}).Add<Image>(fade);
  window.AddChild("FootFade")
      .Stretch(anchor::kBottomLeft, anchor::kBottomRight, {.top = -kFade})
      .SetScale({1, -1, 1})
      .Add<Image>(fade);
  // The sum has to begin with a std::string, because two bare literals cannot be added with `+`.
  // Where literals stand side by side without a `+`, the compiler joins them first.
  const std::string heading = "<color=#FFD800><b>", end = "</b></color>";
  const std::string text =
      heading + "KESTRUNE" + end + "<br>A game of Ludo with heroes and power-ups<br><br><br>" + heading + "Made by" +
      end + "<br>The Kestrune team<br><br>" + heading + "Design, code and the game server" + end +
      "<br>The Kestrune team<br><br>" + heading + "Artwork" + end +
      "<br>Every picture, icon and banner is our own, drawn as vector art<br><br>" + heading + "Heroes and the board" +
      end +
      "<br>The Viking, the Jungle Rani, the Knight and the Magician,<br>the island and its four homes are modelled "
      "in code<br><br>" +
      heading + "Music and sounds" + end + "<br>Composed and synthesised by our own tools<br><br>" + heading +
      "The tutorial's voice" + end + "<br>Spoken by the flite speech synthesiser<br><br>" + heading + "Type" + end +
      "<br>Cherry Bomb, Dosis and Noto Color Emoji<br><br>" + heading + "Built with" + end +
      "<br>SDL2, SDL2_image and SDL2_mixer<br>OpenGL ES and GLM<br>Pango, Cairo and librsvg<br>"
      "Boost.Asio and Beast<br>OpenSSL, libcurl and libsodium<br>SQLite<br>nlohmann json<br>"
      "spdlog, fmt and CLI11<br>GoogleTest and Google Benchmark<br><br>" +
      heading + "Thank you for playing!" + end;
  // The text begins 80 down, which leaves 16 clear below the 64 of the fade. Aligning it to the
  // start keeps spare length at the end of the roll, where kTextLength accounts for it.
  Label& label = roll.content().AddChild("Lines").Stretch({.top = kLeadIn}).Add<Label>(
      TextStyle{.size = 42, .vertical = Align::kStart, .least_scale = 1});
  label.SetRichText(text);
  // These values are matched to the view's fields by position, so they must keep the order in
  // which CreditsPage::View declares them.
  return {dialog.root->SetActive(false), kit::CloseButton(card), roll};
}

SocialPage::View AddSocialPanel(Node& parent) {
  const kit::DialogParts dialog = kit::Dialog(parent, "SocialPanel", "Follow Us", {1300, 760});
  Node& card = *dialog.card;
  At(0, 220,
     kit::Text(card, "Text", "See what we are making next, and show us your best games.", {1100, 60}, theme::Body(40)));
  // This table hides nothing of the class's own kLinks, which is why the count is written in full
  // as SocialPage::kLinks. More rows than that count do not compile; fewer would leave null names
  // at the end.
  constexpr std::array<std::pair<const char*, const char*>, SocialPage::kLinks> kLinks{
      {{"Photos", "photos"}, {"Videos", "videos"}, {"Community", "social"}}};
  Node& panel = dialog.root->SetActive(false);
  Button& close = kit::CloseButton(card);
  std::array<Ref<Button>, SocialPage::kLinks> links;
  for (int link = 0; link < SocialPage::kLinks; ++link) {
    const auto& [text, icon] = kLinks[link];
    // The centres are -380, 0 and 380, and tiles 270 wide leave 110 between them. The index in
    // `links` is the row in the table, which is how the receiver tells the links apart.
    links[link] = At(-380.f + 380.f * static_cast<float>(link), 10,
                     kit::TileButton(card, text, text, Hue::kBlue, theme::Icon(icon), {270, 330}));
  }
  Node& code = kit::Well(card, "Code", {800, 120}).SetPosition(0, -260);
  // The code shown comes from the constant in SocialPage, so the label follows when that constant
  // changes.
  At(-90, 0, kit::Text(code, "Text", "", {560, 70}, theme::Body(44)))
      .SetRichText(fmt::format("Game code  <color=#FFD800>{}</color>", SocialPage::kTextToCopy));
  // Copy is placed in the code's well, not on the card. It spans 200 to 400, up to the edge of the
  // 800-wide well, and the text box ends at 190, so a wider box would run under the button.
  return {.SocialPanel = panel,
          .close = close,
          .links = links,
          .copy = At(300, 0, kit::TextButton(code, "Copy", "Copy", Hue::kGold, "copy", {200, 90}))};
}

namespace {

InfoPages::Page AddHeroes(Node& parent) {
  // Both tables are read by Colour, so their entries must stay in the order of that enum, or a
  // hero gets another's home and looks.
  constexpr PerColour<const char*> kHomes{{"the longhouse", "the jungle temple", "the castle", "the wizard's tower"}};
  constexpr PerColour<const char*> kLooks{{"Horned helmet, a big beard and an axe that never misses.",
                                           "A crown of leaves, a long braid and a spear as quick as she is.",
                                           "A plumed helm, a stout shield and a sword polished for battle.",
                                           "A pointed hat, a starry robe and a staff that crackles with magic."}};
  const kit::DialogParts dialog = kit::Dialog(parent, "HeroPanel", "Heroes", {1780, 900});
  Node& card = *dialog.card;
  for (const Colour colour : kColours) {
    // Indices 0 to 3 give -645, -215, 215 and 645. Wells 400 wide then leave gaps of 30 and end at
    // 845, inside the card's half width of 890.
    const float x = -645.f + 430.f * static_cast<float>(static_cast<int>(colour));
    Node& hero = kit::Well(card, std::string(kCharacterNames[colour]), {400, 680}).SetPosition(x, -20);
    At(0, 130, kit::Picture(hero, "Picture", FullLengthPortrait(colour), Vec2(360)));
    At(0, -90, kit::Title(hero, "Name", std::string(kCharacterNames[colour]), {360, 64}));
    At(0, -140,
       kit::Text(hero, "Home", fmt::format("{} · {}", kColourNames[colour], kHomes[colour]), {370, 40},
                 theme::Body(30, theme::kLilac)));
    At(0, -240, kit::Text(hero, "Looks", kLooks[colour], {360, 150}, theme::Body(32)));
  }
  At(0, -420,
     kit::Text(card, "Rules", "Every hero plays by the same rules: choose the colour you like best.", {1600, 44},
               theme::Body(32, theme::kLilac)));
  return {dialog.root->SetActive(false), kit::CloseButton(card)};
}

InfoPages::Page AddPowerUps(Node& parent) {
  const PowerUpSpriteRegistry icons = PowerUpIcons();
  // The row number is cast to PowerUpType to fetch the icon, so the rows must follow that enum. A
  // missing row would still compile and leave null pointers for the labels.
  constexpr std::array<std::pair<const char*, const char*>, kPowerUpTypeCount> kWords{{
      {"Double Roll", "Roll the dice twice this turn."},
      {"Custom Dice", "Choose the number that your die shows."},
      {"Freeze Home", "Freeze an opponent's home: they skip their next turn."},
      {"Remote Control", "Pull an opponent's token back five steps."},
      {"Shield", "Protect one of your tokens: nobody can kill it."},
      {"Teleport", "Jump a token to one step ahead of the nearest opponent."},
      {"Super Boost", "Walk three steps more than your roll."},
      {"Freeze Token", "Freeze an opponent's token until they roll a 6."},
      {"Bear Trap", "Set a trap on your square: an opponent who crosses it stops there."},
  }};
  const kit::DialogParts dialog = kit::Dialog(parent, "PowerupsPanel", "Power-Ups", {1780, 920});
  Node& card = *dialog.card;
  for (int type = 0; type < kPowerUpTypeCount; ++type) {
    const auto& [name, words] = kWords[type];
    // Three to a row, filled from the top left: type 5 gives row 1 and column 2, so x is 570 and y
    // is 170 - 215 = -45.
    const int row = type / 3, column = type % 3;
    const float x = -570.f + 570.f * static_cast<float>(column);
    const float y = 170.f - 215.f * static_cast<float>(row);
    Node& cell = kit::Well(card, name, {550, 200}).SetPosition(x, y);
    At(-190, 0, kit::Picture(cell, "Icon", icons.Get(static_cast<PowerUpType>(type)), Vec2(140)));
    // The text boxes are 360 wide around 80, so they start at -100, 20 to the right of the icon's
    // edge at -120.
    At(80, 50, kit::Text(cell, "Name", name, {360, 50}, theme::FlushLeft(theme::Body(38, theme::kGold))));
    At(80, -24, kit::Text(cell, "Text", words, {360, 110}, theme::FlushLeft(theme::Body(30))));
  }
  At(0, -420,
     kit::Text(card, "Rules", "Walk across a power tile for a card, and hold up to three. Tap a card before you roll.",
               {1600, 44}, theme::Body(32, theme::kLilac)));
  return {dialog.root->SetActive(false), kit::CloseButton(card)};
}

// The rules in short, and the way into the tutorial, which shows them in a match.
std::pair<InfoPages::Page, Ref<Button>> AddHowToPlay(Node& parent) {
  // The second item is rich text and goes through SetRichText; the first is the path of a sprite.
  constexpr std::pair<const char*, const char*> kRules[] = {
      {"hud/die_6", "Tap your die to roll. A <color=#FFD800>6</color> brings a token out, and you roll again."},
      {"icons/home", "Walk all four tokens round the island and up your lane to <color=#FFD800>win</color>."},
      {"powerups/missile", "Land on an opponent to <color=#FFD800>kill</color> it: back to base it goes."},
      {"icons/star", "Nobody can be killed on a <color=#FFD800>star</color>, in their own lane, or under a shield."},
      {"powerups/super_boost", "Cross a <color=#FFD800>power tile</color> to win a power-up card."},
      {"hud/heart",
       "Skipping or running out of time costs a <color=#FFD800>heart</color>. The fifth time ends the match."},
  };
  const kit::DialogParts dialog = kit::Dialog(parent, "TutorialPage", "How to Play", {1640, 940});
  for (int i = 0; i < std::ssize(kRules); ++i) {
    const int row = i / 2;  // Two rules to a row.
    // Rule 3 gets row 1 and the right column, so it sits at (390, 36). Three rows end at -184,
    // above the button at -372; a seventh rule would land at -404, on top of that button.
    Node& cell = kit::Well(*dialog.card, "Rule", {760, 204})
                     .SetPosition(i % 2 ? 390 : -390, 256 - 220 * static_cast<float>(row));
    At(-286, 0, kit::Picture(cell, "Icon", Sprite(kRules[i].first), Vec2(130)));
    At(80, 0, kit::Text(cell, "Text", "", {560, 170}, theme::FlushLeft(theme::Body(40)))).SetRichText(kRules[i].second);
  }
  Button& play = At(
      0, -372,
      kit::TextButton(*dialog.card, "PlayTutorial", "Play the tutorial", Hue::kGreen, "play", {560, theme::kButton.y}));
  return {{dialog.root->SetActive(false), kit::CloseButton(*dialog.card)}, play};
}

}  // namespace

InfoPages::View AddInfoPages(Node& parent) {
  // This runs before the braces below, so the how-to-play panel is added to the parent ahead of
  // the heroes and the power-ups, although the view lists it third.
  auto [how_to_play, play_tutorial] = AddHowToPlay(parent);
  return {AddHeroes(parent), AddPowerUps(parent), how_to_play, play_tutorial};
}

}  // namespace kestrune
