#include "game/tutorial/spotlight.h"

namespace kestrune {

Spotlight::Spotlight(Owner& owner, View view) : Owner(PartOf{owner}), view_(std::move(view)) {}

}  // namespace kestrune
