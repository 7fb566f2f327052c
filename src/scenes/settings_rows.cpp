/*
 * Builds the settings sheet one row at a time: AddSetting makes a well with an icon, a name and a
 * strip of choice buttons, and AddSettingRows stacks four of these and gathers their choices into
 * one view. Nothing here reacts to a press; the view that is returned carries the buttons to
 * whoever does.
 */
#include "scenes/settings_rows.h"

#include "ui/kit.h"

namespace kestrune {
namespace {

using kit::At;

// A row of the settings: its name on the left and its choices on the right, each gold while it is in force.
std::vector<SettingsPanel::Choice> AddSetting(Node& card, float y, const std::string& name, const std::string& icon,
                                              const std::vector<std::string>& texts) {
  constexpr float kChoicesWidth = 600, kChoicesLeft = -106;
  Node& row = kit::Well(card, name, {1020, 108}).SetPosition(0, y);
  At(-448, 0, kit::Picture(row, "Icon", theme::Icon(icon), Vec2(68)));
  At(-260, 0, kit::Text(row, "Name", name, {270, 60}, theme::FlushLeft(theme::Body(44))));

  // The strip is shared out evenly, with a gap of 6: two choices are 294 wide with middles at 44
  // and 344, three are 194 wide with middles at -6, 194 and 394.
  const Vec2 size{kChoicesWidth / static_cast<float>(texts.size()) - 6, 86};
  std::vector<SettingsPanel::Choice> choices;
  for (const std::string& text : texts) {
    const float x = kChoicesLeft + (size.x + 6) * (static_cast<float>(choices.size()) + 0.5f);
    Button& button = At(x, 0, kit::TextButton(row, text, text, kit::Hue::kPurple, "", size));
    choices.push_back({button, kit::Plaque(button.node(), "Chosen", text, kit::Hue::kGold, size)});
  }
  return choices;
}

}  // namespace

SettingsPanel::View AddSettingRows(Node& card, float top) {
  constexpr float kStep = 120;
  const auto sound = AddSetting(card, top, "Sound", "sound", {"On", "Off"});
  const auto vibration = AddSetting(card, top - kStep, "Vibration", "vibration", {"On", "Off"});
  const auto shadows = AddSetting(card, top - 2 * kStep, "Shadows", "sun", {"On", "Off"});
  const auto quality = AddSetting(card, top - 3 * kStep, "Quality", "settings", {"Low", "Medium", "High"});
  // Filled in by position, so the order must follow that of the view's fields.
  return {sound[0], sound[1], vibration[0], vibration[1], shadows[0], shadows[1], quality[0], quality[1], quality[2]};
}

}  // namespace kestrune
