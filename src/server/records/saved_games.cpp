// Each player's one saved game. The server does not look inside it, but counts its revisions: a save that names the
// revision it was built on is stored only while that is still the newest, so that a device cannot write over what
// another device saved meanwhile without having seen it. The same save sent again, by a device that never heard
// whether the first got through, is answered as the first was, if it did. A device names each of its saves, since two
// devices may build the same bytes on the same revision, and the second of those is not the first sent again.
#include <sodium.h>

#include "server/records/records.h"

namespace kestrune::server {
namespace {

constexpr std::size_t kMostBytes = 256 << 10;
// A player who has never saved has revision 0. A record stored before revisions were counted has the first.
constexpr std::int64_t kNone = 0;
// The saves of each player that are remembered, for a device that sends one again.
constexpr std::int64_t kRememberedWrites = 16;

// Of the save's name, empty from a device that names none, and its bytes.
Blob Digest(const std::string& save, const Blob& data) {
  crypto_generichash_state state;
  crypto_generichash_init(&state, nullptr, 0, crypto_generichash_BYTES);
  if (!save.empty()) {
    const std::string named = save + '\n';
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(named.data()), named.size());
  }
  crypto_generichash_update(&state, data.data(), data.size());
  Blob digest(crypto_generichash_BYTES);
  crypto_generichash_final(&state, digest.data(), digest.size());
  return digest;
}

class SavedGames final : public Service {
 public:
  explicit SavedGames(Hub& hub) : database_(hub.database()) {
    database_.Script(
        "CREATE TABLE IF NOT EXISTS saved_games (user INTEGER PRIMARY KEY REFERENCES accounts, data BLOB NOT NULL)");
    if (!database_.First("SELECT 1 FROM pragma_table_info('saved_games') WHERE name = 'revision'"))
      database_.Script("ALTER TABLE saved_games ADD COLUMN revision INTEGER NOT NULL DEFAULT 1");
    database_.Script(
        "CREATE TABLE IF NOT EXISTS saved_game_writes (user INTEGER NOT NULL REFERENCES accounts, "
        "base INTEGER NOT NULL, digest BLOB NOT NULL, revision INTEGER NOT NULL, PRIMARY KEY (user, revision))");
    hub.Handle("save.get", [this](UserId user, const Json&) { return Load(user); });
    hub.Handle("save.put", [this](UserId user, const Json& body) { return Put(user, body); });
    // The revision goes on counting, so that a save built on the deleted record is refused.
    hub.Handle("save.delete", [this](UserId user, const Json&) { return Store(user, {}); });
  }

 private:
  Json Load(UserId user) {
    const auto saved = database_.First("SELECT data, revision FROM saved_games WHERE user = ?", user);
    return {{"data", saved ? wire::ToBase64(saved->Bytes(0)) : ""}, {"revision", saved ? saved->Whole(1) : kNone}};
  }

  // Without a revision, as from a device that counts none, the save is stored whatever it was built on.
  Json Put(UserId user, const Json& body) {
    const Blob data = wire::Bytes(body, "data", kMostBytes);
    if (!body.contains("revision")) return Store(user, data);
    const std::int64_t base = wire::Whole(body, "revision", kNone);
    const Blob digest = Digest(body.contains("save") ? wire::Text(body, "save") : "", data);
    if (const auto written = database_.First(
            "SELECT revision FROM saved_game_writes WHERE user = ? AND base = ? AND digest = ?", user, base, digest))
      return {{"revision", written->Whole(0)}};
    if (base != Revision(user)) throw Refusal(Status::kConflict, "Another device has saved since.", Load(user));
    Json answer = Store(user, data);
    const std::int64_t revision = answer["revision"];
    database_.Run("INSERT INTO saved_game_writes VALUES (?, ?, ?, ?)", user, base, digest, revision);
    database_.Run("DELETE FROM saved_game_writes WHERE user = ? AND revision <= ?", user, revision - kRememberedWrites);
    return answer;
  }

  Json Store(UserId user, const Blob& data) {
    const std::int64_t revision = Revision(user) + 1;
    database_.Run(
        "INSERT INTO saved_games (user, data, revision) VALUES (?, ?, ?) "
        "ON CONFLICT (user) DO UPDATE SET data = excluded.data, revision = excluded.revision",
        user, data, revision);
    return {{"revision", revision}};
  }

  std::int64_t Revision(UserId user) {
    const auto saved = database_.First("SELECT revision FROM saved_games WHERE user = ?", user);
    return saved ? saved->Whole(0) : kNone;
  }

  Database& database_;
};

}  // namespace

std::unique_ptr<Service> MakeSavedGames(Hub& hub) { return std::make_unique<SavedGames>(hub); }

}  // namespace kestrune::server
