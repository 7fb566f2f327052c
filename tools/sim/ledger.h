// The monkey soak's book of coins and items. It watches what a phone stores after every frame (its inventory, its
// daily records and the wallet requests waiting to go out), hears of the videos watched, the matches entered and won
// and the kills, and at the end reads what the server's wallet carried out. Each reward that the records show claimed
// must have been credited once, each item gained must have been paid for or won, and each coin that moved must have
// a reason. What was in flight when the phone was killed may be lost: one thing for each kill.
//
// It knows the rules of the game only as a player could learn them: what the records say is owed, the prizes that
// the screens promise, and the prices that the shop shows.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/preferences.h"

namespace kestrune::sim {

inline constexpr int kCardKinds = 4, kEmojiKinds = 16, kItemKinds = kCardKinds + kEmojiKinds;

struct LedgerFinding {
  bool duplicated;  // Else lost.
  std::string why;
};

class Ledger {
 public:
  enum class Video { kCoins, kShopItem, kSpin, kDoubleDay, kOther };

  // What a phone has stored after a frame, and what its screens show then.
  struct Frame {
    double time = 0;       // Seconds of simulation.
    std::int64_t utc = 0;  // The server's clock.
    const PreferenceMap* stored = nullptr;
    // The prices that the shop shows now, by card place; none while the game is not running.
    std::optional<std::array<std::int64_t, kCardKinds>> card_prices;
    bool in_match = false, online = false;
    // Nothing has been tapped since the game started, so nothing can have been used.
    bool untouched = false;
  };

  // What the wallet made of one request, by its id.
  struct Outcome {
    std::int64_t amount = 0;
    bool done = false;
  };

  // The entry fees that a match on the device may take, and the prizes that one won against the computer may pay.
  Ledger(std::set<std::int64_t> fees, std::set<std::int64_t> prizes)
      : fees_(std::move(fees)), prizes_(std::move(prizes)) {}

  void Observe(const Frame& frame);
  // Whether a spin of the wheel has just ended, and the texts on the screen would say its prize.
  bool WantsTexts(double time) const;
  void Shown(double time, const std::vector<std::string>& texts);
  void Watched(double time, Video video);
  void Won(double time);
  void Killed(double time);

  // Everything that does not add up. `wallet` holds every request that the server carried out or refused.
  std::vector<LedgerFinding> Audit(const std::map<std::string, Outcome>& wallet) const;

  // Grows whenever a coin or an item changes hands: for a kill right after a paying tap.
  int changes() const { return changes_; }
  // How often each kind of thing happened, for the report of a long run.
  std::string Summary() const;

 private:
  enum class Kind { kReward, kVideoCoins, kPrize, kSpin, kItemVideo, kSpinVideo, kDoublingVideo, kMatch, kStreak };
  // Something that moves coins or gives an item: a reward claimed, a prize won, a spin of the wheel, a match entered.
  // What the wheel's result says it gives.
  enum class Prize { kUnknown, kCoins, kNothing };
  struct Reason {
    double time;
    Kind kind;
    std::vector<std::int64_t> amounts;  // Any one of them; a credit above 0, a debit below.
    std::string what;
    Prize prize = Prize::kUnknown;
    bool spent = false;  // For a video that doubles a day's reward: it did.
  };
  struct Request {
    double time;
    std::string id;
    std::int64_t amount;
    bool online;  // Asked for in an online match, where a thrown emoji is paid for.
  };
  struct Gain {
    double time;
    int item;  // A card place, or kCardKinds + an emoji's place.
    int count;
    std::int64_t price;  // Each.
  };
  struct Records {
    std::array<int, kItemKinds> quantities{};
    std::array<std::int64_t, kEmojiKinds> emoji_prices{};
    std::int64_t spin_timer = 0;
    int free_spin = 0;
  };

  void ReadInventory(const Frame& frame, const std::string& text);
  void ReadTasks(const Frame& frame, const std::string& text);
  void ReadRewards(const Frame& frame, const std::string& text);
  void ReadWallet(const Frame& frame, const std::string& text);
  void Owe(double time, Kind kind, std::vector<std::int64_t> amounts, std::string what);
  // Counts a reward that may be claimed only once; a second claim is a finding.
  void Once(const std::string& identity, const std::string& what);

  std::set<std::int64_t> fees_, prizes_;
  std::vector<Reason> reasons_;
  std::vector<Request> requests_;
  std::vector<Gain> gains_;
  std::vector<double> kills_;
  std::vector<double> paid_spins_;  // When a Spinner Card was spent.
  std::vector<LedgerFinding> noted_;  // Found as they happened.
  std::set<std::string> seen_ids_;
  std::map<std::string, int> claims_;  // By what makes each reward one of its kind.

  std::map<std::string, std::string, std::less<>> last_text_;  // By preference key.
  std::optional<Records> inventory_;
  std::map<std::string, int> task_status_;  // By the record's reset and the task's number, or the chest's place.
  std::optional<std::pair<std::int64_t, int>> medal_chest_;  // The record's reset and the chest's state.
  std::vector<int> day_status_;
  std::optional<std::pair<int, std::int64_t>> streak_;  // The day reached, and when it was last claimed or changed.
  std::optional<std::size_t> doubling_;  // The reason of a video that doubles the next day's reward claimed.
  bool in_match_ = false;
  int changes_ = 0;
};

}  // namespace kestrune::sim
