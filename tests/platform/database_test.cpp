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

}  // namespace
}  // namespace kestrune::server
