/*
 * Draws a control's look on a child node and keeps it in step with the control. AddTo builds that
 * node and subscribes Show to the control's state changes. Show tweens position, scale and
 * brightness, and calls Paint when the control becomes disabled or stops being so. Paint sets what
 * does not animate, from hue_ and disabled_: sprite, saturation, ink and outline.
 */
#include "ui/face.h"

#include "ui/theme.h"

namespace kestrune::kit {
namespace {

constexpr float kLip = 10;  // The dark edge at the bottom of the artwork.
constexpr float kCaptionMargin = 28;
constexpr Rgba kDisabledInk = Hex(0xD6D6DC), kDisabledOutline = Hex(0x45454F);
// How light the face of a disabled button is, whatever its hue: dark enough for its pale caption to read.
constexpr float kDisabledGrey = 0.37f;

struct Pose {
  float light = 1;
  float swell = 0;  // Added to the width, so that a wide button does not grow into its neighbour.
  float rise = 0;
};

Pose PoseOf(Control::State state, Hue hue) {
  using enum Control::State;
  if (state == kHovered) return {.light = 1.12f, .swell = 8, .rise = 2};
  if (state == kPressed) return {.light = 0.92f, .swell = -8, .rise = -kLip / 2};
  // Dividing by the hue's own grey brings each hue to the same lightness: gold gets 0.37 / 0.78,
  // about 0.47, and purple 0.37 / 0.496, about 0.75.
  if (state == kDisabled) return {.light = kDisabledGrey / LookOf(hue).grey};
  return {};
}

}  // namespace

Face& Face::AddTo(Control& control, Shape shape, Hue hue) {
  Node& node = control.node().AddChild("Face").Stretch();
  Image& plate = node.Add<Image>();
  // The marks end above the lip, so that icon and caption centre on the face and not on the whole
  // artwork.
  Face& face = node.Add<Face>(shape, plate, node.AddChild("Marks").Stretch({.bottom = kLip}));
  face.SetHue(hue);
  face.Listen(control.OnStateChanged, &Face::Show);
  return face;
}

void Face::SetHue(Hue hue) {
  hue_ = hue;
  Paint();
}

Node& Face::AddIcon(Sprite icon, float side) {
  icon_ = marks_->AddChild("Icon").SetSize(Vec2(side)).Add<Image>(std::move(icon));
  return icon_->node();
}

Node& Face::AddCaption(std::string text, float size, float indent) {
  Node& line = marks_->AddChild("Text").Stretch({.left = kCaptionMargin + indent, .right = kCaptionMargin});
  caption_ = line.Add<Label>(theme::Title(size), std::move(text));
  // Gives the new caption the outline of its hue, which the style above lacks.
  Paint();
  return line;
}

void Face::Show(Control::State state) {
  if (const bool disabled = state == Control::State::kDisabled; std::exchange(disabled_, disabled) != disabled) Paint();

  const Pose pose = PoseOf(state, hue_);
  // A button 370 wide grows to 1 + 8 / 370, about 1.02. The lower bound keeps a node with no width
  // yet from dividing by zero.
  const float scale = 1 + pose.swell / std::max(node().Size().x, theme::kIconButton);
  // The brightness tween belongs to this behaviour and the other two to the node, so both are
  // cancelled, or old tweens would pull against the new.
  CancelTweens();
  node().CancelTweens();
  node().MoveTo({0, pose.rise, 0}, theme::kResponse).Eased(EaseOutQuad).InRealTime();
  node().ScaleTo(scale, theme::kResponse).Eased(EaseOutBack).InRealTime();
  const auto light = [this](float value) { plate_->SetColour({value, value, value, 1}); };
  TweenValue(plate_->colour().r, pose.light, theme::kResponse, light).InRealTime();
}

void Face::Paint() {
  const HueLook look = LookOf(hue_);
  const std::string name = look.name;
  plate_->SetSprite(shape_ == Shape::kRound ? Sprite("kit/round_" + name)
                                            : Sprite("kit/button_" + name).Sliced({44, 54, 44, 46}));
  const float saturation = disabled_ ? 0 : 1;
  const Rgba ink = disabled_ ? kDisabledInk : kWhite;
  plate_->SetSaturation(saturation);
  if (icon_) {
    icon_->SetSaturation(saturation);
    icon_->SetColour(ink);
  }
  if (caption_) {
    // The style is rebuilt from its size alone, so any other change made to the caption's style is
    // lost at the next Paint.
    caption_->SetStyle(theme::Title(caption_->style().size, ink, disabled_ ? kDisabledOutline : look.outline));
  }
}

}  // namespace kestrune::kit
