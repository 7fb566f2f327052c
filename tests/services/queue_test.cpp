/*
 * Covers the queue that carries work to the game thread, its pause and focus callbacks, the logger
 * on top of it and a byte-range helper. Posted work waits until CreateObject() has made a runner
 * and a frame has run, so tests post first, then call RunFrames() and look at the effects.
 */
#include "services/game_services_helper_object.h"
#include "services/logger.h"
#include "support/device_test.h"

namespace kestrune {
namespace {

using Queue = GameServicesHelperObject;
using GameThreadQueue = DeviceTest;

TEST_F(GameThreadQueue, RunsEachFramesBatchInOrderWhateverThrows) {
  std::string ran;
  Queue::RunOnGameThread([&] {
    ran += 'a';
    // Posted while a batch is running, so it joins the next frame's batch: "ab" first, "abc" a
    // frame later.
    Queue::RunOnGameThread([&] { ran += 'c'; });
  });
  Queue::RunOnGameThread([] { throw std::runtime_error("broken"); });
  Queue::RunOnGameThread([&] { ran += 'b'; });
  RunFrames();
  EXPECT_EQ(ran, "") << "there is no runner yet";

  Queue::CreateObject();
  RunFrames();
  EXPECT_EQ(ran, "ab");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken")));

  // Loading another scene must not lose the runner, or the waiting 'c' would never run.
  Scenes().Add("Next", [](Node&) {});
  Scenes().Load("Next");
  RunFrames();
  EXPECT_EQ(ran, "abc");
  EXPECT_THROW(Queue::RunOnGameThread({}), std::invalid_argument);
}

TEST_F(GameThreadQueue, TellsEachPauseAndFocusCallbackOnceUntilItIsRemoved) {
  std::vector<bool> heard;
  // Callbacks are told apart by their shared pointer. Adding the same one twice gives one call per
  // event, and removing it once is enough.
  const auto callback = std::make_shared<const std::function<void(bool)>>([&](bool state) { heard.push_back(state); });
  Queue::CreateObject();
  Queue::AddPauseCallback(callback);
  Queue::AddPauseCallback(callback);
  Queue::AddFocusCallback(callback);
  device.SetPaused(true);
  device.SetFocused(false);
  Queue::RemovePauseCallback(callback);
  device.SetPaused(false);
  EXPECT_THAT(heard, testing::ElementsAre(true, false));
}

TEST_F(GameThreadQueue, LogsErrorsAsWarningsAndReadsTheGatesAtTheCall) {
  Queue::CreateObject();
  Logger::e("first {}", 1);
  // The gates close after "first" was logged but before any frame ran. "first" must still be
  // written, and "second" must not.
  Logger::SetWarningLogEnabled(false);
  Logger::SetDebugLogEnabled(false);
  Logger::e("second");
  Logger::d("second");
  RunFrames();

  EXPECT_FALSE(ports.log.Contains("second"));
  const MemoryLog::Line& line = ports.log.lines.back();
  // An error is written at warning level; only its text says ERROR.
  EXPECT_EQ(line.level, LogLevel::kWarning);
  EXPECT_THAT(line.text,
              testing::MatchesRegex(R"(\*\*\* \[Game Services\] 01/../27 .?.:..:.. [-+]..:.. ERROR: first 1)"));
}

TEST(SubsetBytes, MustLieInsideTheArray) {
  const Bytes bytes{1, 2, 3};
  EXPECT_EQ(Misc::GetSubsetBytes(bytes, 1, 2), (Bytes{2, 3}));
  // An offset equal to the size is refused even for length 0. With INT_MAX the sum of offset and
  // length no longer fits an int, so a plain addition could not be trusted to catch it.
  for (const auto& [offset, length] : {std::pair{-1, 1}, {3, 0}, {1, -1}, {1, 3}, {1, INT_MAX}})
    EXPECT_THROW(Misc::GetSubsetBytes(bytes, offset, length), std::out_of_range) << offset << ' ' << length;
}

}  // namespace
}  // namespace kestrune
