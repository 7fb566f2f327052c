#include "scenes/match/tutorial_screens.h"

#include "engine/widgets/canvas.h"
#include "ui/kit.h"

namespace kestrune {
namespace {

using kit::At;

// Over the match's interface and its power-up panels, and under its dialogs: a player who pauses can always resume,
// whatever the overlay blocks meanwhile.
constexpr int kTutorialLayer = theme::kDialogLayer - 1;

constexpr Rgba kDarkness = Hex(0x0D0726, 0.8f);

// The guide stands in the top left corner, which no seat of the tutorial uses, above the clock, and the dialog box
// lies under the top edge to its right, short of the top right seat as it grows on its turn: clear of the board's
// squares, the seats and the buttons at the sides, where the targets are. Only the top of the far home lies under it.
constexpr float kEdge = 12;
constexpr Vec2 kGuideSize{300, 400};
constexpr Vec2 kDialogSize{1010, 180};
constexpr Vec2 kDialogPlace{kEdge + kGuideSize.x + 8 + kDialogSize.x / 2, -kEdge - kDialogSize.y / 2};
constexpr Insets kDialogBorder{.left = 120, .bottom = 120, .right = 60, .top = 60};
constexpr Insets kTextInsets{.left = 96, .bottom = 40, .right = 150, .top = 36};
// Under the right end of the box and outside it, so that the pointer that taps there to read on covers none of it.
constexpr float kReadOnSide = 90;
constexpr Vec2 kReadOnPlace{-kReadOnSide, -20};

constexpr float kPointerSide = 120, kCircleSide = 110;
constexpr float kRingSide = 56;          // It rings the fingertip, and no more of what it taps than a token's foot.
constexpr Vec2 kFingertip{0.2f, 0.86f};  // Where the finger taps, as a share of its picture.

Sprite Art(const std::string& name) { return Sprite("tutorial/" + name); }

GuideCharacter::View AddGuide(Node& overlay) {
  // The slide moves this node between its two places; the picture hangs off it so that it stands in the corner when
  // the guide is in, and wholly off the screen when it is out.
  Node& guide = overlay.AddChild("Guide").Place(anchor::kTopLeft, GuideCharacter::kOut, Vec2(0));
  const Vec2 standing{kEdge + kGuideSize.x / 2 - GuideCharacter::kIn.x, -kEdge - kGuideSize.y / 2};
  kit::Picture(guide, "Figure", Art("guide"), kGuideSize).SetKeepAspect(true);
  guide.Find("Figure")->SetPosition(standing.x, standing.y);

  Image& dialog = kit::Picture(overlay, "Dialog", Art("dialog").Sliced(kDialogBorder), kDialogSize);
  dialog.node().Place(anchor::kTopLeft, kDialogPlace, kDialogSize);
  dialog.SetEnabled(false);
  Node& text = dialog.node().AddChild("Text").Stretch(kTextInsets);
  text.Add<Label>(theme::FlushLeft(theme::Body(36)));
  TyperWriterText& typer = text.Add<TyperWriterText>();
  return {.character = guide,
          .dialog_container = dialog,
          .dialogtext = typer,
          .readOn = dialog.node().AddChild("ReadOn").Place(anchor::kBottomRight, kReadOnPlace, Vec2(kReadOnSide))};
}

struct TutorialButtons {
  Ref<Button> skip, voice;
};

TutorialButtons AddButtons(Node& overlay, const Sprite& voice_on) {
  // In a row at the right edge, under the power-up information's button and over the tutorial's powers, and short of
  // the panels in the middle of the screen. The left edge has no room for it: between the pause button and the bottom
  // left seat stands the player's count of tokens home, which the lessons keep open. No seat of the tutorial plays
  // from the bottom right corner.
  constexpr Vec2 kSkipSize{190, 80};
  constexpr float kVoiceSide = 80, kGap = 12;
  Node& row = overlay.AddChild("TutorialButtons").Place(anchor::kRight, {-20, -190}, Vec2(0));
  Button& skip = At(-kSkipSize.x / 2, 0, kit::TextButton(row, "Skip", "Skip", kit::Hue::kPurple, "skip", kSkipSize));
  Button& voice = At(-kSkipSize.x - kGap - kVoiceSide / 2, 0,
                     kit::IconButton(row, "Voice", "sound", kit::Hue::kBlue, kVoiceSide));
  voice.node().Find("Icon")->Get<Image>()->SetSprite(voice_on);
  skip.node().Find("Icon")->Get<Image>()->SetSprite(Art("skip"));
  return {.skip = skip, .voice = voice};
}

ClickAnimator& AddPointer(Node& overlay, const GuideCharacter::View& guide) {
  Node& pointer = overlay.AddChild("Pointer").Stretch();
  Image& ripple = kit::Picture(pointer, "Ripple", Art("ripple"), Vec2(kCircleSide));
  Image& finger = kit::Picture(pointer, "Finger", Art("finger_pressed"), Vec2(kPointerSide));
  finger.node().SetPivot(kFingertip);
  // A part of the finger, so that it goes with it.
  Image& circle = kit::Picture(finger.node(), "Circle", Art("circle"), Vec2(kRingSide));
  return pointer.Add<ClickAnimator>(ClickAnimator::View{
      .fingerImage = finger,
      .fingerclicked = Art("finger_pressed"),
      .fingernotclicked = Art("finger"),
      .highlightCircle = circle,
      .rippleEffect = ripple,
      .keepClear = {guide.character->Find("Figure"), guide.dialog_container->node()},
  });
}

}  // namespace

TutorialScreen AddTutorialScreen(Node& root) {
  Node& canvas = AddCanvas(root, "Tutorial", kTutorialLayer);
  Node& overlay = canvas.AddChild("TutorialOverlay").Stretch();

  Image& dark = overlay.AddChild("BlackBg").Stretch().Add<Image>(Sprite(), kDarkness);
  auto material = std::make_shared<Material>("spotlight", Blend::kAlpha);
  dark.SetMaterial(material);
  dark.SetVeil(true);  // While it blocks, the board's tokens can still be picked through it.

  const GuideCharacter::View guide = AddGuide(overlay);
  const Sprite voice_on = Art("voice_on");
  const TutorialButtons buttons = AddButtons(overlay, voice_on);
  return {.overlay = overlay,
          .spotlight = {.BlackBg = dark, .highlightMaterial = std::move(material)},
          .guide = guide,
          .clickGuide = AddPointer(overlay, guide),
          .skipbtn = buttons.skip,
          .voiceTogglebtn = buttons.voice,
          .voiceOn = voice_on,
          .voiceOff = Art("voice_off")};
}

}  // namespace kestrune
