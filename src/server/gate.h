// The ways into an account: by name and password, as a new player, as a guest, or by a remembered session. Guesses
// are limited by address, and by address at each name: names are public, so a limit on a name alone would let anyone
// lock its owner out. Passwords are hashed away from the server's thread.
#pragma once

#include "server/accounts.h"
#include "server/rate_limit.h"

namespace kestrune::server {

class Gate {
 public:
  struct Pass {
    UserId user;
    std::string token;
  };
  // The last step of a sign-in, to be run in a transaction. It throws a Refusal if the sign-in fails.
  using Verdict = std::function<Pass()>;
  using Conclude = std::function<void(const Verdict&)>;

  Gate(const Settings& settings, Accounts& accounts, Environment& environment)
      : settings_(settings), accounts_(accounts), environment_(environment) {}

  // Either throws a Refusal, or calls `conclude` once, now or later.
  void Admit(const wire::Request& request, const std::string& address, const Conclude& conclude);

 private:
  void Create(const wire::Json& body, const std::string& address, const Conclude& conclude);
  void Enter(const wire::Json& body, const std::string& address, const Conclude& conclude);
  Pass Resume(const std::string& token, const std::string& address);
  Pass NewPass(UserId user) { return {user, accounts_.BeginSession(user)}; }
  // Runs `work` elsewhere, and then concludes with `verdict`.
  void Hash(std::function<void()> work, Conclude conclude, Verdict verdict);

  const Settings& settings_;
  Accounts& accounts_;
  Environment& environment_;
  RateLimit guesses_by_address_{10, 6}, guesses_at_name_{5, 60}, new_accounts_by_address_{20, 30};
  int hashes_waiting_ = 0;
};

}  // namespace kestrune::server
