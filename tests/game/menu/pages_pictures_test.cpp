// Every page of the menu at the smallest and the widest screen: nothing of it may lie off the screen. With
// KESTRUNE_PAGE_PICTURES set to a folder, each is also saved there as a picture, for looking at.
#include <cstdlib>
#include <filesystem>

#include "game/records/game_manager.h"
#include "menu_pages_test.h"
#include "scenes/menu/extras_screens.h"
#include "scenes/menu/profile_screens.h"

namespace kestrune {
namespace {

class PagePictures : public MenuPagesTest, public testing::WithParamInterface<glm::ivec2> {
 protected:
  PagePictures() : MenuPagesTest({.pixels = GetParam()}) {}

  // Shows `panel`, with what a player would have opened it with, and checks and saves what is seen.
  void Look(const std::string& name, Node& panel) {
    panel.SetActive(true);
    Wait(0.6f);
    const Rect screen{{0, 0}, Screen::Size()};
    const Node& card = panel.child_count() > 1 ? panel.child(0) : panel;
    const Rect seen = card.WorldRect();
    EXPECT_TRUE(screen.Contains(seen.min) && screen.Contains(seen.max)) << name;
    if (const char* folder = std::getenv("KESTRUNE_PAGE_PICTURES")) {
      std::filesystem::create_directories(folder);
      phone.Shot(std::filesystem::path(folder) / fmt::format("{}-{}x{}.png", name, GetParam().x, GetParam().y));
    }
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
  MultiplayerManager::Instance()->homeUserName = "Rani of the Isles";

  Node& home = canvas->AddChild("Home").Stretch();
  Node& profile_page = canvas->AddChild("ProfilePage");
  const ProfilePage::Card card = AddProfileCard(home);
  Node& strip = home.AddChild("Strip").Place(anchor::kTopRight, {-420, -170}, {0, 0});
  BannerCarousel& banners = canvas->AddChild("Carousel").Add<BannerCarousel>(shell, AddBannerStrip(strip, *canvas, {690, 230}));
  ProfilePage& profile = profile_page.Add<ProfilePage>(shell, ProfilePage::View{card, AddProfilePanel(*canvas)});
  LeaderboardPage& board = canvas->AddChild("Board").Add<LeaderboardPage>(shell, AddLeaderboardPanel(*canvas));
  const CreditsPage::View credits = AddCreditsPanel(*canvas);
  const SocialPage::View social = AddSocialPanel(*canvas);
  const InfoPages::View info = AddInfoPages(*canvas);
  Wait(0.1f);
  (void)banners;
  Look("home-card", home);

  profile.LoadLevelData();
  Look("profile", *profile.node().parent().Find("ProfilePanel"));

  board.OpenLeaderboardPanel();
  std::vector<GameServicesScore> page{Entry(1, "Magnus", 412), Entry(2, "Priya", 388), Entry(3, "Ödön", 301)};
  for (int rank = 4; rank <= 10; ++rank) page.push_back(Entry(rank, fmt::format("Player {}", rank), 300 - rank * 9));
  page[5].userID = MultiplayerManager::Instance()->myplayerid;
  MultiplayerManager::OnLeaderboardDataLoad(MultiplayerManager::LeaderboardType::DiceMaster, page,
                                            MultiplayerManager::Instance()->myplayerid);
  Look("leaderboard", *canvas->Find("LeaderboardPanel"));

  banners.ShowCustomBannerConfirmation(2);
  Look("banner-confirmation", *canvas->Find("BannerConfirmation"));
  Look("credits", *credits.creditsPanel);
  Look("social", *social.SocialPanel);
  Look("heroes", *info.HeroPanel.panel);
  Look("power-ups", *info.PowerupsPanel.panel);
  Look("how-to-play", *info.tutorialPage.panel);
}

INSTANTIATE_TEST_SUITE_P(Screens, PagePictures, testing::Values(glm::ivec2{1280, 720}, glm::ivec2{2520, 1080}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace kestrune
