// The smaller pages of the home screen: the banner strip with the question it asks before a banner opens its link,
// the credits, the social page, and the pages of the heroes, the power-ups and how to play. Each builder adds its
// nodes under `parent` and hands back what its page drives; the panels start hidden.
#pragma once

#include "game/menu/banner_carousel.h"
#include "game/menu/credits_page.h"
#include "game/menu/info_pages.h"
#include "game/menu/social_page.h"

namespace kestrune {

// The strip is `size` wide and high, centred in `strip_parent`; the question goes over all of `dialogs`.
BannerCarousel::View AddBannerStrip(Node& strip_parent, Node& dialogs, Vec2 size);
CreditsPage::View AddCreditsPanel(Node& parent);
SocialPage::View AddSocialPanel(Node& parent);
InfoPages::View AddInfoPages(Node& parent);

}  // namespace kestrune
