// The players, spread over a few threads, each with an event loop of its own and its share of them. Friends who play
// together are on one thread, which is all that they share.
#pragma once

#include <boost/asio/io_context.hpp>
#include <thread>

#include "load/player.h"

namespace kestrune::load {

class Crowd {
 public:
  struct Settings {
    std::uint16_t port = 0;
    std::int64_t entry_fee = 0;
    int threads = 1;
    Player::Goal goal = Player::Goal::kPlay;
    // Players who play are brought in at this rate; players who sign up, this many at a time, since the server
    // hashes their passwords one after another and is busy beyond a few dozen.
    double starts_per_second = 500;
    int most_signing_up = 24;
    std::function<void(const PlayerPlan&)> keep_token;  // From any of the threads.
  };

  // Starts them at once. Each plan's company must be shared only by plans on the same thread: see Thread().
  Crowd(const Settings& settings, const std::vector<PlayerPlan>& plans, Census& census);
  ~Crowd();

  // Which of `threads` a company keeps to, by the index of its first player.
  static int Thread(int first_index, int threads) { return first_index % threads; }

  // Gives the players `grace` to hear the answers that they still wait for, stops them, ends the threads and returns
  // what they saw.
  Tally Finish(std::chrono::milliseconds grace);

 private:
  class Shard;
  std::vector<std::unique_ptr<Shard>> shards_;
};

}  // namespace kestrune::load
