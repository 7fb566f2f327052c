/*
 * Admits a caller to an account and gives back a user with a session token. Admit picks the way in
 * by the request's op. Resuming and guest entry conclude at once, while the two ways with a
 * password go through Hash, which offloads the slow work and concludes when it is done. Limits are
 * charged before that work starts, so tries still in progress count too.
 */
#include "server/gate.h"

#include <sodium.h>

#include "wire/fields.h"

namespace kestrune::server {
namespace {

using wire::Refusal;
using wire::Status;

constexpr int kMostHashesWaiting = 64;
constexpr std::size_t kMostTokenBytes = 100;

// Empty when there is not the memory for it.
std::string HashPassword(const std::string& password, bool cheap) {
  // The text holds the salt and cost settings as well, so a hash made cheaply still verifies after
  // the setting changes.
  char hash[crypto_pwhash_argon2id_STRBYTES];
  const int failed = crypto_pwhash_argon2id_str(
      hash, password.data(), password.size(),
      cheap ? crypto_pwhash_argon2id_OPSLIMIT_MIN : crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
      cheap ? crypto_pwhash_argon2id_MEMLIMIT_MIN : crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE);
  return failed ? "" : hash;
}

std::string LoginName(const wire::Json& body) {
  std::string name = wire::Text(body, "name");
  Accounts::CheckLoginName(name);
  return name;
}

std::string LowerCase(std::string name) {
  // Names reach this only after CheckLoginName, so each character is ASCII and valid for tolower.
  for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
  return name;
}

}  // namespace

void Gate::Admit(const wire::Request& request, const std::string& address, const Conclude& conclude) {
  if (request.op == "account.create") return Create(request.body, address, conclude);
  if (request.op == "account.enter") return Enter(request.body, address, conclude);
  // The verdict refers to this call's arguments, so `conclude` must run it before returning.
  if (request.op == "account.resume")
    return conclude([&] { return Resume(wire::Text(request.body, "token", kMostTokenBytes), address); });
  if (request.op != "account.guest") throw Refusal(Status::kNotSignedIn, "Sign in first.");

  if (!settings_.guests) throw Refusal(Status::kForbidden, "This server takes no guests.");
  // Guests and named accounts share this limit: 20 at once from an address, then one every 30
  // seconds.
  new_accounts_by_address_.Charge(address, environment_.Now());
  conclude([&] { return NewPass(accounts_.CreateGuest()); });
}

void Gate::Create(const wire::Json& body, const std::string& address, const Conclude& conclude) {
  const std::string name = LoginName(body), password = wire::Text(body, "password", wire::kMostPasswordBytes);
  if (password.size() < wire::kLeastPasswordBytes)
    throw Refusal(Status::kBadRequest, "A password has at least 8 characters.");
  // Malformed requests were refused above without a charge. A taken name is charged, since it is
  // found only after hashing.
  new_accounts_by_address_.Charge(address, environment_.Now());

  // Shared because the work writes it and the verdict, a separate function object, reads it later.
  const auto hash = std::make_shared<std::string>();
  Hash([=, cheap = settings_.cheap_password_hashes] { *hash = HashPassword(password, cheap); }, conclude,
       [=, this] {
         if (hash->empty()) throw std::runtime_error("a password could not be hashed");
         return NewPass(accounts_.Create(name, *hash));
       });
}

void Gate::Enter(const wire::Json& body, const std::string& address, const Conclude& conclude) {
  // Logins match in any case, so without this "Ann" and "ANN" would each get their own allowance
  // of guesses.
  const std::string name = LowerCase(LoginName(body));
  const std::string password = wire::Text(body, "password", wire::kMostPasswordBytes);
  // A name cannot hold spaces, so no two pairs of name and address make the same caller.
  const std::string guesser = name + ' ' + address;
  // An address has 10 tries at once and then one every 6 seconds; with one name it has 5, then one
  // a minute.
  guesses_by_address_.Charge(address, environment_.Now());
  guesses_at_name_.Charge(guesser, environment_.Now());

  // That an unknown name is refused sooner gives nothing away: creating an account tells which names are taken.
  const auto login = accounts_.FindLogin(name);
  const auto right = std::make_shared<bool>();
  const auto verify = [=] {
    *right =
        login && crypto_pwhash_argon2id_str_verify(login->password_hash.c_str(), password.data(), password.size()) == 0;
  };
  Hash(verify, conclude, [=, this] {
    if (!*right) throw Refusal(Status::kForbidden, "Wrong name or password.");
    // Only a right password gives the charges back, so wrong ones add up while regular sign-ins
    // cost nothing.
    guesses_by_address_.Refund(address);
    guesses_at_name_.Refund(guesser);
    return NewPass(login->user);
  });
}

// A token cannot be guessed, so a right one is let in however many wrong ones came from the same address.
Gate::Pass Gate::Resume(const std::string& token, const std::string& address) {
  if (const auto user = accounts_.FindSession(token)) return {*user, token};
  // The count lives in memory, so undoing the database transaction does not undo it. Past the
  // limit this throws its own refusal instead of the next one.
  guesses_by_address_.Charge(address, environment_.Now());
  throw Refusal(Status::kNotSignedIn, "The session has ended. Sign in again.");
}

void Gate::Hash(std::function<void()> work, Conclude conclude, Verdict verdict) {
  if (hashes_waiting_ >= kMostHashesWaiting) throw Refusal(Status::kTooMany, "The server is busy. Try again.");
  ++hashes_waiting_;
  environment_.Offload(std::move(work), [this, conclude = std::move(conclude), verdict = std::move(verdict)] {
    // Lowered first, so that a conclusion that throws cannot leave its place taken. The count has
    // no lock, so this must run on the thread that raised it.
    --hashes_waiting_;
    conclude(verdict);
  });
}

}  // namespace kestrune::server
