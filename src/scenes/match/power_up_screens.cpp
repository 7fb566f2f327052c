/*
 * Builds the power-up cards, dialogs and buttons of a match and supplies their icons. Two of the
 * functions attach a finished component to the canvas themselves, while AddFreezePanel and
 * AddOlderPowerButtons return references for the caller to pass on. The grant and reveal cards are
 * not built here at once: their maker functions are handed to the components, which call them with
 * a parent. Pictures and labels whose content depends on the power are made empty and filled
 * later.
 */
#include "scenes/match/power_up_screens.h"

#include "game/powerups/opponent_power_up_reveal.h"
#include "game/powerups/power_up_card.h"
#include "game/powerups/power_up_info_popup.h"
#include "game/records/game_manager.h"
#include "scenes/figures/figure.h"
#include "ui/kit.h"

namespace kestrune {
namespace {

using kit::At;

constexpr Vec2 kCardSize = PowerUpCardAnimator::kFullSize;
// In the order of Colour, as are the other tables by colour; yellow is painted with the gold hue.
constexpr PerColour<kit::Hue> kTeamHues{{kit::Hue::kRed, kit::Hue::kGreen, kit::Hue::kGold, kit::Hue::kBlue}};

Sprite Art(const std::string& name) { return Sprite("powerups/" + name); }

// The children are added from back to front: glow, back, face. The icon, frame and name are
// children of the face, so they move, scale and hide with it and leave the back and the glow
// alone.
Ref<PowerUpCardAnimator> MakeGrantCard(Node& parent) {
  Node& card = parent.AddChild("GrantCard").SetSize(kCardSize);
  // Larger than the card, 5/3 of its width and 1.5 times its height, so that the glow shows round
  // the edges.
  Image& glow = kit::Picture(card, "Glow", Art("card_glow"), kCardSize * Vec2(5 / 3.f, 1.5f));
  Node& back = kit::Picture(card, "Back", Art("card_back"), kCardSize).node();
  Image& background = kit::Picture(card, "Face", Art("card_face"), kCardSize);
  Node& face = background.node();
  Image& icon = At(0, 44, kit::Picture(face, "Icon", {}, Vec2(190)));
  kit::Picture(face, "Frame", Art("card_frame"), kCardSize);
  Label& name = At(0, -112, kit::Text(face, "Name", "", {220, 60}, theme::Title(38)));
  return card.Add<PowerUpCardAnimator>(PowerUpCardAnimator::View{.cardFace = face,
                                                                 .cardBack = back,
                                                                 .faceBackground = background,
                                                                 .faceIcon = icon,
                                                                 .glowRing = glow,
                                                                 .faceName = name});
}

OpponentPowerUpReveal::Card MakeRevealCard(Node& parent) {
  Node& card = parent.AddChild("RevealCard");
  // Braces evaluate their parts from left to right, so the background is added before the icon.
  // The frame follows as a separate step to lie over both; it is not in the Card because nothing
  // needs to change it.
  const OpponentPowerUpReveal::Card made{card.Add<CanvasGroup>(),
                                         kit::Picture(card, "Background", Art("card_face"), kCardSize),
                                         kit::Picture(card, "Icon", {}, Vec2(220))};
  kit::Picture(card, "Frame", Art("card_frame"), kCardSize);
  return made;
}

}  // namespace

// The order of the names is the order of PowerUpType. The number of entries so far gives the type
// of the next one: "double_roll" gets 0, "shield" 4 and "bear_trap" 8. A name put in the middle
// would shift the icons after it.
PowerUpSpriteRegistry PowerUpIcons() {
  PowerUpSpriteRegistry icons;
  for (const char* name : {"double_roll", "custom_dice", "freeze_home", "remote_control", "shield", "teleport",
                           "super_boost", "freeze_token", "bear_trap"}) {
    icons.entries.push_back({static_cast<PowerUpType>(icons.entries.size()), Art(name)});
  }
  return icons;
}

Sprite OlderPowerIcon(int power) {
  // The older powers have their own numbering: the shield is 0 here but 4 in PowerUpIcons. A
  // number outside 0 to 4 makes at() throw std::out_of_range.
  return Art(std::array{"shield", "spawn", "double_roll", "freeze_home", "missile"}.at(power));
}

void AddPowerUpCards(Node& canvas, Node& smoke_puff) {
  canvas.AddChild("GrantCards").Add<PowerUpCardSpawner>(MakeGrantCard);
  PerColour<Sprite> portraits;
  for (const Colour colour : kColours) portraits[colour] = FullLengthPortrait(colour);
  canvas.AddChild("Reveals").Add<OpponentPowerUpReveal>(OpponentPowerUpReveal::View{
      .revealCardPrefab = MakeRevealCard, .smokePuffParticle = smoke_puff, .teamIcons = portraits});
}

// The component sits on the stretched outer node and gets the dialog's root as its panel, so
// hiding the dialog does not switch off the component that has to open it again.
void AddPowerUpInfoPopup(Node& canvas) {
  Node& popup = canvas.AddChild("PowerUpInfo").Stretch();
  const kit::DialogParts dialog = kit::Dialog(popup, "Dialog", "", {900, 720});
  Node& card = *dialog.card;
  // Added before the icon and at the same place, so that the rays show from behind it.
  At(0, 140, kit::Picture(card, "Rays", Sprite("effects/rays"), Vec2(380))).SetAlpha(0.45f);
  popup.Add<PowerUpInfoPopup>(PowerUpInfoPopup::View{
      .panel = dialog.root,
      .cardRoot = card,
      .iconImage = At(0, 140, kit::Picture(card, "Icon", {}, Vec2(230))),
      .titleLabel = dialog.title,
      .descriptionLabel = At(0, -58, kit::Text(card, "Description", "", {780, 120}, theme::Body(44))),
      .notEligibleLabel = At(0, -152, kit::Text(card, "Reason", "", {780, 50}, theme::Body(36, theme::kWarning))),
      .useButton = At(205, -256, kit::TextButton(card, "Use", "Use", kit::Hue::kGreen, "check")),
      .cancelButton = At(-205, -256, kit::TextButton(card, "Cancel", "Keep", kit::Hue::kPurple, "back")),
  });
}

FreezePanel::View AddFreezePanel(Node& canvas) {
  const kit::DialogParts dialog = kit::Dialog(canvas, "FreezePanel", "Freeze a Home", {1240, 660});
  Node& card = *dialog.card;
  At(0, 200, kit::Text(card, "Hint", "Pick an opponent. They lose their next turn.", {1000, 60}, theme::Body(42)));
  Node& panel = dialog.root->SetActive(false);
  Slider& time_left = At(0, -246, kit::Bar(card, "TimeLeft", 1000));
  Button& close = kit::CloseButton(card);
  PerColour<Ref<Button>> homes;
  constexpr Vec2 kTile{256, 330};
  constexpr float kPitch = 280;
  // Wide enough for the four tiles exactly: 280 * 3 + 256 = 1096. The tiles are centred at -420,
  // -140, 140 and 420, so the outer edges fall at -548 and 548.
  Node& row = card.AddChild("Homes").SetSize({kPitch * (kColourCount - 1) + kTile.x, kTile.y}).SetPosition(0, -20);
  for (const Colour colour : kColours) {
    const float x = kPitch * (static_cast<float>(ColourIndex(colour)) - 1.5f);
    Button& tile = kit::TileButton(row, std::string(kColourNames[colour]), std::string(kCharacterNames[colour]),
                                   kTeamHues[colour], FullLengthPortrait(colour), kTile);
    At(x, 0, tile).node().Add<CanvasGroup>();
    homes[colour] = tile;
  }
  return {.panel = panel, .homes = homes, .freeze_slider = time_left, .close = close};
}

OlderPowers::Buttons AddOlderPowerButtons(Node& hud) {
  OlderPowers::Buttons buttons;
  // Read once, while the interface is built, so the tutorial flag must be set before this call.
  // Without it the table goes back with no button filled in.
  if (!GameManager::Instance()->isTutorialActive) return buttons;
  Node& row = hud.AddChild("OlderPowers").Place(anchor::kBottomRight, {-300, 76}, Vec2(0));
  for (int power = 0; power < OlderPowers::kPowerCount; ++power) {
    Button& button =
        At(112 * static_cast<float>(power - 2), 0, kit::IconButton(row, fmt::format("RedPower{}", power + 1), "star"));
    button.node().Find("Icon")->SetScale(1.2f).Get<Image>()->SetSprite(OlderPowerIcon(power));
    // Behind the icon; shown while the power is ready.
    kit::Picture(button.node(), "Glow", Art("card_glow"), Vec2(theme::kIconButton * 1.6f)).node().SetSiblingIndex(0);
    button.node().Find("Glow")->SetActive(false);
    buttons[Colour::kRed][power] = button;
  }
  return buttons;
}

}  // namespace kestrune
