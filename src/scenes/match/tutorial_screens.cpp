#include "scenes/match/tutorial_screens.h"

#include <map>

#include "engine/widgets/canvas.h"
#include "ui/kit.h"

namespace kestrune {
namespace {

using kit::At;

// Over the match's interface and its power-up panels, and under its dialogs: a player who pauses can always resume,
// whatever the overlay blocks meanwhile.
constexpr int kTutorialLayer = theme::kDialogLayer - 1;

constexpr Rgba kDarkness = Hex(0x0D0726, 0.74f);

// The guide comes in at the top left, beside the pause button, and the dialog box lies to its right, under the top
// edge: clear of both seats, the buttons at the sides and the middle of the board, where the targets are.
constexpr Vec2 kGuideSize{300, 400};
constexpr Vec2 kDialogSize{900, 230};
constexpr Vec2 kDialogPlace{GuideCharacter::kIn.x + 20 + kDialogSize.x / 2, -24 - kDialogSize.y / 2};
constexpr Insets kTextInsets{.left = 74, .bottom = 30, .right = 40, .top = 30};

constexpr float kPointerSide = 120, kCircleSide = 110;
constexpr Vec2 kFingertip{0.2f, 0.86f};  // Where the finger taps, as a share of its picture.

Sprite Art(const std::string& name) {
  // Stand-ins until the tutorial's own pictures are drawn.
  static const std::map<std::string, std::string, std::less<>> kStandIns{
      {"guide", "menu/avatar_default"}, {"dialog", "kit/panel"},     {"finger", "icons/play"},
      {"finger_pressed", "icons/play"}, {"circle", "menu/ring_none"}, {"ripple", "menu/ring_none"},
      {"skip", "icons/skip"},           {"voice_on", "icons/sound"},  {"voice_off", "icons/sound"}};
  return Sprite(kStandIns.at(name));
}

void AddGuide(Node& overlay, TutorialScreen& screen) {
  Node& guide = overlay.AddChild("Guide").SetPivot(anchor::kTopRight);
  guide.Place(anchor::kTopLeft, GuideCharacter::kOut, kGuideSize).Add<Image>(Art("guide")).SetKeepAspect(true);
  screen.guide.character = guide;

  Image& dialog = kit::Picture(overlay, "Dialog", Art("dialog").Sliced(Insets::All(60)), kDialogSize);
  dialog.node().Place(anchor::kTopLeft, kDialogPlace, kDialogSize);
  dialog.SetEnabled(false);
  screen.guide.dialog_container = dialog;
  Node& text = dialog.node().AddChild("Text").Stretch(kTextInsets);
  text.Add<Label>(theme::FlushLeft(theme::Body(40)));
  screen.guide.dialogtext = text.Add<TyperWriterText>();
}

void AddButtons(Node& overlay, TutorialScreen& screen) {
  // Under the top right seat, beside the buttons at the right edge.
  Node& row = overlay.AddChild("TutorialButtons").Place(anchor::kTopRight, {-230, -300}, Vec2(0));
  screen.skipbtn = At(-40, 0, kit::TextButton(row, "Skip", "Skip", kit::Hue::kPurple, "skip", theme::kSmallButton));
  screen.voiceTogglebtn = At(156, 0, kit::IconButton(row, "Voice", "sound", kit::Hue::kBlue, 88));
  screen.voiceOn = Art("voice_on");
  screen.voiceOff = Art("voice_off");
  screen.voiceTogglebtn->node().Find("Icon")->Get<Image>()->SetSprite(screen.voiceOn);
  screen.skipbtn->node().Find("Icon")->Get<Image>()->SetSprite(Art("skip"));
}

ClickAnimator& AddPointer(Node& overlay) {
  Node& pointer = overlay.AddChild("Pointer").Stretch();
  Image& ripple = kit::Picture(pointer, "Ripple", Art("ripple"), Vec2(kCircleSide));
  Image& finger = kit::Picture(pointer, "Finger", Art("finger_pressed"), Vec2(kPointerSide));
  finger.node().SetPivot(kFingertip);
  // A part of the finger, so that it goes with it.
  Image& circle = kit::Picture(finger.node(), "Circle", Art("circle"), Vec2(kCircleSide));
  return pointer.Add<ClickAnimator>(ClickAnimator::View{
      .fingerImage = finger,
      .fingerclicked = Art("finger_pressed"),
      .fingernotclicked = Art("finger"),
      .highlightCircle = circle,
      .rippleEffect = ripple,
  });
}

}  // namespace

TutorialScreen AddTutorialScreen(Node& root) {
  Node& canvas = AddCanvas(root, "Tutorial", kTutorialLayer);
  TutorialScreen screen;
  Node& overlay = canvas.AddChild("TutorialOverlay").Stretch();
  screen.overlay = overlay;

  Image& dark = overlay.AddChild("BlackBg").Stretch().Add<Image>(Sprite(), kDarkness);
  auto material = std::make_shared<Material>("spotlight", Blend::kAlpha);
  dark.SetMaterial(material);
  screen.spotlight = {.BlackBg = dark, .highlightMaterial = std::move(material)};

  AddGuide(overlay, screen);
  AddButtons(overlay, screen);
  screen.clickGuide = AddPointer(overlay);
  return screen;
}

}  // namespace kestrune
