#include "server/database.h"

#include <gtest/gtest.h>

namespace kestrune::server {
namespace {

TEST(Database, KeepsAChangeOnlyIfEveryTransactionRoundItCommits) {
  for (const bool outer_commits : {false, true}) {
    for (const bool inner_commits : {false, true}) {
      Database database(Database::kInMemory);
      database.Script("CREATE TABLE sums (amount INTEGER)");
      {
        Database::Transaction outer(database);
        {
          Database::Transaction inner(database);
          database.Run("INSERT INTO sums VALUES (1)");
          if (inner_commits) inner.Commit();
        }
        database.Run("INSERT INTO sums VALUES (10)");
        { const Database::Transaction unused(database); }
        if (outer_commits) outer.Commit();
      }
      EXPECT_EQ(database.First("SELECT coalesce(sum(amount), 0) FROM sums")->Whole(0),
                outer_commits ? 10 + inner_commits : 0);
    }
  }
}

TEST(Database, WhereSQLiteUndoesEverythingLetsNoLaterWorkCommitAsIfItStoodAlone) {
  Database database(Database::kInMemory);
  database.Script(R"(
    CREATE TABLE sums (amount INTEGER);
    CREATE TRIGGER undoing BEFORE INSERT ON sums WHEN new.amount < 0 BEGIN SELECT RAISE(ROLLBACK, 'undone'); END)");
  {
    Database::Transaction outer(database);
    {
      Database::Transaction first(database);
      database.Run("INSERT INTO sums VALUES (1)");
      first.Commit();
    }
    {
      const Database::Transaction failing(database);
      EXPECT_THROW(database.Run("INSERT INTO sums VALUES (-1)"), std::runtime_error);
    }
    {
      Database::Transaction later(database);
      EXPECT_THROW(database.Run("INSERT INTO sums VALUES (10)"), std::runtime_error);
      EXPECT_THROW(later.Commit(), std::runtime_error);
    }
    EXPECT_THROW(outer.Commit(), std::runtime_error);
  }
  EXPECT_EQ(database.First("SELECT coalesce(sum(amount), 0) FROM sums")->Whole(0), 0);

  Database::Transaction next(database);
  database.Run("INSERT INTO sums VALUES (100)");
  next.Commit();
  EXPECT_EQ(database.First("SELECT sum(amount) FROM sums")->Whole(0), 100);
}

}  // namespace
}  // namespace kestrune::server
