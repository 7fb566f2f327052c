#include "sim/devices_trial.h"

#include <array>
#include <map>

#include "game/match/control_manager.h"
#include "game/menu/cloud_record.h"
#include "game/online/multiplayer_manager.h"
#include "game/records/game_manager.h"
#include "game/records/record_json.h"
#include "sim/autoplayer.h"
#include "sim/online_table.h"
#include "sim/table.h"

namespace kestrune::sim {
namespace {

constexpr const char* kAccount = "ann";
constexpr const char* kPassword = "correct horse";
// Enough that neither phone runs out of coins for matches and purchases in a run.
constexpr std::int64_t kOpeningBalance = 1'000'000;
constexpr int kPhases = 4, kActsPerPhase = 5;
// A kill as the game is put aside comes within this many frames, before or after the save's answer.
constexpr int kMostFramesToKill = 8;
constexpr int kActsPerKill = 8, kActsPerOutage = 6, kActsPerRestart = 20, kActsPerKillInAMatch = 300;
constexpr Seconds kLongestSettle = 180, kLongestOutage = 20;
constexpr double kLongestWithoutATurn = 90, kLongestMatch = 3 * 3600;
constexpr std::string_view kChangesToSend = "it has changes to send", kUnanswered = "a save is unanswered";

// Panels that an act may leave open, and how each is closed.
constexpr const char* kCloseButtons[] = {
    "SpinResult/Continue",          "WheelPanel/Card/Close",   "Purchase/Card/Close",    "CardPurchase/Card/Close",
    "InsufficientCoins/Card/Close", "ShopPage/Card/Close",     "ClaimReward/Card/Close", "DailyRewardPanel/Card/Close",
    "RejoinGamePanel/Card/Discard", "LearnToPlay/Card/NotNow",
};

// What the ledger counts: each statistic, the experience as points across all levels, and each card and emoji.
using Tally = std::map<std::string, std::int64_t>;

Tally Count(const CloudRecord& record) {
  Tally tally;
  SerializablePlayerData player = record.playerData;
  player.Fields([&](const char* key, auto& value) {
    if constexpr (std::same_as<std::remove_cvref_t<decltype(value)>, int>) tally[key] = value;
  });
  // The level and the experience in it are one count, and the tutorial is a flag. The profile counts the matches and
  // the losses again from the matches of each kind and the wins whenever it shows them.
  for (const char* key : {"playerLevel", "playerExperience", "isTutorialCompleted", "totalMatches", "totalLoses"})
    tally.erase(key);
  std::int64_t points = player.playerExperience;
  for (int level = 1; level < player.playerLevel; ++level) points += PlayerData::MaxXp(level);
  tally["experience"] = points;
  for (const Card& card : record.inventoryData.cards) tally[card.Name()] = card.Quantity();
  for (const Emojis& emoji : record.inventoryData.emojis)
    tally[fmt::format("emoji {}", emoji.Index())] = emoji.Quantity();
  return tally;
}

Tally Plus(Tally tally, const Tally& more, int sign = 1) {
  for (const auto& [key, count] : more) tally[key] += sign * count;
  return tally;
}

std::string Differences(const Tally& found, const Tally& expected) {
  std::string text;
  for (const auto& [key, count] : expected) {
    const std::int64_t seen = found.contains(key) ? found.at(key) : 0;
    if (seen != count) text += fmt::format("\n  {}: {} and not {}", key, seen, count);
  }
  return text;
}

// The player's records on the phone, as the cloud save would build them.
CloudRecord Local() {
  GameManager& game = *GameManager::Instance();
  return {.playerData = SerializablePlayerData::FromPlayerData(game.playerdata),
          .inventoryData = Inventory::Current(),
          .dailytaskData = game.GetDailytaskData(),
          .dailyrewardData = game.GetDailyRewardData()};
}

class TwoDevices {
 public:
  TwoDevices(std::uint64_t seed, bool faults, const std::function<bool(std::string_view)>& expected)
      : faults_(faults), expected_(expected), random_(~seed), simulator_(Options(seed)) {}

  void Run() {
    second_.Kill();  // Installed later.
    SignIn(first_, true);
    Settle(first_);
    opening_ = Snapshot(first_);
    base_[&first_] = opening_;
    Phone* online = &first_;
    for (int phase = 0; phase < kPhases; ++phase) {
      online = &Switch(*online);
      for (int act = 0; act < kActsPerPhase; ++act) {
        // In turn, or at the same time: the other buys from its shop, cut off.
        if (random_.Range(0, 2) == 0) Buy(Other(*online));
        Play(*online);
        Fault(*online);
      }
    }
    // Each comes online again, in turn, to send what it has and to take what the other sent.
    for (int round = 0; round < 3; ++round) online = &Switch(*online);
    Audit(*online);
  }

 private:
  static SimulatorOptions Options(std::uint64_t seed) {
    SimulatorOptions options{.seed = seed};
    options.server.guests = false;
    options.server.opening_balance = kOpeningBalance;
    return options;
  }

  Phone& Other(Phone& phone) { return &phone == &first_ ? second_ : first_; }

  bool TryTap(Phone& phone, std::string_view name) {
    if (!phone.running() || !phone.CanTap(name)) return false;
    phone.Tap(name);
    simulator_.Wait(0.3f);
    return true;
  }

  void Tidy(Phone& phone) {
    for (const char* button : kCloseButtons) TryTap(phone, button);
  }

  // Starts the game if it is not running, and signs in, through the platform's screen if it asks.
  void SignIn(Phone& phone, bool create = false) {
    if (!phone.running()) phone.Start();
    simulator_.WaitUntil("the menu", [&] { return phone.Inside([] { return Scenes().current().name == "Menu"; }); });
    simulator_.Wait(1);
    TryTap(phone, "Terms/Card/Accept");
    CloseDailyReward(simulator_, phone);
    if (phone.CanTap("Card/Name")) {
      for (const auto& [field, text] : {std::pair("Card/Name", kAccount), std::pair("Card/Password", kPassword)}) {
        phone.Tap(field);
        phone.Type(text);
      }
      phone.Tap(create ? "Create" : "Enter");
    }
    simulator_.WaitUntil(
        "the sign-in", [&] { return phone.Inside(MultiplayerManager::isSignIn); }, kLongestSettle);
  }

  // What keeps the phone from being signed in, with nothing unsent or unanswered, and agreed on the cloud's latest
  // revision; empty when nothing does.
  std::string Unsettled(Phone& phone) {
    if (!phone.running()) return "the game is not running";
    if (!phone.Inside(MultiplayerManager::isSignIn)) return "it is not signed in";
    const auto revision = simulator_.network().database().First("SELECT revision FROM saved_games WHERE user = ?",
                                                                OnlineTable::User(phone));
    return phone.Inside([&]() -> std::string {
      if (Prefs().HasKey("cloud_pending")) return std::string(kUnanswered);
      const std::string on = Prefs().GetString("cloud_revision");
      if (!revision || on != std::to_string(revision->Whole(0)))
        return fmt::format("it has agreed on revision {} of the cloud's {}", on, revision ? revision->Whole(0) : 0);
      // The daily records change by themselves as time goes by; what the ledger counts does not.
      const std::string synced = Prefs().GetString("cloud_synced");
      CloudRecord agreed;
      if (synced.empty()) return "it has agreed on nothing";
      FromJson(Json::parse(synced), agreed);
      if (Count(agreed) != Count(Local())) return std::string(kChangesToSend);
      return "";
    });
  }

  void Settle(Phone& phone) {
    const double end = simulator_.elapsed() + kLongestSettle;
    for (std::string why = Unsettled(phone); !why.empty(); why = Unsettled(phone)) {
      if (simulator_.elapsed() > end) {
        throw DevicesFinding{DevicesFinding::Kind::kStuck, "the records never settle: " + why};
      }
      // The game saves at the end of a match and when it is put aside, but not after each change, and it sends a save
      // that failed with the next one.
      if (why == kChangesToSend || why == kUnanswered) {
        phone.device().SetPaused(true);
        simulator_.Step();
        phone.device().SetPaused(false);
      }
      simulator_.Wait(2);
    }
  }

  Tally Snapshot(Phone& phone) { return Count(phone.Inside(Local)); }

  // What the phone gained since its last snapshot is booked, and it starts anew.
  void Book(Phone& phone) {
    const Tally now = Snapshot(phone);
    gained_ = Plus(gained_, Plus(now, base_[&phone], -1));
    base_[&phone] = now;
  }

  // `online` is cut off, and the other comes online: started afresh, it signs in, and merges and sends what it has.
  Phone& Switch(Phone& online) {
    Phone& next = Other(online);
    // What it spent reaches the cloud before the other can spend it too; each phone's gains while cut off are its own.
    Settle(online);
    Book(online);
    online.uplink.up = false;
    if (next.running() && base_.contains(&next)) Book(next);
    if (next.running()) next.Kill();
    next.uplink.up = true;
    next.uplink.latency = 0.02;
    SignIn(next, false);
    Settle(next);
    base_[&next] = Snapshot(next);
    return next;
  }

  // What it reads from the cloud when it comes back is nothing new: the other phone is cut off. So the ledger books
  // what it gained before, and starts anew once it is back, as if a merge had added nothing, which it must not.
  void Restart(Phone& phone) {
    Book(phone);
    phone.Kill();
    phone.Start();
    if (phone.uplink.up) {
      SignIn(phone);
      Settle(phone);
    }
    base_[&phone] = Snapshot(phone);
  }

  // An act that the screen does not allow, because a panel came up meanwhile, is not done.
  template <class Act>
  void Attempt(Phone& phone, Act act) try {
    if (!phone.running()) return;
    Tidy(phone);
    act();
    Tidy(phone);
  } catch (const LoggedError&) {
    throw;
  } catch (const Failure&) {
    if (!phone.running()) throw;
  }

  void Play(Phone& phone) {
    Attempt(phone, [&] {
      const int choice = random_.Range(0, 10);
      if (choice < 3) {
        PlayAMatch(phone);
      } else if (choice < 6) {
        BuySomething(phone);
      } else if (choice < 8) {
        Spin(phone);
      } else {
        ClaimADay(phone);
      }
    });
  }

  void Buy(Phone& phone) {
    Attempt(phone, [&] { BuySomething(phone); });
  }

  // Against the computer, to the end, and back to the menu; killed half way now and then, when it is not resumed.
  void PlayAMatch(Phone& phone) {
    Table table(simulator_, phone);
    const int players = 2 + random_.Range(0, 3);
    table.StartMatch(MatchMode::kComputer, players, kColours[random_.Range(0, kColourCount)]);
    Autoplayer player(simulator_, phone, random_.Next());
    double last_turn = simulator_.elapsed();
    const Subscription progress = phone.Inside(
        [&] { return ControlManager::OnAnyPlayerTurn.Subscribe([&](Colour) { last_turn = simulator_.elapsed(); }); });
    const double end = simulator_.elapsed() + kLongestMatch;
    while (player.playing()) {
      player.Act();
      if (simulator_.elapsed() > std::min(last_turn + kLongestWithoutATurn, end))
        throw DevicesFinding{DevicesFinding::Kind::kStuck, "the match does not go on"};
      if (random_.Range(0, kActsPerKillInAMatch) == 0) return Restart(phone);
    }
    simulator_.Wait(random_.Between(3.1f, 10));
    if (phone.Sees("TAP TO CONTINUE")) phone.TapAt(Screen::kLayout / 2.f);
    simulator_.Wait(2);
    TryTap(phone, "Results/Card/Menu");
    simulator_.WaitUntil("the menu", [&] { return phone.Inside([] { return Scenes().current().name == "Menu"; }); });
    simulator_.Wait(1);
  }

  // One to three of a card or an emoji.
  void BuySomething(Phone& phone) {
    if (!TryTap(phone, "RewardColumn/Shop/Open")) return;
    const bool emoji = random_.Range(0, 2) == 0;
    if (emoji) TryTap(phone, "Emojis");
    const std::string item =
        emoji ? fmt::format("Emoji{}", random_.Range(1, 17)) : fmt::format("Card{}", random_.Range(1, 5));
    if (TryTap(phone, item + "/Buy")) {
      for (int more = random_.Range(0, 3); more > 0; --more) TryTap(phone, "More");
      TryTap(phone, "Purchase/Card/Chooser/Buy");
    }
  }

  // A free spin, or one for a Spinner Card.
  void Spin(Phone& phone) {
    if (!TryTap(phone, "Wheel/Open") || !TryTap(phone, "Spin")) return;
    for (double end = simulator_.elapsed() + 20; simulator_.elapsed() < end && !phone.Sees("Tap to continue");)
      simulator_.Wait(0.5f);
  }

  void ClaimADay(Phone& phone) {
    if (!TryTap(phone, "RewardColumn/DailyReward/Open")) return;
    for (int day = 1; day <= DailyRewardData::kDays; ++day) {
      if (TryTap(phone, fmt::format("DailyRewardPanel/Card/Days/Day{}", day))) TryTap(phone, "ClaimReward/Card/Claim");
    }
  }

  void Fault(Phone& online) {
    if (random_.Range(0, kActsPerKill) == 0) {
      // Either phone, the one that is cut off included; often as it is put aside, and saves.
      Phone& phone = random_.Range(0, 2) == 0 ? online : Other(online);
      if (phone.running() && random_.Range(0, 2) == 0) {
        phone.device().SetPaused(true);
        simulator_.Wait(random_.Range(0, kMostFramesToKill) * Simulator::kFrame);
      }
      if (phone.running()) Restart(phone);
    }
    if (random_.Range(0, kActsPerOutage) == 0) {
      online.uplink.up = false;
      simulator_.Wait(random_.Between(1, kLongestOutage));
      online.uplink.up = true;
    }
    if (faults_ && random_.Range(0, kActsPerRestart) == 0) simulator_.network().RestartServer();
  }

  // The cloud's record must hold what the first phone began with and all that either gained, and both phones must
  // show it.
  void Audit(Phone& last) {
    const auto stored =
        simulator_.network().database().First("SELECT data FROM saved_games WHERE user = ?", OnlineTable::User(last));
    if (!stored) throw DevicesFinding{DevicesFinding::Kind::kLost, "the cloud holds no record"};
    const server::Blob& data = stored->Bytes(0);
    CloudRecord cloud;
    FromJson(Json::parse(data.begin(), data.end()), cloud);
    const Tally held = Count(cloud), expected = Plus(opening_, gained_);
    if (held != expected)
      throw DevicesFinding{
          DevicesFinding::Kind::kLost,
          "the cloud's record holds, of what was gained on either phone:" + Differences(held, expected)};
    for (Phone* phone : {&first_, &second_}) {
      if (const Tally shown = Snapshot(*phone); shown != held)
        throw DevicesFinding{DevicesFinding::Kind::kDiverged,
                             "a phone's records differ from the cloud's:" + Differences(shown, held)};
      for (const auto& line : phone->ports.log.lines) {
        if (line.level == LogLevel::kWarning && !expected_(line.text)) throw LoggedError(line.text);
      }
    }
  }

  bool faults_;
  const std::function<bool(std::string_view)>& expected_;
  Random random_;
  Simulator simulator_;
  Phone& first_ = simulator_.phone("first");
  Phone& second_ = simulator_.phone("second");
  Tally opening_, gained_;
  std::map<Phone*, Tally> base_;  // Each phone's records when its gains were last booked.
};

}  // namespace

void PlayOnTwoDevices(std::uint64_t seed, bool faults, const std::function<bool(std::string_view)>& expected) {
  TwoDevices(seed, faults, expected).Run();
}

}  // namespace kestrune::sim
