/*
 * Shows a player's card: the own one from data the caller already holds, another player's after
 * asking the server for it by id. Both use ShowCard, which places an icon and the texts at once
 * and lets a routine swap the icon for the downloaded picture.
 */
#include "sdk/records/profile_screen.h"

#include "engine/http.h"
#include "sdk/screen.h"

namespace kestrune::sdk {
namespace {

using kit::At;

constexpr Vec2 kSize{1000, 600};
constexpr float kAvatarSide = 280, kAvatarX = -280, kTextX = 170, kTextWidth = 540;

// The parameters are taken by value because a coroutine goes on after its caller has returned;
// references could then dangle.
Routine Download(Ref<Image> avatar, std::string url) {
  const HttpCall call({.url = std::move(url)});
  co_await call.Answered();
  // If the download fails, the icon simply stays.
  if (call.response().ok()) avatar->SetSprite(Sprite(std::make_shared<const std::string>(call.response().body)));
}

// The text is `lift` above the middle of the picture.
void ShowCard(Screen& screen, const Json& card, float lift) {
  Node& frame = kit::Well(screen.card(), "Frame", Vec2(kAvatarSide + 40)).SetPosition(kAvatarX, -20);
  Image& avatar = kit::Picture(frame, "Avatar", theme::Icon("people"), Vec2(kAvatarSide));
  screen.Run(Download(avatar, TheLink().WebAddress(wire::Text(card, "avatar"))));
  At(kTextX, lift + 10, kit::Title(screen.card(), "Name", wire::Text(card, "name"), {kTextWidth, 90}, kWhite));
  At(kTextX, lift - 66,
     kit::Text(screen.card(), "Handle", wire::Text(card, "handle"), {kTextWidth, 56}, theme::Body(42, theme::kLilac)));
}

}  // namespace

void ShowOwnProfile(const Json& card) {
  Screen& screen = Screen::Open("Profile", "My Profile", kSize);
  // The lift of 76 puts the name at 86 and the handle at 10, which leaves room for the button at
  // -122. Without a button, a lift of 0 gives 10 and -66.
  ShowCard(screen, card, 76);
  Button& sign_out = At(kTextX, -122, kit::TextButton(screen.card(), "SignOut", "Sign out", kit::Hue::kRed, "back"));
  screen.Listen(sign_out.OnClick, [] { TheLink().SignOut(); });
  // Closing follows the sign-out itself, not the click, so a sign-out begun elsewhere closes the
  // screen too.
  screen.Listen(TheLink().OnSignedOut, &Screen::Close);
}

void ShowProfileOf(const std::string& player_id) {
  const Ref<Screen> screen = Screen::Open("Profile", "Profile", kSize);
  const Ref<Label> note = kit::Text(screen->card(), "Note", "Loading...", {800, 120}, theme::Body(42, theme::kLilac));
  TheLink().Request("profile.get", {{"player", player_id}}, [screen, note](const Answer& answer) {
    if (!screen) return;
    note->SetText(answer.message);
    if (answer.ok()) ShowCard(*screen, answer.body.at("player"), 0);
  });
}

}  // namespace kestrune::sdk
