// How long the match has been going, in game time.
#pragma once

#include "engine/widgets/label.h"

namespace kestrune {

// Counts game time in a routine that runs every frame and writes it to the label as minutes and
// seconds. StartGameTimer ends an earlier count first, so two never write at once.
class MatchClock : public Owner {
 public:
  MatchClock(Owner& whole, Ref<Label> game_timer_txt) : Owner(PartOf{whole}), label_(std::move(game_timer_txt)) {}

  void StartGameTimer(Seconds from) {
    StopTimer();
    Run(Count(from));
  }
  // The label keeps its last reading.
  void StopTimer() { StopRoutines(); }

  Seconds game_timer() const { return static_cast<Seconds>(game_timer_); }
  const std::string& text() const { return label_->text(); }

 private:
  Routine Count(Instant from) {
    for (const Stopwatch watch;; co_await NextFrame()) UpdateTimerText(from + watch.elapsed());
  }

  void UpdateTimerText(Instant time) {
    game_timer_ = time;
    const auto seconds = static_cast<std::int64_t>(time);
    // Writes the label when the whole second changes: 75.9 reads 01:15. The initial -1 makes even
    // 0 a change.
    if (std::exchange(seconds_shown_, seconds) != seconds)
      label_->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
  }

  Ref<Label> label_;
  Instant game_timer_ = 0;
  std::int64_t seconds_shown_ = -1;
};

}  // namespace kestrune
