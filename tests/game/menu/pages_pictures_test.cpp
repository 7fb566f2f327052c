// Every page of the menu at the smallest and the widest screen: nothing of it may lie off the screen. With
// KESTRUNE_PAGE_PICTURES set to a folder, each is also saved there as a picture, for looking at.
#include <cstdlib>
#include <filesystem>

#include "game/online/sign_in.h"
#include "game/records/game_manager.h"
#include "game/server_custom_data.h"
#include "menu_pages_test.h"
#include "scenes/menu/menu_pages.h"

namespace kestrune {
namespace {

// One test runs per screen size. It builds all the pages on a single canvas, brings each into the
// state worth seeing, and hands it to `Look`, which shows it, measures it and hides it again.
class PagePictures : public MenuPagesTest, public testing::WithParamInterface<glm::ivec2> {
 protected:
  // GoogleTest sets the parameter before it constructs the fixture, so `GetParam` may be used as
  // early as this.
  PagePictures() : MenuPagesTest({.pixels = GetParam()}) {}

  // Shows `panel`, checks that its `parts` lie within the screen, and saves what is seen.
  void Look(const std::string& name, Node& panel, const std::vector<std::string>& parts = {"Card", "Ribbon", "Close"}) {
    panel.SetActive(true);
    Wait(0.6f);
    const Rect screen{{0, 0}, Screen::Size()};
    for (const std::string& part : parts) {
      const Ref<Node> found = panel.Find(part);
      // A missing part ends this call of `Look` but not the test, so the pages after it are still
      // checked.
      ASSERT_TRUE(found) << name << ' ' << part;
      const Rect seen = found->WorldRect();
      // Both are upright rectangles, so the two opposite corners being inside puts the whole part
      // inside.
      EXPECT_TRUE(screen.Contains(seen.min) && screen.Contains(seen.max)) << name << ' ' << part;
    }
    // `getenv` gives null when the variable is not set, and then the page is only measured.
    // Otherwise the size goes into the file name, as in "credits-1280x720.png", so that the two
    // runs do not overwrite each other.
    if (const char* folder = std::getenv("KESTRUNE_PAGE_PICTURES")) {
      std::filesystem::create_directories(folder);
      phone.Shot(std::filesystem::path(folder) / fmt::format("{}-{}x{}.png", name, GetParam().x, GetParam().y));
    }
    // Hidden again so as not to cover the next page. A caller that wants the page to go on running
    // afterwards has to show it once more.
    panel.SetActive(false);
  }
};

GameServicesScore Entry(int rank, std::string name, std::int64_t value) {
  return {.value = value, .rank = rank, .userID = "id" + std::to_string(rank), .userName = std::move(name)};
}

TEST_P(PagePictures, LieWithinTheScreen) {
  PlayerData& data = GameManager::Instance()->playerdata;
  data.PlayerLevel = 7;
  data.PlayerExperience = 61;
  data.TotalMatchesOnline = 23;
  data.TotalMatchesAI = 41;
  data.TotalFriendMatches = 6;
  data.TotalWins = 38;
  data.Description = "Sixes, please! 🎲";
  MultiplayerManager::Instance()->sign_in().NameChanged("Rani of the Isles");

  Node& home = canvas->AddChild("Home").Stretch();
  Node& strip = home.AddChild("Strip").Place(anchor::kTopRight, {-420, -170}, {0, 0});
  const MenuPages pages = AddMenuPages(shell, canvas->AddChild("Pages"), home, strip, {690, 230}, *canvas);
  Wait(0.1f);
  Look("home-card", home, {"ProfileCard", "Banners"});

  // On the partner channel the strip holds the partner's banner alone.
  ServerCustomData::Instance()->activeChannel = ServerCustomData::Channel::Dornel;
  Node& partner = canvas->AddChild("Partner").Stretch();
  Node& partner_strip = partner.AddChild("Strip").Place(anchor::kTopRight, {-420, -170}, {0, 0});
  canvas->AddChild("PartnerCarousel").Add<BannerCarousel>(shell, AddBannerStrip(partner_strip, *canvas, {690, 230}));
  Look("partner-banner", partner, {"Banners"});
  ServerCustomData::Instance()->activeChannel = ServerCustomData::Channel::PlayStore;

  pages.profile->LoadLevelData();
  Look("profile", *canvas->Find("ProfilePanel"));

  // Two seconds outlast the 0.6 that `Look` waits, so the picture is taken while the scores are
  // still on their way.
  phone.uplink.latency = 2;  // A slow server, to see the cover.
  pages.leaderboard->OpenLeaderboardPanel();
  Look("leaderboard-loading", *canvas->Find("LeaderboardPanel"));
  // `Look` has just hidden the panel. It is shown again and given ten seconds, ample for the slow
  // answer, before the latency is lowered.
  canvas->Find("LeaderboardPanel")->SetActive(true);
  Wait(10);
  phone.uplink.latency = 0.02;
  Look("leaderboard-empty", *canvas->Find("LeaderboardPanel"));
  canvas->Find("LeaderboardPanel")->SetActive(true);
  std::vector<GameServicesScore> page{Entry(1, "Magnus", 412), Entry(2, "Priya", 388), Entry(3, "Ödön", 301)};
  // Ranks 4 to 10 get falling scores, from 264 down to 210, all below the 301 of rank 3.
  for (int rank = 4; rank <= 10; ++rank) page.push_back(Entry(rank, fmt::format("Player {}", rank), 300 - rank * 9));
  // Index 5 is rank 6, with 246 points. Giving it the player's own id puts the player's row among
  // the others.
  page[5].userID = MultiplayerManager::Instance()->myplayerid;
  MultiplayerManager::OnLeaderboardDataLoad(MultiplayerManager::LeaderboardType::DiceMaster, page,
                                            MultiplayerManager::Instance()->myplayerid);
  Look("leaderboard", *canvas->Find("LeaderboardPanel"));

  pages.banners->ShowCustomBannerConfirmation(2);
  Look("banner-confirmation", *canvas->Find("BannerConfirmation"), {"Card", "Ribbon"});
  pages.credits->OpenCreditsPage();
  Look("credits", *canvas->Find("CreditsPanel"));
  canvas->Find("CreditsPanel")->SetActive(true);
  // At `kScrollSpeed` per second, this is the time in which the credits run through their whole
  // length.
  Wait(1 / CreditsPage::kScrollSpeed);
  Look("credits-end", *canvas->Find("CreditsPanel"));
  // These need no preparation, but each must have a card, a ribbon and a close button, the parts
  // that `Look` expects by default.
  for (const char* panel : {"SocialPanel", "HeroPanel", "PowerupsPanel", "TutorialPage"}) {
    Look(panel, *canvas->Find(panel));
  }
}

// The shapes are 16:9 and 21:9. The generator names the runs after their size, such as "1280x720",
// using only characters that GoogleTest allows in a test name.
INSTANTIATE_TEST_SUITE_P(Screens, PagePictures, testing::Values(glm::ivec2{1280, 720}, glm::ivec2{2520, 1080}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace kestrune
