/*
 * Drives the menu's side screens, from the banner strip and the credits to the social, sharing and
 * information pages, by taps and direct calls. The test shell keeps the stack of open panels, the
 * toasts and counts of what was asked of it, while the test phone records opened addresses, the
 * clipboard and the log; the checks read their results there. Links are built from the hosts in
 * the game settings, so changing one host is enough to have its link refused.
 */
#include "game/game_settings.h"
#include "game/menu/menu_links.h"
#include "game/server_custom_data.h"
#include "menu_pages_test.h"
#include "scenes/menu/extras_screens.h"

namespace kestrune {
namespace {

class Extras : public MenuPagesTest {
 protected:
  Extras() {
    game_settings->store_host = "https://store.test";
    game_settings->company_host = "https://pelbrook.test";
    game_settings->brand_host = "https://games.test";
    game_settings->photos_host = "https://photos.test";
    game_settings->videos_host = "https://videos.test";
    game_settings->social_host = "https://social.test";
    game_settings->deep_link_host = "https://go.test";
  }

  // Builds the view first, because the carousel works on it, and keeps it in banners for the tests
  // to inspect.
  BannerCarousel& AddBanners() {
    Node& strip = canvas->AddChild("Home");
    banners = AddBannerStrip(strip, *canvas, {690, 230});
    return canvas->AddChild("Carousel").Add<BannerCarousel>(shell, banners);
  }
  const std::vector<std::string>& Opened() const { return phone.ports.host.opened_urls; }
  float Strip() const { return banners.bannersRectScroll->position(); }

  BannerCarousel::View banners;
};

TEST_F(Extras, TheArrowsSlideTheStripByOneBannerAndLightItsDot) {
  BannerCarousel& carousel = AddBanners();
  // The three banners rest at 0, 0.5 and 1. From between two of them an arrow goes to the next one
  // in its direction, so 0.25 slides up to 0.5, and at either end the strip stays put.
  const struct {
    float from;
    int direction;
    float to;
  } cases[] = {{0.5f, 1, 1}, {0.25f, 1, 0.5f}, {0.75f, -1, 0.5f}, {0, -1, 0}, {1, 1, 1}};
  for (const auto& c : cases) {
    banners.bannersRectScroll->SetPosition(c.from);
    carousel.AutoScrollAdBanners(c.direction);
    Wait(BannerCarousel::kSlideTime / 2);
    // Half the time brings the strip half the way: from 0.5 to 1 it is near 0.75.
    EXPECT_NEAR(Strip(), (c.from + c.to) / 2, 0.03f) << c.from << ' ' << c.direction;
    Wait(BannerCarousel::kSlideTime / 2 + 0.05f);
    EXPECT_FLOAT_EQ(Strip(), c.to) << c.from << ' ' << c.direction;
    // Twice the position is the banner's index, so 0.5 lights dot 1.
    const int lit = static_cast<int>(c.to * 2);
    for (int dot = 0; dot < 3; ++dot) EXPECT_EQ(banners.bannersDotIndicators[dot]->active(), dot == lit);
  }
}

TEST_F(Extras, ADragThatEndsBetweenBannersSettlesQuicklyOnTheNearer) {
  AddBanners();
  Wait(0.1f);
  const Rect window = banners.bannersScrollRectTransfrom->WorldRect();
  // Right to left by a little more than half a banner: the second is nearer the middle.
  phone.Drag(window.centre() + Vec2(200, 0), window.centre() - Vec2(170, 0));
  // The drag covers 200 + 170 = 370, past the 345 that is half of 690, so the strip goes on to 0.5
  // instead of back to 0.
  Wait(BannerCarousel::kSnapTime + 0.1f);
  EXPECT_FLOAT_EQ(Strip(), 0.5f);
  EXPECT_TRUE(banners.bannersDotIndicators[1]->active());
}

TEST_F(Extras, ABannerAsksBeforeItOpensItsLink) {
  AddBanners();
  phone.Tap("Next");
  // The slide has to end first, so that the second banner is in the window to be tapped.
  Wait(BannerCarousel::kSlideTime);
  phone.Tap("Banner2");
  EXPECT_TRUE(phone.Sees("This will open our Ravelstep game on the Play Store. Continue?"));
  EXPECT_THAT(shell.stack, testing::ElementsAre(banners.confirmationDialog));
  phone.Tap("Cancel");
  EXPECT_THAT(Opened(), testing::IsEmpty());
  EXPECT_THAT(shell.stack, testing::IsEmpty());

  // Cancelling must leave the banner ready to ask again, and it is Continue that opens the
  // address.
  phone.Tap("Banner2");
  phone.Tap("Continue");
  EXPECT_THAT(Opened(), testing::ElementsAre("https://store.test/store/apps/details?id=com.pelbrook.ravelstep3d"
                                             "&utm_source=kestrune_source&utm_medium=kestrune_medium"
                                             "&utm_campaign=kestrune_campaign"));
  EXPECT_FALSE(banners.confirmationDialog->shown());
  // One click is reported in two forms, as a design event and as an app event.
  EXPECT_TRUE(phone.ports.log.Contains("Design event Banners_Click:Banner2_Click"));
  EXPECT_TRUE(phone.ports.log.Contains("App event Banners_Click (click_type=Banner2_Click)"));
}

TEST_F(Extras, ALinkWithoutAHostOrNotOnTheWebIsNeverOpened) {
  const struct {
    std::string host;
    const char* opened;
  } cases[] = {{"", nullptr},
               {"javascript:alert(1)//", nullptr},
               {"file://", nullptr},
               {"https://pelbrook.test", "https://pelbrook.test/PrivacyPolicy.html"}};
  for (const auto& c : cases) {
    // Both lists grow from call to call, so they are emptied for each case.
    phone.ports.host.opened_urls.clear();
    shell.toasts.clear();
    game_settings->company_host = c.host;
    // Without a page to open, the game shows its own notice, and no toast says so.
    EXPECT_EQ(OpenPrivacyPolicy(shell), c.opened != nullptr) << c.host;
    EXPECT_THAT(shell.toasts, testing::IsEmpty());
    if (c.opened) {
      EXPECT_THAT(Opened(), testing::ElementsAre(c.opened));
    } else {
      EXPECT_THAT(Opened(), testing::IsEmpty()) << c.host;
    }
  }
  // One report for each of the four cases: the click counts even when nothing opens.
  EXPECT_EQ(TimesLogged("App event Click_Terms_URL"), 4);
}

TEST_F(Extras, OnThePartnerChannelTheOneBannerNeitherSlidesNorOpens) {
  // Chosen before AddBanners, so that the strip and its carousel are built with this channel in
  // force.
  ServerCustomData::Instance()->activeChannel = ServerCustomData::Channel::Dornel;
  BannerCarousel& carousel = AddBanners();
  Wait(0.1f);
  EXPECT_TRUE(banners.bannersTransforms[0]->node().shown());
  EXPECT_FALSE(banners.bannersTransforms[1]->node().active());
  EXPECT_FALSE(phone.CanTap("Next"));
  EXPECT_FALSE(banners.dots->shown());
  carousel.OnBannersScrollEndDrag();
  phone.Tap("Banner1");
  EXPECT_THAT(Opened(), testing::IsEmpty());
  EXPECT_FALSE(banners.confirmationDialog->shown());
  EXPECT_THAT(shell.stack, testing::IsEmpty());
}

TEST_F(Extras, TheCreditsRollFromTheTopAtOneSpeedAndStopWhenHeld) {
  const CreditsPage::View view = AddCreditsPanel(*canvas);
  CreditsPage& credits = canvas->AddChild("CreditsPage").Add<CreditsPage>(shell, view);
  credits.OpenCreditsPage();
  // The first line starts whole, below the shade into which the lines fade as they leave the window.
  const Node& window = view.scrollRect->node();
  // Heights grow upwards, so the top of the lines may reach no higher than the lower edge of the
  // fade.
  EXPECT_LE(window.Find("Lines")->WorldRect().max.y, window.Find("TopFade")->WorldRect().min.y);
  Wait(4);
  // Position 1 is the top, and it falls by kScrollSpeed each second.
  EXPECT_NEAR(view.scrollRect->position(), 1 - 4 * CreditsPage::kScrollSpeed, 0.01f);

  phone.Tap("CreditsPanel/Card/Close");
  EXPECT_THAT(shell.stack, testing::IsEmpty());
  credits.OpenCreditsPage();
  EXPECT_NEAR(view.scrollRect->position(), 1, 0.01f);
  // The same distance as on the first visit: a roll left running from then would add to this one's
  // speed.
  Wait(4);
  EXPECT_NEAR(view.scrollRect->position(), 1 - 4 * CreditsPage::kScrollSpeed, 0.01f);

  const Vec2 middle = view.scrollRect->node().WorldRect().centre();
  phone.Drag(middle, middle + Vec2(0, 40));
  EXPECT_FALSE(credits.scrolling());
  // The roll must not pick itself up again after a drag; opening the page anew restarts it.
  Wait(20);
  EXPECT_FALSE(credits.scrolling());
  credits.OpenCreditsPage();
  // The whole way from 1 to 0 takes 1 / kScrollSpeed seconds, and the extra second gives it time
  // to stop by itself.
  Wait(1 / CreditsPage::kScrollSpeed + 1);
  EXPECT_FLOAT_EQ(view.scrollRect->position(), 0);
  EXPECT_FALSE(credits.scrolling());
}

TEST_F(Extras, TheSocialPageOpensTheMakersPagesAndCopiesTheCode) {
  const SocialPage::View view = AddSocialPanel(*canvas);
  SocialPage& social = canvas->AddChild("SocialPage").Add<SocialPage>(shell, view);
  social.OpenSocialPage();
  EXPECT_TRUE(phone.ports.log.Contains("App event Menu_Click (menu_button=Social_Click)"));
  for (const char* link : {"Photos", "Videos", "Community"}) phone.Tap(link);
  // Number 4 matches none of the three pages and must open nothing, so the list below still holds
  // three addresses.
  social.OpenSocialPageLinks(4);
  EXPECT_THAT(Opened(), testing::ElementsAre("https://photos.test/", "https://videos.test/", "https://social.test/"));
  phone.Tap("Copy");
  EXPECT_EQ(phone.ports.host.clipboard, "528221");
  phone.Tap("SocialPanel/Card/Close");
  EXPECT_FALSE(view.SocialPanel->shown());
  EXPECT_THAT(shell.stack, testing::IsEmpty());
}

TEST_F(Extras, SharingNeedsTheHostOfTheLinks) {
  ShareGame(shell);
  EXPECT_TRUE(phone.ports.log.Contains("App event Menu_Click (click_type=ShareGame)"));
  game_settings->deep_link_host.clear();
  ShareGame(shell);
  EXPECT_THAT(shell.toasts, testing::ElementsAre(std::string(links::kNotSet)));
  // Each click leaves two lines in the log, with or without a host, which makes four.
  EXPECT_EQ(TimesLogged("ShareGame"), 4);  // Both clicks are reported.
}

TEST_F(Extras, TheInformationPagesOpenOverTheHomeScreenAndCloseTheSetUp) {
  const InfoPages::View view = AddInfoPages(*canvas);
  InfoPages& info = canvas->AddChild("InfoPages").Add<InfoPages>(shell, view);
  const struct {
    void (InfoPages::*open)();
    // Refers into view, which therefore has to outlive the table.
    const InfoPages::Page& page;
    // A running total over the cases: the heroes leave the set-up alone, while the power-ups and
    // the tutorial page each close it once, giving 0, 1 and 2.
    int set_up_closed;
    const char* report;
  } cases[] = {{&InfoPages::HerosOpenButton, view.HeroPanel, 0, "Menu_Click:Heroes_Cick"},
               {&InfoPages::PowerupsOpenButton, view.PowerupsPanel, 1, "Menu_Click:Powerups_Click"},
               {&InfoPages::OpenTutorialPage, view.tutorialPage, 2, "Menu_Click:Tutorials_Click"}};
  for (const auto& c : cases) {
    (info.*c.open)();
    EXPECT_TRUE(c.page.panel->shown());
    EXPECT_THAT(shell.stack, testing::ElementsAre(c.page.panel));
    EXPECT_EQ(shell.set_up_closed, c.set_up_closed);
    phone.Tap(c.page.panel->name() + "/Card/Close");
    EXPECT_FALSE(c.page.panel->shown());
    EXPECT_THAT(shell.stack, testing::IsEmpty());
    EXPECT_EQ(TimesLogged(c.report), 1) << c.report;
  }
}

TEST_F(Extras, TheTutorialPageStartsTheTutorial) {
  InfoPages& info = canvas->AddChild("InfoPages").Add<InfoPages>(shell, AddInfoPages(*canvas));
  info.OpenTutorialPage();
  phone.Tap("TutorialPage/Card/PlayTutorial");
  // Opening the page starts nothing by itself; the one start counted by the shell comes from the
  // tap.
  EXPECT_EQ(shell.tutorials, 1);
}

}  // namespace
}  // namespace kestrune
