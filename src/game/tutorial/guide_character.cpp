#include "game/tutorial/guide_character.h"

namespace kestrune {

GuideCharacter::GuideCharacter(Owner& owner, View view) : Owner(PartOf{owner}), view_(std::move(view)) {}

}  // namespace kestrune
