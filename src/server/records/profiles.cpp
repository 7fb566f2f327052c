// Players' names and pictures. A picture's address changes with the picture, so that no cache shows an old one.
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "server/rate_limit.h"
#include "server/records/avatar_picture.h"
#include "server/records/player_card.h"
#include "server/records/records.h"

namespace kestrune::server {
namespace {

// Used for the route, for the addresses in PlayerCard and for cutting the prefix off in Download,
// which have to agree.
constexpr std::string_view kAvatarFolder = "/avatars/";
constexpr std::size_t kShortestName = 4, kLongestName = 12;

void CheckName(const std::string& name) {
  // Takes an unsigned char because std::isalnum is undefined for negative values, and stops at 128
  // so that the locale adds no letters. As only ASCII passes, the size in bytes is also the number
  // of characters. Spaces at either end are allowed, but a name of nothing else is not.
  const auto allowed = [](unsigned char c) { return (c < 128 && std::isalnum(c)) || c == '_' || c == ' '; };
  const bool blank = name.find_first_not_of(' ') == std::string::npos;
  if (name.size() < kShortestName || name.size() > kLongestName || blank || !std::ranges::all_of(name, allowed))
    throw Refusal(Status::kBadRequest, "A name is 4 to 12 letters, digits, underscores or spaces.");
}

class Profiles final : public Service {
 public:
  explicit Profiles(Hub& hub) : hub_(hub) {
    // A player has a row here from their first upload on. PlayerCard reads this table too, so it
    // has to exist before any card is made.
    hub.database().Script(R"(
      CREATE TABLE IF NOT EXISTS avatars (
        user INTEGER PRIMARY KEY REFERENCES accounts, version INTEGER NOT NULL, file BLOB NOT NULL))");
    hub.Handle("profile.get", [this](UserId, const Json& body) { return Get(body); });
    hub.HandleLater("profile.update", std::bind_front(&Profiles::Update, this));
    hub.Route(std::string(kAvatarFolder), std::bind_front(&Profiles::Download, this));
  }

  void OnSignIn(UserId user, Json& welcome) override { welcome["player"] = PlayerCard(hub_, user); }

 private:
  Json Get(const Json& body) const {
    const auto user = hub_.accounts().Find(wire::Text(body, "player"));
    if (!user) throw Refusal(Status::kNotFound, "There is no such player.");
    return {{"player", PlayerCard(hub_, *user)}};
  }

  // The picture is checked away from the server's thread, and nothing changes unless both name and picture pass.
  Hub::Deferred Update(UserId user, const Json& body) {
    // An empty name leaves the name as it is, and an empty picture leaves the picture, so a device
    // can send just the one that changes.
    const std::string name = wire::Text(body, "name");
    if (!name.empty()) CheckName(name);
    const Blob file = wire::Bytes(body, "avatar");
    // Shared between the two functions returned below: the check fills it in, and the second one
    // reads it afterwards. It stays empty if the picture is not accepted.
    const auto picture = std::make_shared<std::optional<std::string>>();
    std::function<void()> check;
    if (!file.empty()) {
      // Charged before the picture is looked at, so a refused one counts as well. A change of name
      // alone is not charged.
      uploads_.Charge(std::to_string(user), hub_.environment().Now());
      check = [picture, file = std::string(file.begin(), file.end())] { *picture = AcceptAvatar(file); };
    }
    // The second function throws before its first change if the picture was refused. What it
    // stores is the result of AcceptAvatar, not the bytes as they were sent.
    return {std::move(check), [this, user, name, picture, uploaded = !file.empty()] {
              if (uploaded && !*picture)
                throw Refusal(Status::kBadRequest,
                              "An avatar is a PNG picture of at most 1024 by 1024 pixels and 512 KiB.");
              if (!name.empty()) hub_.accounts().Rename(user, name);
              if (uploaded)
                hub_.database().Run(
                    "INSERT INTO avatars VALUES (?1, 1, ?2) ON CONFLICT DO UPDATE SET version = version + 1, file = ?2",
                    user, Blob((*picture)->begin(), (*picture)->end()));
              return Json{{"player", PlayerCard(hub_, user)}};
            }};
  }

  // An earlier address gives the latest picture, for the players in a room who were told that one.
  HttpResponse Download(const HttpRequest& request) {
    if (request.method != "GET") return {.status = 405, .body = "Use GET\n"};
    // Relies on the route passing on nothing but targets that begin with the folder, since substr
    // throws when the target is shorter than that.
    const std::string_view name = std::string_view(request.target).substr(kAvatarFolder.size());
    // From "/avatars/42-3.png" this takes "42" and ignores the version. A name without a hyphen is
    // looked up whole, because substr accepts npos as a length.
    const auto user = hub_.accounts().Find(name.substr(0, name.find('-')));
    if (!user) return {.status = 404, .body = "Not found\n"};
    const auto upload = hub_.database().First("SELECT file FROM avatars WHERE user = ?", *user);
    return {.content_type = "image/png",
            .body = upload ? std::string(upload->Bytes(0).begin(), upload->Bytes(0).end()) : DefaultAvatar(*user)};
  }

  // Players whose ids leave the same remainder share one picture, drawn from the id of whoever is
  // asked for first. An empty string marks one that is not drawn yet.
  const std::string& DefaultAvatar(UserId user) {
    std::string& file = default_avatars_.at(user % kDefaultAvatars);
    if (file.empty()) file = DrawDefaultAvatar(user);
    return file;
  }

  Hub& hub_;
  // Drawn once each, on the server's thread, as they are asked for.
  std::array<std::string, kDefaultAvatars> default_avatars_;
  RateLimit uploads_{10, 10};
};

}  // namespace

// A player who has uploaded nothing has version 0, and the first upload makes it 1, so the address
// changes then as well. User 42 at version 3 gets the handle KS-000042 and the path
// /avatars/42-3.png. An id of more than six digits is written in full.
Json PlayerCard(Hub& hub, UserId user) {
  const auto upload = hub.database().First("SELECT version FROM avatars WHERE user = ?", user);
  return {{"id", std::to_string(user)},
          {"name", hub.accounts().Name(user)},
          {"handle", fmt::format("KS-{:06}", user)},
          {"avatar", fmt::format("{}{}-{}.png", kAvatarFolder, user, upload ? upload->Whole(0) : 0)}};
}

std::unique_ptr<Service> MakeProfiles(Hub& hub) { return std::make_unique<Profiles>(hub); }

}  // namespace kestrune::server
