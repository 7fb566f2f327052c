#include "sim/ledger.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace kestrune::sim {
namespace {

using Json = nlohmann::json;

// A request goes out in the frame of its reason, or, for a chest, after its opening; a prize once the results show.
constexpr double kWindow = 5, kPrizeWindow = 90;
// The wheel may start its wait for the next free spin as it begins to turn, and pay when it stops.
constexpr double kSpinWindow = 15;
// The longest that an entry fee waits for its answer, with time to load the match.
constexpr double kFeeWait = 20;
// What is owed when a kill cuts it off may come once the game runs again.
constexpr double kAfterKill = 180;
// A kill excuses what was asked for this long before it.
constexpr double kInFlight = 12;
// The wheel's result shows its prize as it pays it.
constexpr double kResultShown = 1;
// A video's doubled reward is claimed at once.
constexpr double kDoubling = 3;
constexpr std::int64_t kDay = 86400;

// The screens' promises: the coins of the three coin chests and of the medal chest, and the wheel's coin prizes.
constexpr std::int64_t kCoinChests[] = {100, 150, 200};
constexpr std::int64_t kMedalChest = 200, kVideoCoins = 100;
const std::vector<std::int64_t> kWheelCoins = {50, 100, 150, 200};
constexpr int kClaimed = 3, kDayClaimed = 2, kChestAvailable = 3;
constexpr int kSpinnerCard = 0, kRoomKey = 3;

const char* const kCardNames[] = {"Spinner Card", "Rename Card", "Avatar Card", "Private Room Key"};
constexpr std::string_view kWalletPrefix = "sdk.wallet.";

std::string ItemName(int item) {
  return item < kCardKinds ? kCardNames[item] : fmt::format("emoji {}", item - kCardKinds + 1);
}

std::string Amounts(const std::vector<std::int64_t>& amounts) {
  std::string text;
  for (const std::int64_t amount : amounts) text += fmt::format("{}{}", text.empty() ? "" : " or ", amount);
  return text;
}

std::optional<Json> Parse(const std::string& text) {
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) return std::nullopt;
  return json;
}

// A member, or null when there is none.
const Json& Member(const Json& json, const char* key) {
  static const Json none;
  if (!json.is_object()) return none;
  const auto member = json.find(key);
  return member == json.end() ? none : *member;
}

template <class T>
T Read(const Json& json, const char* key, T fallback = {}) {
  const Json& member = Member(json, key);
  return member.is_number() ? member.get<T>() : fallback;
}

}  // namespace

void Ledger::Observe(const Frame& frame) {
  // Entering a match on the device costs its fee, unless it is resumed or a video paid for it.
  if (frame.in_match && !in_match_ && !frame.online) {
    std::vector<std::int64_t> debits;
    for (const std::int64_t fee : fees_) debits.push_back(-fee);
    Owe(frame.time, Kind::kMatch, std::move(debits), "a match entered");
  }
  in_match_ = frame.in_match;
  if (!frame.stored) return;
  const auto changed = [&](const std::string& key) -> const std::string* {
    const auto entry = frame.stored->find(key);
    const std::string* text = entry == frame.stored->end() ? nullptr : std::get_if<std::string>(&entry->second);
    if (!text) return nullptr;
    std::string& last = last_text_[key];
    if (last == *text) return nullptr;
    last = *text;
    return text;
  };
  // The requests first: the records of the same frame may be what they were asked for.
  for (auto entry = frame.stored->lower_bound(kWalletPrefix);
       entry != frame.stored->end() && entry->first.starts_with(kWalletPrefix); ++entry) {
    if (const std::string* text = changed(entry->first)) ReadWallet(frame, *text);
  }
  if (const std::string* text = changed("Inventory")) ReadInventory(frame, *text);
  if (const std::string* text = changed("DailyTaskData")) ReadTasks(frame, *text);
  if (const std::string* text = changed("DailyRewardData")) ReadRewards(frame, *text);
}

void Ledger::ReadWallet(const Frame& frame, const std::string& text) {
  const auto json = Parse(text);
  if (!json || !json->is_array()) return;
  for (const Json& request : *json) {
    if (!request.is_object() || !Member(request, "id").is_string()) continue;
    const std::string id = Member(request, "id").get<std::string>();
    if (!seen_ids_.insert(id).second) continue;
    requests_.push_back({frame.time, id, Read<std::int64_t>(request, "amount"), frame.in_match && frame.online});
    ++changes_;
  }
}

void Ledger::ReadInventory(const Frame& frame, const std::string& text) {
  const auto json = Parse(text);
  if (!json || !json->is_object()) return;
  Records now;
  const Json& cards = Member(*json, "cards");
  const Json& emojis = Member(*json, "emojis");
  for (int i = 0; i < kCardKinds; ++i)
    now.quantities[i] = cards.is_array() && i < static_cast<int>(cards.size()) ? Read<int>(cards[i], "quantity") : 0;
  for (int i = 0; i < kEmojiKinds; ++i) {
    const bool there = emojis.is_array() && i < static_cast<int>(emojis.size());
    now.quantities[kCardKinds + i] = there ? Read<int>(emojis[i], "quantity") : 0;
    now.emoji_prices[i] = there ? Read<std::int64_t>(emojis[i], "price") : 0;
  }
  now.spin_timer = Read<std::int64_t>(*json, "FinalSpinTimer");
  now.free_spin = Read<int>(*json, "canTakeSpin");
  if (inventory_) {
    // A spin begun, or a card used: a moment for a kill.
    if (now.quantities != inventory_->quantities || now.free_spin != inventory_->free_spin) ++changes_;
    for (int item = 0; item < kItemKinds; ++item) {
      const int gained = now.quantities[item] - inventory_->quantities[item];
      if (gained <= 0) continue;
      const std::int64_t price = item < kCardKinds ? (frame.card_prices ? (*frame.card_prices)[item] : 0)
                                                   : now.emoji_prices[item - kCardKinds];
      gains_.push_back({frame.time, item, gained, price});
      ++changes_;
    }
    for (int item = 0; item < kItemKinds && frame.untouched; ++item) {
      if (const int gone = inventory_->quantities[item] - now.quantities[item]; gone > 0)
        noted_.push_back({false, fmt::format("{} {} vanished at {:.2f} s, before anything was tapped", gone,
                                             ItemName(item), frame.time)});
    }
    for (int spent = inventory_->quantities[kSpinnerCard] - now.quantities[kSpinnerCard]; spent > 0; --spent)
      paid_spins_.push_back(frame.time);
    // Every spin's result starts the wait for the next free one again; the first load only sets it.
    if (now.spin_timer != inventory_->spin_timer && inventory_->spin_timer != 0) {
      std::vector<std::int64_t> coins = kWheelCoins;
      Owe(frame.time, Kind::kSpin, std::move(coins), "a spin of the wheel");
    }
  }
  inventory_ = now;
}

void Ledger::ReadTasks(const Frame& frame, const std::string& text) {
  const auto json = Parse(text);
  if (!json || !json->is_object()) return;
  const auto reset = Read<std::int64_t>(*json, "lastResetTimestamp");
  // Once claimed, a reward of this record may not be claimed again; a new day's record starts afresh.
  const auto claim = [&](const std::string& key, int status, int claimed, std::int64_t coins,
                          const std::string& what) {
    const auto [entry, fresh] = task_status_.try_emplace(key, status);
    if (!fresh && entry->second < claimed && status >= claimed) {
      Owe(frame.time, Kind::kReward, {coins}, what);
      Once(key, what);
    }
    entry->second = status;
  };
  if (Member(*json, "tasks").is_array()) {
    for (const Json& task : Member(*json, "tasks")) {
      const int number = Read<int>(task, "taskNo");
      claim(fmt::format("task {} of {}", number, reset), Read<int>(task, "status"), kClaimed,
            Read<std::int64_t>(task, "reward"), fmt::format("task {}", number));
    }
  }
  const Json& chests = Member(*json, "coinChest");
  for (int i = 0; i < static_cast<int>(std::size(kCoinChests)); ++i) {
    if (!chests.is_array() || i >= static_cast<int>(chests.size()) || !chests[i].is_number()) continue;
    claim(fmt::format("coin chest {} of {}", i + 1, reset), chests[i].get<int>(), 1, kCoinChests[i],
          fmt::format("coin chest {}", i + 1));
  }
  const int state = Read<int>(Member(*json, "chest"), "State");
  if (medal_chest_ && medal_chest_->first == reset && medal_chest_->second == kChestAvailable &&
      state != kChestAvailable) {
    Owe(frame.time, Kind::kReward, {kMedalChest}, "the medal chest");
  }
  medal_chest_ = {reset, state};
}

void Ledger::ReadRewards(const Frame& frame, const std::string& text) {
  const auto json = Parse(text);
  if (!json || !json->is_object() || !Member(*json, "rewards").is_array()) return;
  const Json& days = Member(*json, "rewards");
  std::vector<int> status;
  for (const Json& day : days) status.push_back(Read<int>(day, "status"));
  if (status.size() == day_status_.size()) {
    for (std::size_t d = 0; d < status.size(); ++d) {
      if (status[d] < kDayClaimed || day_status_[d] >= kDayClaimed) continue;
      const auto coins = Read<std::int64_t>(days[d], "reward");
      const bool doubled = doubling_ && frame.time - reasons_[*doubling_].time <= kDoubling;
      if (doubled) reasons_[*std::exchange(doubling_, std::nullopt)].spent = true;
      const std::string what = fmt::format("day {}{}", d + 1, doubled ? ", doubled" : "");
      Owe(frame.time, Kind::kReward, {doubled ? 2 * coins : coins}, what);
      // At most one day is paid on one date.
      Once(fmt::format("a day's reward on date {}", frame.utc / kDay), what);
    }
  }
  day_status_ = std::move(status);
  // A streak missed by two dates or more may be kept for the coins of the last day reached, once.
  const std::pair now(Read<int>(*json, "currentday"), Read<std::int64_t>(*json, "lastClaimTimestamp"));
  if (streak_ && now.first == streak_->first + 1 && frame.utc / kDay - streak_->second / kDay >= 2) {
    const auto last = std::ranges::find(days, streak_->first, [](const Json& day) { return Read<int>(day, "day"); });
    if (last != days.end()) Owe(frame.time, Kind::kStreak, {-Read<std::int64_t>(*last, "reward")}, "a streak kept");
  }
  streak_ = now;
}

bool Ledger::WantsTexts(double time) const {
  return std::ranges::any_of(reasons_, [&](const Reason& reason) {
    return reason.kind == Kind::kSpin && reason.prize == Prize::kUnknown && time - reason.time <= kResultShown;
  });
}

// The prizes as the result names them.
void Ledger::Shown(double time, const std::vector<std::string>& texts) {
  for (Reason& reason : reasons_) {
    if (reason.kind != Kind::kSpin || reason.prize != Prize::kUnknown || time - reason.time > kResultShown) continue;
    for (const std::string& text : texts) {
      for (const std::int64_t coins : kWheelCoins) {
        if (text != fmt::format("{} Coins", coins)) continue;
        reason.prize = Prize::kCoins;
        reason.amounts = {coins};
        reason.what = fmt::format("a spin of the wheel for {} coins", coins);
      }
      // The names of the items that it gives are also those of the shop's, which may show beneath.
      if (text == "Better Luck Next Time!") reason.prize = Prize::kNothing;
    }
  }
}

void Ledger::Watched(double time, Video video) {
  ++changes_;
  switch (video) {
    case Video::kCoins: return Owe(time, Kind::kVideoCoins, {kVideoCoins}, "a video for coins");
    case Video::kShopItem: return Owe(time, Kind::kItemVideo, {}, "a video for an item");
    case Video::kSpin: return Owe(time, Kind::kSpinVideo, {}, "a video for a spin");
    case Video::kDoubleDay:
      Owe(time, Kind::kDoublingVideo, {}, "a video to double a day's reward");
      doubling_ = reasons_.size() - 1;
      return;
    case Video::kOther: return;
  }
}

void Ledger::Won(double time) {
  ++changes_;
  Owe(time, Kind::kPrize, {prizes_.begin(), prizes_.end()}, "a match won");
}

void Ledger::Killed(double time) { kills_.push_back(time); }

void Ledger::Owe(double time, Kind kind, std::vector<std::int64_t> amounts, std::string what) {
  if (kind != Kind::kMatch) ++changes_;
  reasons_.push_back({time, kind, std::move(amounts), std::move(what)});
}

void Ledger::Once(const std::string& identity, const std::string& what) {
  if (++claims_[identity] == 2)
    noted_.push_back({true, fmt::format("{} was claimed again: {}", what, identity)});
}

std::vector<LedgerFinding> Ledger::Audit(const std::map<std::string, Outcome>& wallet) const {
  std::vector<LedgerFinding> findings = noted_;
  std::vector<bool> request_used(requests_.size()), reason_used(reasons_.size()), gain_used(gains_.size());
  const auto done = [&](std::size_t r) {
    const auto outcome = wallet.find(requests_[r].id);
    return outcome != wallet.end() && outcome->second.done;
  };
  // The unused request nearest in time to `time` that `fits`, or none.
  const auto nearest = [&](double time, double before, double after, const auto& fits) -> std::optional<std::size_t> {
    std::optional<std::size_t> best;
    for (std::size_t r = 0; r < requests_.size(); ++r) {
      const double lag = requests_[r].time - time;
      if (request_used[r] || lag < -before || lag > after || !fits(requests_[r], r)) continue;
      if (!best || std::abs(lag) < std::abs(requests_[*best].time - time)) best = r;
    }
    return best;
  };
  const auto kill_between = [&](double from, double to) {
    return std::ranges::any_of(kills_, [&](double kill) { return kill >= from && kill <= to; });
  };
  const auto owes_coins = [](const Reason& reason) {
    return reason.kind == Kind::kReward || reason.kind == Kind::kVideoCoins || reason.kind == Kind::kPrize ||
           reason.prize == Prize::kCoins;
  };

  // Items bought: the debit of their price goes out with them.
  for (std::size_t g = 0; g < gains_.size(); ++g) {
    const Gain& gain = gains_[g];
    if (gain.price <= 0) continue;
    const auto paid = nearest(gain.time, kWindow, kWindow, [&](const Request& request, std::size_t) {
      return request.amount == -gain.count * gain.price;
    });
    if (!paid) continue;
    request_used[*paid] = gain_used[g] = true;
    if (!done(*paid))
      findings.push_back({true, fmt::format("at {:.2f} s {} {} were gained, but the wallet refused their {} coins",
                                            gain.time, gain.count, ItemName(gain.item), -requests_[*paid].amount)});
  }
  // Items won: one for each spin of the wheel or video for one.
  for (std::size_t g = 0; g < gains_.size(); ++g) {
    const Gain& gain = gains_[g];
    if (gain_used[g] || gain.count != 1) continue;
    std::optional<std::size_t> best;
    for (std::size_t r = 0; r < reasons_.size(); ++r) {
      const Reason& reason = reasons_[r];
      const bool wins = reason.kind == Kind::kItemVideo ||
                        (reason.kind == Kind::kSpinVideo && gain.item == kSpinnerCard) ||
                        (reason.kind == Kind::kSpin && reason.prize == Prize::kUnknown &&
                         (gain.item == kSpinnerCard || gain.item == kRoomKey || gain.item >= kCardKinds));
      const double lag = gain.time - reason.time;
      if (reason_used[r] || !wins || lag < -kWindow || lag > (reason.kind == Kind::kSpin ? kSpinWindow : kWindow))
        continue;
      if (!best || std::abs(reason.time - gain.time) < std::abs(reasons_[*best].time - gain.time)) best = r;
    }
    if (best) reason_used[*best] = gain_used[g] = true;
  }
  // Coins owed, then the wheel's coin prizes: each paid by one credit of its amount.
  for (const bool spins : {false, true}) {
    for (std::size_t r = 0; r < reasons_.size(); ++r) {
      const Reason& reason = reasons_[r];
      const bool unknown_spin = reason.kind == Kind::kSpin && reason.prize == Prize::kUnknown;
      if (reason_used[r] || (spins ? !unknown_spin : !owes_coins(reason))) continue;
      const double window = reason.kind == Kind::kPrize ? kPrizeWindow : spins ? kSpinWindow : kWindow;
      const auto fits = [&](const Request& request, std::size_t) {
        return std::ranges::find(reason.amounts, request.amount) != reason.amounts.end();
      };
      auto paid = nearest(reason.time, kWindow, window, fits);
      // Cut off by a kill, it may be paid once the game runs again.
      if (!paid) {
        paid = nearest(reason.time, 0, kAfterKill, [&](const Request& request, std::size_t index) {
          return fits(request, index) && kill_between(reason.time, request.time);
        });
      }
      if (!paid) continue;
      request_used[*paid] = reason_used[r] = true;
      if (!done(*paid))
        findings.push_back({false, fmt::format("{} at {:.2f} s was owed {} coins, but the wallet refused them",
                                               reason.what, reason.time, requests_[*paid].amount)});
    }
  }
  // Entry fees, taken before the match is entered.
  for (std::size_t r = 0; r < reasons_.size(); ++r) {
    const Reason& reason = reasons_[r];
    if (reason.kind != Kind::kMatch) continue;
    const auto paid = nearest(reason.time, kFeeWait, kWindow, [&](const Request& request, std::size_t index) {
      return done(index) && std::ranges::find(reason.amounts, request.amount) != reason.amounts.end();
    });
    if (paid) request_used[*paid] = reason_used[r] = true;
  }
  // A fee taken after the game stopped waiting for it is paid back.
  for (std::size_t back = 0; back < requests_.size(); ++back) {
    if (request_used[back] || requests_[back].amount <= 0 || !fees_.contains(requests_[back].amount)) continue;
    const auto fee = nearest(requests_[back].time, kAfterKill, 0, [&](const Request& request, std::size_t index) {
      return done(index) && request.amount == -requests_[back].amount;
    });
    if (fee) request_used[back] = request_used[*fee] = true;
  }
  // A streak kept for coins, paid while its offer shows.
  for (std::size_t r = 0; r < reasons_.size(); ++r) {
    const Reason& reason = reasons_[r];
    if (reason.kind != Kind::kStreak) continue;
    const auto paid = nearest(reason.time, 0, kAfterKill, [&](const Request& request, std::size_t index) {
      return done(index) && request.amount == reason.amounts.front();
    });
    if (paid) request_used[*paid] = reason_used[r] = true;
  }
  // An emoji thrown in an online match.
  for (std::size_t r = 0; r < requests_.size(); ++r) {
    const Request& request = requests_[r];
    if (request_used[r] || request.amount >= 0 || !request.online || !inventory_) continue;
    if (std::ranges::find(inventory_->emoji_prices, -request.amount) != inventory_->emoji_prices.end())
      request_used[r] = true;
  }

  // What is left does not add up, but each kill excuses the last thing lost that was under way when it came.
  struct Loss {
    double time;
    bool excusable;
    std::string why;
  };
  std::vector<Loss> losses;
  for (std::size_t r = 0; r < requests_.size(); ++r) {
    const Request& request = requests_[r];
    const auto outcome = wallet.find(request.id);
    if (outcome == wallet.end()) {
      losses.push_back({request.time, false,
                        fmt::format("a request for {} coins at {:.2f} s never reached the wallet", request.amount,
                                    request.time)});
    } else if (!request_used[r] && outcome->second.done && request.amount > 0) {
      findings.push_back({true, fmt::format("{} coins were credited at {:.2f} s for nothing", request.amount,
                                            request.time)});
    } else if (!request_used[r] && outcome->second.done) {
      losses.push_back({request.time, true,
                        fmt::format("{} coins were taken at {:.2f} s for nothing", -request.amount, request.time)});
    }
  }
  for (std::size_t g = 0; g < gains_.size(); ++g) {
    if (gain_used[g]) continue;
    const Gain& gain = gains_[g];
    findings.push_back({true, fmt::format("{} {} gained at {:.2f} s were neither paid for nor won", gain.count,
                                          ItemName(gain.item), gain.time)});
  }
  for (std::size_t r = 0; r < reasons_.size(); ++r) {
    const Reason& reason = reasons_[r];
    if (reason_used[r] || !owes_coins(reason)) continue;
    // A reward claimed or a prize shown is paid in the same frame, or by the game's next run.
    losses.push_back({reason.time, reason.kind != Kind::kReward && reason.kind != Kind::kSpin,
                      fmt::format("{} at {:.2f} s was owed {} coins, which never came", reason.what, reason.time,
                                  Amounts(reason.amounts))});
  }
  // A spin paid for must come to its result, if need be in the game's next run.
  std::vector<bool> result_used(reasons_.size());
  for (const double paid : paid_spins_) {
    std::optional<std::size_t> result;
    for (std::size_t r = 0; r < reasons_.size() && !result; ++r) {
      const double lag = reasons_[r].time - paid;
      if (reasons_[r].kind == Kind::kSpin && !result_used[r] && lag >= 0 &&
          (lag <= kSpinWindow || (lag <= kAfterKill && kill_between(paid, reasons_[r].time))))
        result = r;
    }
    if (result) {
      result_used[*result] = true;
    } else {
      losses.push_back({paid, false, fmt::format("a Spinner Card spent at {:.2f} s never came to a result", paid)});
    }
  }
  // A video watched for an item or a doubled reward must give it.
  for (std::size_t r = 0; r < reasons_.size(); ++r) {
    const Reason& reason = reasons_[r];
    if ((reason.kind == Kind::kItemVideo && !reason_used[r]) || (reason.kind == Kind::kDoublingVideo && !reason.spent))
      losses.push_back({reason.time, true, fmt::format("{} at {:.2f} s gave nothing", reason.what, reason.time)});
  }
  std::ranges::sort(losses, {}, &Loss::time);
  for (const double kill : kills_) {
    const auto last = std::ranges::find_if(losses.rbegin(), losses.rend(), [&](const Loss& loss) {
      return loss.excusable && loss.time <= kill && kill - loss.time <= kInFlight;
    });
    if (last != losses.rend()) losses.erase(std::next(last).base());
  }
  for (Loss& loss : losses) findings.push_back({false, std::move(loss.why)});
  return findings;
}

std::string Ledger::Summary() const {
  std::map<std::string, int> counts;
  for (const Reason& reason : reasons_) ++counts[reason.what.substr(0, reason.what.find(','))];
  int credits = 0, debits = 0;
  for (const Request& request : requests_) ++(request.amount > 0 ? credits : debits);
  std::string text = fmt::format("{} credits, {} debits, {} items gained, {} kills", credits, debits, gains_.size(),
                                 kills_.size());
  for (const auto& [what, count] : counts) text += fmt::format("; {} x {}", count, what);
  return text;
}

}  // namespace kestrune::sim
