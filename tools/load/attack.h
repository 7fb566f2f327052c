// Misbehaving clients beside the crowd, of the kinds that a server open to strangers must bear without its players
// noticing: connections that keep asking and never read the answers, and accounts that upload pictures as fast as
// they are let. Each runs on threads of its own, with blocking sockets, until it is stopped.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kestrune::load {

enum class Attack {
  kNone,
  // 300 signed-in connections from three addresses, each sending requests and never reading.
  kStall,
  // 250 accounts, each from an address of its own, uploading ten legal pictures of 1024 by 1024 pixels, 16 bits a
  // channel, every ten seconds.
  kAvatars,
};

// One account that attacks, signed up beforehand from an address of its own.
struct Intruder {
  std::string login, token;
  std::string source;  // Where it connects from in the attack.
};

// How many accounts an attack needs, the addresses that it comes from, and those that they sign up from beforehand,
// a few to an address, as the server limits how many accounts one address makes.
int IntrudersOf(Attack attack);
std::string AttackSource(Attack attack, int index);
std::string SignUpSource(Attack attack, int index);

class Attackers {
 public:
  struct Counts {
    std::atomic<std::int64_t> sent{0}, cut_off{0}, refused_busy{0}, accepted{0};
  };

  // Starts them. `port` is the server's, on 127.0.0.1.
  Attackers(Attack attack, std::uint16_t port, std::vector<Intruder> intruders);
  ~Attackers();
  Attackers(const Attackers&) = delete;
  Attackers& operator=(const Attackers&) = delete;

  const Counts& counts() const { return counts_; }

 private:
  struct Gang;

  Counts counts_;
  std::atomic<bool> stopping_{false};
  std::vector<std::unique_ptr<Gang>> gangs_;
};

// A PNG of 1024 by 1024 pixels at 16 bits a channel that the server accepts as an avatar, a few hundred KiB.
std::string LargestAvatar();

}  // namespace kestrune::load
