/*
 * Builds four hidden dialogs for a match and hands back references to the parts that change later;
 * it connects no action to their buttons. Each helper makes one dialog under the canvas with
 * kit::Dialog and fills its card. AddPauseScreens calls the helpers in turn and sorts what they
 * return into the Views of Lives, PauseMenu and SettingsPanel, with the version label and the
 * Leave button beside them. The nodes stay in the canvas's tree, and the Views only refer to them.
 */
#include "scenes/match/pause_screens.h"

#include "scenes/settings_rows.h"
#include "ui/kit.h"

namespace kestrune {
namespace {

using kit::At;
using kit::Hue;

// The panel is the whole dialog, the node to show and hide; the sheet is the card inside it. The
// version label is made empty and shows nothing until its text is set.
struct PauseSheet {
  Ref<Node> panel, sheet;
  SettingsPanel::View settings;
  Ref<Button> quit, help, resume;
  Ref<Label> version;
};

PauseSheet AddPauseSheet(Node& canvas) {
  const kit::DialogParts dialog = kit::Dialog(canvas, "PausePanel", "Paused", {1140, 800});
  Node& card = *dialog.card;
  // The three buttons differ in width, so their places are worked out by hand: Quit spans -511 to
  // -221, Help -201 to 89 and Resume 110 to 510. A change to one width means moving its
  // neighbours.
  return {.panel = dialog.root->SetActive(false),
          .sheet = card,
          .settings = AddSettingRows(card, 244),
          .quit = At(-366, -268, kit::TextButton(card, "Quit", "Quit", Hue::kRed, "home", {290, 112})),
          .help = At(-56, -268, kit::TextButton(card, "Help", "Help", Hue::kBlue, "info", {290, 112})),
          .resume = At(310, -268, kit::TextButton(card, "Resume", "Resume", Hue::kGreen, "play", {400, 112})),
          .version = At(0, -358, kit::Text(card, "Version", "", {400, 36}, theme::Body(28, theme::kLilac)))};
}

struct HelpPage {
  Ref<Node> page;
  Ref<Button> close;
};

HelpPage AddHelpPage(Node& canvas) {
  constexpr std::pair<const char*, const char*> kRules[] = {
      {"hud/die_6", "Tap your die. A <color=#FFD800>6</color> brings a token out of its base, and you roll again."},
      {"icons/home",
       "Walk all four tokens round and up your lane to <color=#FFD800>win</color>. The last step must be exact."},
      {"powerups/missile",
       "Stop on an opponent to <color=#FFD800>kill</color> it: back to base it goes, and you roll again."},
      {"icons/star", "Nobody can be killed on a <color=#FFD800>star</color>, in their own lane, or under a shield."},
      {"powerups/super_boost",
       "Walk across a <color=#FFD800>power tile</color> for a card. Tap the card before you roll to use it."},
      {"hud/heart",
       "Skipping or running out of time costs a <color=#FFD800>heart</color>. The fifth time ends the match."},
  };
  const kit::DialogParts dialog = kit::Dialog(canvas, "HelpPage", "How to Play", {1640, 820});
  for (int i = 0; i < std::ssize(kRules); ++i) {
    const int row = i / 2;  // Two rules to a row.
    // Even rules go left and odd ones right, each row 220 below the last: rule 0 lies at (-390,
    // 196) and rule 5 at (390, -244). A fourth row would be centred at -464, below the card's edge
    // at -410.
    Node& cell = kit::Well(*dialog.card, "Rule", {760, 204})
                     .SetPosition(i % 2 ? 390 : -390, 196 - 220 * static_cast<float>(row));
    At(-286, 0, kit::Picture(cell, "Icon", Sprite(kRules[i].first), Vec2(130)));
    // The label is made empty and filled through SetRichText because the rules carry colour tags.
    At(80, 0, kit::Text(cell, "Text", "", {560, 170}, theme::FlushLeft(theme::Body(40)))).SetRichText(kRules[i].second);
  }
  return {.page = dialog.root->SetActive(false), .close = kit::CloseButton(*dialog.card)};
}

struct QuitCard {
  Ref<Node> panel, card;
  Ref<Button> leave, stay;
};

QuitCard AddQuitCard(Node& canvas) {
  const kit::DialogParts dialog = kit::Dialog(canvas, "QuitPanel", "Leave the Match?", {940, 480});
  Node& card = *dialog.card;
  At(0, 50,
     kit::Text(card, "Text", "A match on this device can be resumed from the menu. An online match is lost.",
               {800, 150}, theme::Body(44)));
  return {.panel = dialog.root->SetActive(false),
          .card = card,
          .leave = At(-205, -130, kit::TextButton(card, "Leave", "Leave", Hue::kRed, "home")),
          .stay = At(205, -130, kit::TextButton(card, "Stay", "Stay", Hue::kGreen, "play"))};
}

// The three hearts are fixed pictures that nothing in the View refers to. The View gets the same
// sprite again, and an empty message to be filled when the panel is shown.
Lives::View AddKickPanel(Node& canvas) {
  const kit::DialogParts dialog = kit::Dialog(canvas, "KickPanel", "Out of the Match", {940, 620});
  Node& card = *dialog.card;
  const Sprite lost("hud/heart_lost");
  for (const float x : {-120.f, 0.f, 120.f}) At(x, 150, kit::Picture(card, "Life", lost, Vec2(116)));
  Label& text = At(0, -10, kit::Text(card, "Text", "", {800, 150}, theme::Body(44)));
  return {.lostlivesprite = lost,
          .kickPanel = dialog.root->SetActive(false),
          .kickmsg = text,
          .leave = At(0, -196, kit::TextButton(card, "Menu", "Menu", Hue::kGold, "home"))};
}

}  // namespace

PauseScreens AddPauseScreens(Node& canvas, Button& pause) {
  // Later siblings are painted over earlier ones, so the help page and the quit card lie above the
  // pause sheet if they are open together.
  const Lives::View lives = AddKickPanel(canvas);
  const PauseSheet sheet = AddPauseSheet(canvas);
  const HelpPage help = AddHelpPage(canvas);
  const QuitCard quit = AddQuitCard(canvas);
  return {.lives = lives,
          .pause = {.pause = pause,
                    .pausePanel = sheet.panel,
                    .sheet = sheet.sheet,
                    .resume = sheet.resume,
                    .help = sheet.help,
                    .quit = sheet.quit,
                    .tutorialPage = help.page,
                    .closeHelp = help.close,
                    .quitPanel = quit.panel,
                    .quitCard = quit.card,
                    .stay = quit.stay},
          .settings = sheet.settings,
          .versionText = sheet.version,
          .leave = quit.leave};
}

}  // namespace kestrune
