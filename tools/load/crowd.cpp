#include "load/crowd.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>

namespace kestrune::load {
namespace {

constexpr std::chrono::milliseconds kStartStep{20}, kGoodbye{200};

}  // namespace

class Crowd::Shard {
 public:
  Shard(const Settings& settings, std::vector<PlayerPlan> plans, Census& census, unsigned seed)
      : settings_(settings), random_(seed), surroundings_{io_,    settings.port, settings.entry_fee, census,
                                                          tally_, random_,       settings.keep_token} {
    for (PlayerPlan& plan : plans) {
      players_.push_back(std::make_unique<Player>(surroundings_, std::move(plan), settings.goal, [this, &census] {
        census.done++;
        Next();
      }));
    }
    boost::asio::post(io_, [this] { Begin(); });
    thread_ = std::jthread([this] { io_.run(); });
  }

  ~Shard() { End(); }

  void StopPlayers() {
    boost::asio::post(io_, [this] {
      stopped_ = true;
      starter_.cancel();
      for (const auto& player : players_) player->Stop();
    });
  }

  Tally End() {
    work_.reset();
    io_.stop();
    if (thread_.joinable()) thread_.join();
    players_.clear();  // Before the loop that their timers belong to.
    return tally_;
  }

 private:
  void Begin() {
    if (settings_.goal == Player::Goal::kPlay) return StartSome();
    const int at_once = std::max(1, settings_.most_signing_up / settings_.threads);
    for (int i = 0; i < at_once; ++i) Next();
  }

  // Brings players in at the crowd's rate, this thread taking its share of it.
  void StartSome() {
    owed_ += settings_.starts_per_second / settings_.threads * std::chrono::duration<double>(kStartStep).count();
    for (; owed_ >= 1 && started_ < players_.size(); owed_ -= 1) players_[started_++]->Start();
    if (started_ == players_.size() || stopped_) return;
    starter_.expires_after(kStartStep);
    starter_.async_wait([this](boost::system::error_code error) {
      if (!error) StartSome();
    });
  }

  // In signing up, the next starts when one is done.
  void Next() {
    if (settings_.goal == Player::Goal::kSignUp && !stopped_ && started_ < players_.size())
      players_[started_++]->Start();
  }

  Settings settings_;
  boost::asio::io_context io_{1};
  boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work_{io_.get_executor()};
  boost::asio::steady_timer starter_{io_};
  std::mt19937 random_;
  Tally tally_;
  Surroundings surroundings_;
  std::vector<std::unique_ptr<Player>> players_;
  std::size_t started_ = 0;
  double owed_ = 0;
  bool stopped_ = false;
  std::jthread thread_;
};

Crowd::Crowd(const Settings& settings, const std::vector<PlayerPlan>& plans, Census& census) {
  std::vector<std::vector<PlayerPlan>> shares(settings.threads);
  std::map<const Company*, int> threads;
  for (const PlayerPlan& plan : plans) {
    const auto [company, first] = threads.try_emplace(plan.company.get(), Thread(plan.index, settings.threads));
    shares[company->second].push_back(plan);
  }
  for (int thread = 0; thread < settings.threads; ++thread) {
    shards_.push_back(std::make_unique<Shard>(settings, std::move(shares[thread]), census, 1 + thread));
  }
}

Crowd::~Crowd() = default;

Tally Crowd::Finish(std::chrono::milliseconds grace) {
  // The players play on meanwhile, so that what they sent last is answered; what they send now is not timed.
  std::this_thread::sleep_for(grace);
  for (const auto& shard : shards_) shard->StopPlayers();
  std::this_thread::sleep_for(kGoodbye);
  Tally all;
  for (const auto& shard : shards_) all.Add(shard->End());
  shards_.clear();
  return all;
}

}  // namespace kestrune::load
