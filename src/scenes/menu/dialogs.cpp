/*
 * Builds the menu's modal panels, the loading overlay and the toast as nodes under the canvas that
 * the caller passes in. Every one of them is switched off as it is built, then filled with text
 * and buttons, and its parts go back to the caller as references. No click handler is attached
 * here, so the receiver of those references shows the panels, fills the empty labels and wires the
 * buttons. The builders share no state beyond the canvas and the two long texts at the top.
 */
#include "scenes/menu/menu_screens.h"
#include "scenes/settings_rows.h"
#include "ui/kit.h"

namespace kestrune::menu {
namespace {

using kit::At;
using kit::Hue;

// Neighbouring literals join with nothing between them, so a piece that runs on must end in its
// own space. The text makes promises about what is stored and sent, so a change in either calls
// for a change here and in kPrivacyNotice.
constexpr const char* kTerms =
    "Kestrune keeps your settings on this computer. To play, it signs you in to a game server: by default one that "
    "runs inside the game, on this computer, or the one you chose to play on. That server keeps your account, your "
    "coins, your scores and a save of your progress.<br><br>"
    "The adverts and reward videos in the game are Kestrune's own, built into it: no advertising company is "
    "involved, and nothing else leaves this computer unless you share it yourself.";

constexpr const char* kPrivacyNotice =
    "<b>On this computer</b> Kestrune keeps your settings, and a log of what it did, in its own folder.<br><br>"
    "<b>On the game server</b>, the one inside the game unless you chose another, are your account, your coins, your "
    "cards, your scores and a save of your progress. They serve the game alone.<br><br>"
    "<b>Nothing else</b> is sent anywhere, unless you share it yourself, or whoever set up your copy of the game gave "
    "it a report service: that then hears of your sign-ins, matches and rewards.";

// The label is made empty and filled through SetRichText, because callers pass markup such as
// `<br>`. The reference goes back for callers whose text changes later, as with the details of a
// match to resume.
Label& Paragraph(Node& card, float y, Vec2 size, const std::string& text) {
  Label& label = At(0, y, kit::Text(card, "Text", "", size, theme::Body(42)));
  label.SetRichText(text);
  return label;
}

}  // namespace

Dialogs AddDialogs(Node& canvas) {
  const kit::DialogParts settings = kit::Dialog(canvas, "SettingPanel", "Settings", {1140, 700});
  Node& settings_panel = settings.root->SetActive(false);
  const SettingsPanel::View choices = AddSettingRows(*settings.card, 190);
  Button& close = kit::CloseButton(*settings.card);
  At(0, -290, kit::Text(*settings.card, "Note", "Each choice takes effect at once and is kept.", {900, 44},
                        theme::Body(32, theme::kLilac)));

  const kit::DialogParts resume = kit::Dialog(canvas, "RejoinGamePanel", "Welcome Back!", {1000, 540});
  Node& resume_panel = resume.root->SetActive(false);
  // Starts empty, since the words depend on the match being resumed; whoever shows the panel fills
  // it through `.details`.
  Label& details = Paragraph(*resume.card, 60, {860, 170}, "");
  Button& discard = At(-215, -150, kit::TextButton(*resume.card, "Discard", "New Game", Hue::kRed, "close"));
  // Braced initialisers run from left to right, so the Resume button made inside them joins the
  // card after Discard.
  return {.settings = settings_panel,
          .choices = choices,
          .close = close,
          .resume = {.rejoinGamePanel = resume_panel,
                     .details = details,
                     .resume = At(215, -150, kit::TextButton(*resume.card, "Resume", "Resume", Hue::kGreen, "play")),
                     .discard = discard}};
}

Gates AddGates(Node& canvas) {
  const kit::DialogParts update = kit::Dialog(canvas, "UpdatePanel", "Update Available", {960, 500});
  Node& update_panel = update.root->SetActive(false);
  Paragraph(*update.card, 50, {820, 160}, "A new version of Kestrune is out, with fixes and new things to play.");
  Button& update_button = At(0, -140, kit::TextButton(*update.card, "Update", "Update", Hue::kGold, "update"));
  Button& update_close = kit::CloseButton(*update.card);

  const kit::DialogParts login = kit::Dialog(canvas, "LoginPage", "Sign In", {960, 520});
  Node& login_page = login.root->SetActive(false);
  Paragraph(*login.card, 60, {820, 170}, "Sign in to play matches, keep your coins and climb the leaderboards.");
  Button& later = At(-215, -150, kit::TextButton(*login.card, "Later", "Later", Hue::kPurple));
  Button& sign_in = At(215, -150, kit::TextButton(*login.card, "SignIn", "Sign In", Hue::kGreen, "login"));

  // Unlike the update and sign-in cards, this one is given neither a close button nor a Later: its
  // two buttons are Privacy Policy and Accept.
  const kit::DialogParts terms = kit::Dialog(canvas, "Terms", "Before You Play", {1500, 800});
  Node& terms_page = terms.root->SetActive(false);
  Paragraph(*terms.card, 50, {1320, 500}, kTerms);
  // The buttons are 440 and 480 wide, centred at -270 and 270, so they span -490 to -50 and 30 to
  // 510, with 80 between them. Longer captions need that gap checked again.
  Button& privacy =
      At(-270, -290, kit::TextButton(*terms.card, "PrivacyPolicy", "Privacy Policy", Hue::kPurple, "shield", {440, 120}));
  Button& accept =
      At(270, -290, kit::TextButton(*terms.card, "Accept", "Accept & Play", Hue::kGreen, "check", {480, 120}));

  // The game's own, shown when no address of the maker's policy is set.
  const kit::DialogParts notice = kit::Dialog(canvas, "PrivacyNotice", "Privacy", {1400, 820});
  Node& notice_panel = notice.root->SetActive(false);
  // Paragraph is not used here because its style is fixed, while this longer text is smaller and
  // set flush left.
  At(0, 40, kit::Text(*notice.card, "Text", "", {1240, 560}, theme::FlushLeft(theme::Body(40))))
      .SetRichText(kPrivacyNotice);
  return {.terms = {.privacyPolicyPage = terms_page,
                    .accept = accept,
                    .privacy = privacy,
                    .privacyNotice = notice_panel,
                    .closeNotice = At(0, -310, kit::TextButton(*notice.card, "Close", "Close", Hue::kGreen, "check")),
                    .loginPage = login_page,
                    .loginCard = login.card,
                    .signIn = sign_in,
                    .later = later},
          .update = {.updatePanel = update_panel, .update = update_button, .update_close_btn = update_close}};
}

QuitPanel::View AddQuitPanel(Node& canvas) {
  const kit::DialogParts quit = kit::Dialog(canvas, "QuitPanel", "Leave Kestrune?", {940, 480});
  Node& panel = quit.root->SetActive(false);
  // Nothing in this builder saves, so the handler of Quit has to keep the promise made in this
  // text.
  Paragraph(*quit.card, 50, {800, 150}, "Your progress is saved before the game closes.");
  return {.quitPanel = panel,
          .quit = At(-205, -130, kit::TextButton(*quit.card, "Quit", "Quit", Hue::kRed, "quit")),
          .stay = At(205, -130, kit::TextButton(*quit.card, "Stay", "Stay", Hue::kGreen, "play"))};
}

LoadingOverlay AddLoadingOverlay(Node& canvas) {
  Node& overlay = canvas.AddChild("LoadingPanel").Stretch().SetActive(false);
  kit::Veil(overlay);
  Node& die = kit::Picture(overlay, "Die", Sprite("hud/die_tumbling"), Vec2(150)).node().SetPosition(0, 70);
  constexpr Seconds kTurn = 1.2f;
  // The turn ends on the angle it began with, so the loop shows no jump; 360 degrees in 1.2
  // seconds is 300 a second. Capturing the reference `die` by reference binds to the node itself,
  // so the callback stays valid after this function returns, for as long as the node lives.
  die.TweenValue(0.f, -360.f, kTurn, [&die](float angle) { die.SetRotation(Euler(0, 0, angle)); })
      .InRealTime()
      .Looped();
  return {.panel = overlay, .text = At(0, -60, kit::Text(overlay, "Text", "", {1000, 70}, theme::Caption(52)))};
}

Toast AddToast(Node& canvas) {
  // At the foot of the screen, where no panel has its title.
  Node& toast = canvas.AddChild("Toast").Place(anchor::kBottom, {0, 76}, {1100, 128}).SetActive(false);
  toast.Add<Image>(Sprite("kit/panel").Sliced(Insets::All(60)));
  // The coin layer is the whole canvas, not the toast, so coins are not tied to the toast being
  // shown. The template is a factory: a call adds one new 64-unit coin under the parent it is
  // given, and the caller has to dispose of it.
  return {.toast = {.AlertPanleObj = toast,
                    .alertMessage = kit::Text(toast, "Message", "", {1000, 104}, theme::Body(40))},
          .coinLayer = canvas,
          .coinTemplate = [](Node& parent) {
            return Ref<Node>(kit::Picture(parent, "FlyingCoin", theme::Icon("coin"), Vec2(64)).node());
          }};
}

}  // namespace kestrune::menu
