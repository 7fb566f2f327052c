/*
 * Tests what the preference store leaves on disk after normal use, a kill, damage or a locked
 * database, and that log files stay bounded. A write may reach the file later than the call that
 * made it, so the tests destroy or close the store, or wait for it, before they read the file
 * through another reader.
 */
#include <gmock/gmock.h>

#include "desktop/log_file.h"
#include "desktop/sqlite_preference_store.h"
#include "engine/headless/headless_ports.h"
#include "support/process.h"

namespace kestrune {
namespace {

class StoredPreferences : public testing::Test {
 protected:
  // Loads through a new store, so that the result comes from the file and not from what an earlier
  // store remembers.
  PreferenceMap Reopened() { return SqlitePreferenceStore(file, log).Load(); }

  // Must stay ahead of the path below, whose initialiser uses it.
  TemporaryFolder folder;
  std::filesystem::path file = folder / "preferences.db";
  MemoryLog log;
};

TEST_F(StoredPreferences, KeepTheirTypesAndTheLatestChange) {
  // The length is given because the text holds a zero byte, at which it would otherwise end. The
  // quote, the dashes and the last byte, which is not UTF-8, must come back unchanged too.
  const std::string awkward("a'\0b; --\xFF", 9);
  {
    SqlitePreferenceStore store(file, log);
    store.Write({{"int", 1}, {"float", 2.f}, {awkward, awkward}, {"digits", "12"}, {"gone", 1}});
    store.Write({{"int", -7}, {"gone", std::nullopt}});
  }
  EXPECT_EQ(Reopened(), (PreferenceMap{{"int", -7}, {"float", 2.f}, {awkward, awkward}, {"digits", "12"}}));
}

TEST_F(StoredPreferences, AKillAtAnyMomentLeavesAWholeFrame) {
  int reached = 0;
  // Round 0 kills at once and round 11 after 33 ms, so the kills land at different points of a
  // write. On a slow machine the rounds go on, up to 200, until one has stored something.
  for (int round = 0; round < 200 && (round < 12 || reached == 0); ++round) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      SqlitePreferenceStore store(file, log);
      // Counts on from the last frame found, so a stored number that falls means lost data. The
      // child leaves this loop only by being killed, and so never runs the rest of the test.
      for (int frame = reached + 1;; ++frame)
        store.Write({{"a", frame}, {"long", std::string(20'000, 'x')}, {"z", frame}});
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(3 * round));
    kill(writer, SIGKILL);
    // Once the writer has been reaped, its locks on the file are gone.
    waitpid(writer, nullptr, 0);

    SqlitePreferenceStore store(file, log);
    PreferenceMap stored = store.Load();
    EXPECT_FALSE(store.damage_notice());
    // The two are written in one batch with a long text between them, so they differ if only part
    // of a frame was kept.
    EXPECT_EQ(stored["a"], stored["z"]);
    EXPECT_GE(std::get<int>(stored["a"]), reached);
    reached = std::get<int>(stored["a"]);
  }
  EXPECT_GT(reached, 0);
}

TEST_F(StoredPreferences, ADamagedFileIsSetAsideUntouched) {
  SqlitePreferenceStore(file, log).Write({{"text", std::string(50'000, 'x')}});
  const std::string sound = ReadFile(file);
  int number = 0;
  for (const std::string& damaged : {std::string(4096, '?'), sound.substr(0, sound.size() / 2), sound.substr(0, 1)}) {
    std::ofstream(file, std::ios::binary) << damaged;
    SqlitePreferenceStore store(file, log);
    // The files set aside earlier are still there, so the number goes up with each damaged file.
    const std::string aside = fmt::format("{}.damaged-{}", file.string(), ++number);
    EXPECT_THAT(store.damage_notice().value_or(""), testing::HasSubstr(aside));
    EXPECT_TRUE(ReadFile(aside) == damaged);
    EXPECT_TRUE(store.Load().empty());
  }
}

TEST_F(StoredPreferences, WhatCannotBeWrittenIsReportedAndTriedAgain) {
  LogFile log_file(folder / "log");
  SqlitePreferenceStore store(file, log_file);
  sqlite3* rival = nullptr;
  sqlite3_open(file.c_str(), &rival);
  // Takes the write lock at once and holds it, so the store cannot write until the rival is
  // closed.
  ASSERT_EQ(sqlite3_exec(rival, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store.Write({{"coins", 5}});
  EXPECT_TRUE(Eventually([&] { return ReadFile(folder / "log").find("not saved") != std::string::npos; }));
  sqlite3_close(rival);
  store.Close();
  EXPECT_EQ(Reopened(), (PreferenceMap{{"coins", 5}}));
}

// What is waited for is in the file for any other reader by the end of the wait, even a batch too large to write in an
// instant; a file that cannot be written ends the wait with false rather than holding the caller up.
TEST_F(StoredPreferences, WhatIsWaitedForIsInTheFile) {
  SqlitePreferenceStore store(file, log);
  for (int round = 0; round < 5; ++round) {
    store.Write({{"note", round}, {"bulk", std::string(2'000'000, static_cast<char>('a' + round))}});
    ASSERT_TRUE(store.WaitStored());
    // Read while the store is still open, so closing it cannot be what put the value there.
    EXPECT_EQ(PreferenceFile(file).Read()["note"], PreferenceValue(round));
  }
  sqlite3* rival = nullptr;
  sqlite3_open(file.c_str(), &rival);
  ASSERT_EQ(sqlite3_exec(rival, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store.Write({{"note", 9}});
  // Giving up the wait does not drop the batch: it is found in the file after Close.
  EXPECT_FALSE(store.WaitStored());
  sqlite3_close(rival);
  store.Close();
  EXPECT_EQ(Reopened()["note"], PreferenceValue(9));
}

TEST(LogFiles, StayWithinTheirBound) {
  const TemporaryFolder folder;
  LogFile log(folder / "log", 10'000);
  // The texts grow from 0 to 19980 characters, so many are longer by themselves than the bound of
  // 10000.
  for (int i = 0; i < 1000; ++i) log.Write(LogLevel::kDebug, std::string(i * 20, 'x'));
  log.Write(LogLevel::kDebug, "the last\nline");
  std::uintmax_t total = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) total += entry.file_size();
  EXPECT_LE(total, 20'000);
  // The line break within the message has become a space, so an entry takes one line.
  EXPECT_THAT(ReadFile(folder / "log"), testing::EndsWith("debug: the last line\n"));
}

}  // namespace
}  // namespace kestrune
