/*
 * Runs three avatar loaders against a fake picture site and checks which sprite their image ends
 * up with. The site answers a path with a picture, an error or something unfit to show, and counts
 * the requests. An ordinary picture ends with its own path, so the bytes tell which request won.
 * Answers arrive after the call has returned, which lets a test start another request or hide the
 * node in between.
 */
#include "game/menu/image_uploaded.h"
#include "game/menu/load_leaderboard_profile.h"
#include "game/menu/load_profile_image_async.h"
#include "menu_pages_test.h"

namespace kestrune {
namespace {

// The header of a PNG file of 64 by 64 pixels, and of one so large that nothing may decode it.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x40\0\0\0\x40", 24) + "picture of ";
// The length is given because the literal holds zero bytes, at which a plain C string would end.
const std::string kGiantPng = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\1\0\0\0\1\0\0", 24);
const Sprite kDefault("icons/people");

class AvatarLoaders : public MenuPagesTest {
 protected:
  AvatarLoaders() {
    ServeSite("https://pics.test/", [this](const std::string& path) -> HttpResponse {
      ++requests;
      if (path == "missing.png") return {.status = 404, .error = "status 404"};
      if (path == "page.html") return {.status = 200, .body = "<html>a picture?</html>"};
      // Two mebibytes of filler behind a valid header, so it is the size that has this one
      // refused.
      if (path == "huge.png") return {.status = 200, .body = kPng + std::string(2 << 20, 'x')};
      if (path == "giant.png") return {.status = 200, .body = kGiantPng};
      return {.status = 200, .body = kPng + path};
    });
  }

  static std::string Shown(const Image& image) {
    const auto* bytes = std::get_if<Sprite::Encoded>(&image.shown_sprite().source());
    // Cutting off the shared prefix leaves the path, such as "ana.png". Bytes shorter than the
    // prefix would make substr throw.
    if (bytes) return (*bytes)->substr(kPng.size());
    return image.shown_sprite() == kDefault ? "default" : "other";
  }

  template <class Loader>
  Loader& AddLoader(Node& node) {
    // The star is neither a served picture nor the default, so an image that no loader has touched
    // reads as "other".
    node.Add<Image>(Sprite("icons/star"));
    return node.Add<Loader>(kDefault);
  }

  int requests = 0;
};

TEST_F(AvatarLoaders, ShowThePictureOrTheDefaultForWhatCannotBeShown) {
  const struct {
    const char* url;
    const char* shown;
    int requests;
  } cases[] = {
      {"https://pics.test/ana.png", "ana.png", 1},
      {"https://pics.test/missing.png", "default", 1},
      {"https://pics.test/page.html", "default", 1},
      {"https://pics.test/huge.png", "default", 1},
      {"https://pics.test/giant.png", "default", 1},
      {"file:///etc/passwd", "default", 0},
      {"javascript:alert(1)", "default", 0},
      {"", "default", 0},
  };
  for (const auto& c : cases) {
    requests = 0;
    Node& node = canvas->AddChild("Avatar");
    auto& seat = AddLoader<ImageUploaded>(node);
    seat.LoadImage(c.url);
    Wait(0.2f);
    EXPECT_EQ(Shown(*node.Get<Image>()), c.shown) << c.url;
    // Addresses that are not on the web are turned down before a request goes out, hence the zeros
    // in the table.
    EXPECT_EQ(requests, c.requests) << c.url;
    node.Destroy();
  }
  EXPECT_GE(TimesLogged("Orsolt error in  load imageuser"), 6);
}

TEST_F(AvatarLoaders, OnlyTheLatestRequestCountsHoweverTheEarlierOneEnds) {
  Node& row = canvas->AddChild("Row");
  auto& leaderboard = AddLoader<LoadLeaderboardProfile>(row);
  Node& winner = canvas->AddChild("Winner");
  auto& results = AddLoader<LoadProfileImageAsync>(winner);
  Node& seat = canvas->AddChild("Seat");
  auto& lobby = AddLoader<ImageUploaded>(seat);

  // The second request fails at once and the first one is answered later: the row is now someone else's.
  leaderboard.LoadImage("https://pics.test/first.png");
  leaderboard.LoadImage("ftp://pics.test/second.png");
  results.LoadImage("https://pics.test/first.png");
  results.LoadImage("https://pics.test/second.png");
  // Here the latest request is the one that fails, and the good picture of the first must not fill
  // the gap.
  lobby.LoadImage("https://pics.test/first.png");
  lobby.LoadImage("https://pics.test/missing.png");
  Wait(0.2f);
  EXPECT_EQ(Shown(*row.Get<Image>()), "default");
  EXPECT_EQ(Shown(*winner.Get<Image>()), "second.png");
  EXPECT_EQ(Shown(*seat.Get<Image>()), "default");
}

TEST_F(AvatarLoaders, AHiddenRowShowsItsPictureWhenShownAgainAndOnlyOnce) {
  Node& row = canvas->AddChild("Row");
  auto& loader = AddLoader<LoadLeaderboardProfile>(row);
  loader.LoadImage("https://pics.test/late.png");
  // The answer arrives while the row is hidden, so the picture is held back until the row is
  // shown.
  row.SetActive(false);
  Wait(0.2f);
  EXPECT_EQ(Shown(*row.Get<Image>()), "default");
  EXPECT_TRUE(loader.shouldApplySprite());

  row.SetActive(true);
  EXPECT_EQ(Shown(*row.Get<Image>()), "late.png");
  EXPECT_FALSE(loader.shouldApplySprite());
  // This other sprite would be overwritten if showing the row applied the held picture again.
  row.Get<Image>()->SetSprite(Sprite("icons/coin"));
  row.SetActive(false);
  row.SetActive(true);
  EXPECT_EQ(Shown(*row.Get<Image>()), "other");
}

TEST_F(AvatarLoaders, TheLobbysLoaderGivesUpWhenItsSeatIsHidden) {
  Node& seat = canvas->AddChild("Seat");
  auto& lobby = AddLoader<ImageUploaded>(seat);
  lobby.LoadImage("https://pics.test/ana.png");
  // Unlike the leaderboard's row, a seat hidden before the answer loses its picture for good:
  // showing it again brings nothing back.
  seat.SetActive(false);
  Wait(0.2f);
  seat.SetActive(true);
  Wait(0.2f);
  EXPECT_EQ(Shown(*seat.Get<Image>()), "default");
}

}  // namespace
}  // namespace kestrune
