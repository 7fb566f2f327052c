// The server shows the simulator the match of every refereed room.
#include "server/referee/match_state.h"
#include "server/server.h"
#include "support/platform_test.h"
#include "wire/match.h"

namespace kestrune {
namespace {

class ServerMatches : public PlatformTest {};

TEST_F(ServerMatches, AreThoseOfTheRefereedRooms) {
  sim::Phone& ann = Linked("ann");
  // Opens a room of the given variant and returns its id.
  const auto create = [&](std::int64_t variant) {
    return Ask(ann, "room.create",
               {{"variant", variant},
                {"size", 4},
                {"automatch", false},
                {"endless", false},
                {"timeout", 0},
                {"least", 2},
                {"mask", 0},
                {"guests", wire::Json::array()}})
        .body["room"]["id"];
  };
  // A room without a referee, which must be absent from the result.
  create(7);
  const wire::Json id = create(wire::match::kPrivateVariant);
  const auto matches = simulator.network().server().Matches();
  // Stops here if the count is wrong, since begin() is dereferenced next.
  ASSERT_EQ(matches.size(), 1);
  EXPECT_EQ(matches.begin()->first, id.get<std::string>());
  // The owner has a seat in the match state before anyone joins or the match starts.
  ASSERT_EQ(matches.begin()->second->seats.size(), 1);
  // The seat holds the user as a number and the test helper gives text, so one is converted.
  EXPECT_EQ(std::to_string(matches.begin()->second->seats[0].user), UserId(ann));
}

}  // namespace
}  // namespace kestrune
