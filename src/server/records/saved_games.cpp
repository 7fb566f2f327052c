// Each player's one saved game. The server does not look inside it.
#include "server/records/records.h"

namespace kestrune::server {
namespace {

constexpr std::size_t kMostBytes = 256 << 10;

class SavedGames final : public Service {
 public:
  explicit SavedGames(Hub& hub) : database_(hub.database()) {
    database_.Script(
        "CREATE TABLE IF NOT EXISTS saved_games (user INTEGER PRIMARY KEY REFERENCES accounts, data BLOB NOT NULL)");
    hub.Handle("save.get", [this](UserId user, const Json&) { return Load(user); });
    hub.Handle("save.put",
               [this](UserId user, const Json& body) { return Store(user, wire::Bytes(body, "data", kMostBytes)); });
    hub.Handle("save.delete", [this](UserId user, const Json&) { return Store(user, {}); });
  }

 private:
  Json Load(UserId user) const {
    const auto saved = database_.First("SELECT data FROM saved_games WHERE user = ?", user);
    return {{"data", saved ? wire::ToBase64(saved->Bytes(0)) : ""}};
  }

  Json Store(UserId user, const Blob& data) {
    database_.Run("DELETE FROM saved_games WHERE user = ?", user);
    if (!data.empty()) database_.Run("INSERT INTO saved_games VALUES (?, ?)", user, data);
    return Json::object();
  }

  Database& database_;
};

}  // namespace

std::unique_ptr<Service> MakeSavedGames(Hub& hub) { return std::make_unique<SavedGames>(hub); }

}  // namespace kestrune::server
