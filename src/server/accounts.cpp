/*
 * Keeps players and their sessions in two SQLite tables, which the constructor makes if they are
 * absent. A session starts from an account's id and gives out a random token; later calls hash the
 * token they are given and look for that hash. Statements here open no transaction, so a caller
 * that wants several undone together must hold one.
 */
#include "server/accounts.h"

#include <sodium.h>

#include <algorithm>
#include <array>

#include "wire/fields.h"

namespace kestrune::server {
namespace {

// 33 bytes divide evenly by three, so a token is 44 characters of Base64 with no padding.
constexpr std::size_t kLeastNameBytes = 3, kTokenBytes = 33;
constexpr int kSessionsKept = 20;

// A token is long and random, so a quick hash is enough.
Blob Hash(const std::string& token) {
  Blob hash(crypto_generichash_BYTES);
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const std::uint8_t*>(token.data()), token.size(),
                     nullptr, 0);
  return hash;
}

std::optional<UserId> UserIn(const std::optional<Row>& row) {
  return row ? std::optional(row->Whole(0)) : std::nullopt;
}

}  // namespace

Accounts::Accounts(Database& database, Environment& environment) : database_(database), environment_(environment) {
  // A repeated call returns 1, which is no failure. This must come before any use of libsodium.
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
  database_.Script(R"(
    CREATE TABLE IF NOT EXISTS accounts (
      id INTEGER PRIMARY KEY AUTOINCREMENT, login TEXT UNIQUE COLLATE NOCASE, password_hash TEXT, name TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS sessions (
      id INTEGER PRIMARY KEY, token_hash BLOB UNIQUE NOT NULL, user INTEGER NOT NULL REFERENCES accounts);
    CREATE INDEX IF NOT EXISTS sessions_by_user ON sessions (user))");
}

void Accounts::CheckLoginName(const std::string& name) {
  // The unsigned parameter and the test below 128 keep non-ASCII bytes out, whatever the locale.
  const auto allowed = [](unsigned char c) { return (c < 128 && std::isalnum(c)) || c == '_' || c == '-' || c == '.'; };
  if (name.size() < kLeastNameBytes || name.size() > wire::kMostNameBytes || !std::ranges::all_of(name, allowed))
    throw wire::Refusal(wire::Status::kBadRequest, "A name is 3 to 20 letters or digits, with no spaces.");
}

UserId Accounts::Create(const std::string& login, const std::string& password_hash) {
  // Without this look-up, a taken name would break the UNIQUE rule and surface as a database
  // error, not as a Refusal.
  if (FindLogin(login)) throw wire::Refusal(wire::Status::kConflict, "That name is taken.");
  return *UserIn(database_.First("INSERT INTO accounts (login, password_hash, name) VALUES (?1, ?2, ?1) RETURNING id",
                                 login, password_hash));
}

UserId Accounts::CreateGuest() {
  // The login stays NULL. UNIQUE allows many NULLs, and FindLogin's comparison matches none of
  // them.
  return *UserIn(database_.First("INSERT INTO accounts (name) VALUES ('Player') RETURNING id"));
}

std::optional<Accounts::Login> Accounts::FindLogin(const std::string& login) const {
  const auto row = database_.First("SELECT id, password_hash FROM accounts WHERE login = ?", login);
  return row ? std::optional(Login{row->Whole(0), row->Text(1)}) : std::nullopt;
}

std::optional<UserId> Accounts::Find(std::string_view id) const {
  // The second test admits only the exact decimal text: "007" equals id 7 as a number, but not the
  // text "7".
  return UserIn(database_.First("SELECT id FROM accounts WHERE id = ?1 AND CAST(id AS TEXT) = ?1", std::string(id)));
}

std::string Accounts::Name(UserId user) const {
  return database_.First("SELECT name FROM accounts WHERE id = ?", user).value().Text(0);
}

void Accounts::Rename(UserId user, const std::string& name) {
  database_.Run("UPDATE accounts SET name = ? WHERE id = ?", name, user);
}

std::string Accounts::BeginSession(UserId user) {
  std::array<std::uint8_t, kTokenBytes> secret;
  environment_.RandomBytes(secret);
  const std::string token = wire::ToBase64(secret);
  database_.Run("INSERT INTO sessions (token_hash, user) VALUES (?, ?)", Hash(token), user);
  // Higher ids are newer, so a 21st session drops the user's oldest. OFFSET needs a LIMIT, and -1
  // means none.
  database_.Run(
      "DELETE FROM sessions WHERE id IN (SELECT id FROM sessions WHERE user = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
      user, kSessionsKept);
  return token;
}

std::optional<UserId> Accounts::FindSession(const std::string& token) const {
  return UserIn(database_.First("SELECT user FROM sessions WHERE token_hash = ?", Hash(token)));
}

void Accounts::EndSession(const std::string& token) {
  database_.Run("DELETE FROM sessions WHERE token_hash = ?", Hash(token));
}

}  // namespace kestrune::server
