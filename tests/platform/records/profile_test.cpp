#include <zlib.h>

#include "platform/records/records_test.h"
#include "sdk/link.h"
#include "server/records/avatar_picture.h"

namespace kestrune {
namespace {

std::string Base64(const std::string& file) { return wire::ToBase64(Bytes(file.begin(), file.end())); }

std::string BigEndian(std::uint32_t n) { return {char(n >> 24), char(n >> 16), char(n >> 8), char(n)}; }

std::string Chunk(const std::string& type, const std::string& data) {
  const std::string both = type + data;
  return BigEndian(data.size()) + both + BigEndian(crc32(0, reinterpret_cast<const Bytef*>(both.data()), both.size()));
}

std::string PackedZeros(std::size_t count) {
  Bytes packed(compressBound(count));
  uLongf size = packed.size();
  compress(packed.data(), &size, Bytes(count).data(), count);
  return {packed.begin(), packed.begin() + size};
}

class Profiles : public RecordsTest {
 protected:
  std::string Name(sim::Phone& phone) {
    return phone.Inside([] { return platform().GetUserDisplayName(); });
  }
  std::string AvatarUrl() {
    return ann.Inside([] { return platform().GetUserImageUrl().value(); });
  }
  HttpResponse Download(const std::string& url) { return ann.uplink.Fetch({.url = url}); }

  const std::string picture = DrawDefaultAvatar(40);
};

TEST_F(Profiles, EmptyMeansUnchangedAndEveryNewAvatarHasANewAddress) {
  const std::string first = AvatarUrl();
  EXPECT_TRUE(AcceptAvatar(Download(first).body));
  EXPECT_EQ(UpdateProfile(ann, "Ann the 1st").PicUrl, first);

  const UserProfile changed = UpdateProfile(ann, "", Base64(picture));
  EXPECT_EQ(changed.PlayerName, "Ann the 1st");
  EXPECT_NE(changed.PicUrl, first);
  EXPECT_EQ(AvatarUrl(), changed.PicUrl);
  EXPECT_EQ(Download(changed.PicUrl).body, picture);
  EXPECT_NE(UpdateProfile(ann, "", Base64(DrawDefaultAvatar(41))).PicUrl, changed.PicUrl);

  ann.Kill();
  ann.Start();
  EXPECT_EQ(Name(SignIn("ann")), "Ann the 1st");
  EXPECT_EQ(Download("http://kestrune.test/avatars/../99-0.png").status, 404);
}

// What the server does for a phone's HTTP request, within the phone's frame, is the server's work, not the game's.
TEST_F(Profiles, ServingAnAvatarIsCountedAsTheServersWork) {
  const std::string url = AvatarUrl();
  const double before = simulator.network_seconds();
  EXPECT_TRUE(AcceptAvatar(Download(url).body));
  EXPECT_GT(simulator.network_seconds(), before);
}

TEST_F(Profiles, ARefusedUpdateIsFiveEmptyTextsAndChangesNothing) {
  const char* const k1025PixelsWide =
      "iVBORw0KGgoAAAANSUhEUgAABAEAAAABAQAAAACHt4qmAAAADElEQVQI12NgGGgAAACCAAGO1oR6AAAAAElFTkSuQmCC";
  const std::pair<std::string, std::string> updates[] = {
      {"Ann", ""},
      {"ThirteenChars", ""},
      {"<b>Ann</b>", ""},
      {"     ", ""},
      {"Annie", "not Base64!"},
      {"Annie", Base64("<svg/>")},
      {"Annie", Base64(picture.substr(0, picture.size() / 2))},
      {"Annie", k1025PixelsWide},
      {"Annie", Base64(picture + std::string(kMaxAvatarBytes, ' '))},
  };
  const wire::Json before = Ask(ann, "profile.get", {{"player", UserId(ann)}}).body;
  for (const auto& [name, avatar] : updates)
    EXPECT_EQ(UpdateProfile(ann, name, avatar), UserProfile()) << name << ' ' << avatar.size();

  const std::string victim = UserId(ann);
  sim::Phone& bob = SignIn("bob");
  EXPECT_EQ(
      Await<UserProfile>(bob, [&](auto done) { platform().UpdateProfile("", "", "", "", "Owned", victim, done); }),
      UserProfile());
  Ask(bob, "profile.update", {{"player", victim}, {"name", "Owned"}, {"avatar", ""}});
  EXPECT_EQ(Ask(ann, "profile.get", {{"player", victim}}).body, before);
}

TEST_F(Profiles, NoUploadUnpacksToMoreThanAPicture) {
  constexpr std::size_t kHeadBytes = 33, kHuge = 20 << 20;
  const std::string head = picture.substr(0, kHeadBytes), rest = picture.substr(kHeadBytes);
  const std::string text = Chunk("zTXt", std::string("k\0\0", 3) + PackedZeros(kHuge));
  EXPECT_EQ(Download(UpdateProfile(ann, "", Base64(head + text + rest)).PicUrl).body, picture);
  EXPECT_EQ(UpdateProfile(ann, "", Base64(head + Chunk("IDAT", PackedZeros(kHuge)) + Chunk("IEND", ""))),
            UserProfile());
}

// Checking a picture takes long, so it is done elsewhere, and only so many wait for it, from all players together.
TEST_F(Profiles, PicturesWaitToBeCheckedInOneShortLineAndTheRestAreBusy) {
  constexpr int kUploaders = 20;
  std::vector<std::optional<wire::Answer>> answers(kUploaders);
  std::vector<sim::Phone*> uploaders;
  for (int i = 0; i < kUploaders; ++i) uploaders.push_back(&Linked(fmt::format("uploader {}", i)));
  sim::Phone& renamer = Linked("renamer");
  for (int i = 0; i < kUploaders; ++i) {
    uploaders[i]->Inside([&, i] {
      sdk::TheLink().Request("profile.update", {{"name", "Uploader"}, {"avatar", Base64(picture)}},
                             [&answers, i](const wire::Answer& answer) { answers[i] = answer; });
    });
  }
  std::optional<wire::Answer> renamed;
  renamer.Inside([&] {
    sdk::TheLink().Request("profile.update", {{"name", "Renamed"}, {"avatar", ""}},
                           [&renamed](const wire::Answer& answer) { renamed = answer; });
  });
  simulator.WaitUntil("the answers",
                      [&] { return renamed && std::ranges::all_of(answers, [](auto& a) { return a.has_value(); }); });
  EXPECT_TRUE(renamed->ok()) << "a change of name alone waits for no picture: " << renamed->message;
  int checked = 0, busy = 0;
  for (const auto& answer : answers) {
    checked += answer->ok();
    busy += answer->status == wire::Status::kTooMany;
  }
  EXPECT_EQ(busy, kUploaders - checked);
  EXPECT_GE(checked, 4);
  EXPECT_GE(busy, 1);
  server::Database& database = simulator.network().database();
  EXPECT_EQ(database.First("SELECT COUNT(*) FROM avatars")->Whole(0), checked);
  EXPECT_EQ(database.First("SELECT COUNT(*) FROM accounts WHERE name = 'Uploader'")->Whole(0), checked)
      << "a busy answer changes nothing";
}

TEST_F(Profiles, OnlyOnesOwnScreenSignsOut) {
  sim::Phone& bob = SignIn("bob");
  UpdateProfile(bob, "Bobby");
  ann.Inside([id = UserId(bob)] { platform().Community().showUserProfile(id, true); });
  simulator.Wait(1);
  EXPECT_TRUE(ann.Sees("Bobby"));
  EXPECT_FALSE(ann.CanTap("Sign out"));

  testing::MockFunction<void(bool, const std::string&)> signed_out;
  EXPECT_CALL(signed_out, Call(true, ""));
  ann.Inside([&] {
    platform().SetSignOutCallback(signed_out.AsStdFunction());
    platform().showMyProfile(platform().GetUserId());
  });
  simulator.Wait(1);
  EXPECT_FALSE(ann.Sees("Bobby"));
  ann.Tap("Sign out");
  simulator.Wait(1);
  EXPECT_FALSE(ann.Sees("My Profile"));
}

}  // namespace
}  // namespace kestrune
