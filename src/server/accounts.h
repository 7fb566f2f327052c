// Who the players are, and the sessions by which their devices are known. Passwords and tokens are kept only as hashes.
#pragma once

#include "server/database.h"
#include "server/world.h"

namespace kestrune::server {

// From 1 up, and never used twice. It travels as its decimal text.
using UserId = std::int64_t;

class Accounts {
 public:
  struct Login {
    UserId user;
    std::string password_hash;
  };

  Accounts(Database& database, Environment& environment);

  // Refuses a name to sign in by that is not 3 to 20 letters, digits, '_', '-' or '.'.
  static void CheckLoginName(const std::string& name);

  // Refuses a name that is taken, in whatever case.
  UserId Create(const std::string& login, const std::string& password_hash);
  UserId CreateGuest();
  std::optional<Login> FindLogin(const std::string& login) const;

  // The user whose id that text is, if there is one.
  std::optional<UserId> Find(std::string_view id) const;
  // What others see. At first it is the name that the player signs in by.
  std::string Name(UserId user) const;
  void Rename(UserId user, const std::string& name);

  // Returns the token.
  std::string BeginSession(UserId user);
  std::optional<UserId> FindSession(const std::string& token) const;
  void EndSession(const std::string& token);

 private:
  Database& database_;
  Environment& environment_;
};

}  // namespace kestrune::server
