/*
 * Drives simulated phones through the sign-in card and a simulated server, then checks which
 * account each phone holds, which callbacks fired and which statuses came back. The fixture's
 * helpers build on one another: one connects a client, one fills in the card, and one does both to
 * register a player, then empties the record of callbacks. Replies cross the simulated network, so
 * each action is followed by a wait before its result is read. Some tests go round the card,
 * through the link or a bare socket, to see how the server treats clients that do not behave.
 */
#include "engine/bridge/registry.h"
#include "support/platform_test.h"

namespace kestrune {
namespace {

using bridge::Value;
using sim::Phone;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using wire::Status;

// Long enough for the rule of at least 8 characters that "short" breaks. One test also searches
// the server's log for it, so it must not be a text that could appear there by chance.
constexpr const char* kPassword = "correct horse";

class SigningIn : public PlatformTest {
 protected:
  SigningIn() : PlatformTest(false) {}

  // The callbacks of all phones write to the one record in the fixture, so a name in it does not
  // tell which phone it came from.
  Value Connect(Phone& phone) {
    const auto callbacks = std::make_shared<bridge::Proxy>("Callbacks");
    for (const char* name : {"onConnected", "onConnectionFailed", "onSignedOut"}) {
      callbacks->On(name, [this, name](const Value&) { heard.emplace_back(name); });
    }
    const Value client = phone.Inside([&] {
      const Value builder = bridge::New("com.quorvane.android.sdk.common.api.QuorvaneClient$Builder", nullptr);
      const auto built = builder.Call<Value>("addConnectionCallbacks", callbacks).Call<Value>("build");
      built.Call("connect");
      return built;
    });
    simulator.Wait(0.6f);
    return client;
  }

  void Submit(Phone& phone, const char* button, const std::string& name, const std::string& password = kPassword) {
    for (const auto& [field, text] : {std::pair("Card/Name", name), std::pair("Card/Password", password)}) {
      phone.Tap(field);
      // Empties what an earlier submission left in the field. Twenty presses are enough for the
      // texts used here, the longest being the 13 characters of the password; a longer one needs
      // more.
      for (int i = 0; i < 20; ++i) phone.Press(Key::kBackspace);
      phone.Type(text);
    }
    phone.Tap(button);
    simulator.Wait(0.5f);
  }

  Phone& NewPlayer(const std::string& name) {
    Phone& phone = simulator.phone(name);
    Connect(phone);
    Submit(phone, "Create", name);
    heard.clear();
    return phone;
  }

  std::vector<std::string> heard;
};

TEST_F(SigningIn, ASessionOutlastsTheGameAndTheServerButNotASignOut) {
  Phone& phone = NewPlayer("ann");
  const std::string user = UserId(phone);
  // Copied while the session is still good, to be put back after the sign-out below.
  const auto token = std::get<std::string>(phone.ports.preferences.values.at("sdk.session"));
  phone.Kill();
  simulator.network().RestartServer();
  phone.Start();
  // The card is not filled in this time: the session stored on the phone is all that can bring the
  // same user back.
  const Value client = Connect(phone);
  EXPECT_EQ(UserId(phone), user);

  phone.Inside([&] { client.Call("signOut"); });
  simulator.Wait(0.5f);
  // With the token back on the phone, only the server's own record of the sign-out can keep the
  // session from being resumed.
  phone.Inside([&] { Prefs().SetString("sdk.session", token); });
  Connect(phone);
  phone.Press(Key::kBack);
  simulator.Step();
  EXPECT_THAT(heard, ElementsAre("onConnected", "onSignedOut", "onConnectionFailed"));

  server::Database& database = simulator.network().database();
  EXPECT_THAT(database.First("SELECT password_hash FROM accounts")->Text(0), testing::StartsWith("$argon2id$"));
  EXPECT_THAT(simulator.network().log, Each(Not(testing::AnyOf(HasSubstr(token), HasSubstr(kPassword)))));
}

TEST_F(SigningIn, SaysWhatIsWrongAndThenMovesTheAccountToTheOtherDevice) {
  Phone& first = NewPlayer("ann");
  const std::string user = UserId(first);
  Phone& second = simulator.phone("second");
  Connect(second);
  // "ANN" is taken because of "ann", so case does not tell names apart. The last two cases expect
  // the same notice, which therefore does not give away whether a name exists.
  const struct {
    const char *button, *name, *password, *notice;
  } cases[] = {{"Create", "ANN", kPassword, "That name is taken."},
               {"Create", "a b'", kPassword, "no spaces"},
               {"Create", "bob", "short", "at least 8"},
               {"Enter", "ann", "wrong horse", "Wrong name or password."},
               {"Enter", "bob", kPassword, "Wrong name or password."}};
  for (const auto& c : cases) {
    Submit(second, c.button, c.name, c.password);
    EXPECT_TRUE(second.Sees(c.notice)) << c.notice;
  }
  second.Press(Key::kBack);
  simulator.Step();
  heard.clear();

  Connect(second);
  // No field is tapped: the name field must have the focus from the start, Tab must lead to the
  // password and Enter must submit.
  second.Type("Ann");
  second.Press(Key::kTab);
  second.Type(kPassword);
  second.Press(Key::kEnter);
  simulator.Wait(10);
  EXPECT_EQ(UserId(second), user);
  // The sign-out is the first phone's and the connection the second's; the second had no account
  // to lose.
  EXPECT_THAT(heard, ElementsAre("onSignedOut", "onConnected"));
}

TEST_F(SigningIn, ADeviceThatWasOutOfReachDoesNotTakeTheAccountBack) {
  Phone& first = NewPlayer("ann");
  // Cut off, the first phone cannot hear that its account has moved. It learns so only once its
  // link is back, and must then give way instead of resuming.
  first.uplink.up = false;
  Phone& second = simulator.phone("second");
  Connect(second);
  Submit(second, "Enter", "ann");
  simulator.Wait(10);
  first.uplink.up = true;
  simulator.Wait(10);
  EXPECT_TRUE(IsUp(second));
  EXPECT_EQ(UserId(first), "");
}

// A name is public, so guesses at it from anywhere must not keep its owner out: each address is slowed down alone.
TEST_F(SigningIn, GuessesSlowTheGuesserAndNeverLockTheOwnerOut) {
  Phone& owner = NewPlayer("ann");
  const std::string user = UserId(owner);
  // Each address is a phone of its own. The callback writes to a local variable, so the answer has
  // to arrive within the wait below.
  const auto enter = [&](const std::string& address, const char* password) {
    Status status{};
    simulator.phone(address).Inside([&] {
      sdk::TheLink().SignIn("account.enter", {{"name", "ann"}, {"password", password}},
                            [&](const wire::Answer& answer) { status = answer.status; });
    });
    simulator.Wait(0.2f);
    return status;
  };
  // Ten wrong guesses at one name, one from each of ten addresses, are all refused as wrong and
  // not as too many. The right password from an eleventh then works.
  for (int guess = 0; guess < 10; ++guess) EXPECT_EQ(enter(std::to_string(guess), "a guess"), Status::kForbidden);
  EXPECT_EQ(enter("other", kPassword), Status::kOk);

  Status status = Status::kForbidden;
  // Bounds the loop: at most nine guesses may be answered as merely wrong, and a tenth such answer
  // ends the test.
  int guesses = 0;
  while ((status = enter("guesser", "a guess")) == Status::kForbidden) ASSERT_LT(++guesses, 10);
  EXPECT_EQ(status, Status::kTooMany);
  EXPECT_EQ(enter("guesser", kPassword), Status::kTooMany) << "a right guess counts as much as any";
  owner.Kill();
  owner.Start();
  Connect(owner);
  EXPECT_EQ(UserId(owner), user) << "a remembered session still works";
  simulator.Wait(60);
  EXPECT_EQ(enter("guesser", kPassword), Status::kOk);
}

TEST_F(SigningIn, ALostLinkFailsItsRequestsAndComesBackByItself) {
  Phone& phone = NewPlayer("ann");
  phone.uplink.up = false;
  EXPECT_EQ(Ask(phone, "ping").status, Status::kNetwork);
  simulator.Wait(60);
  phone.uplink.up = true;
  // However long the outage was, the link must be back this soon, so the pause between attempts to
  // reconnect may not grow beyond it.
  simulator.Wait(1.5f);
  EXPECT_TRUE(Ask(phone, "ping").ok());
  EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(SigningIn, AStrangerIsRefusedOrCutOff) {
  // Well-formed JSON, but nested 100,000 deep, which would exhaust the stack of a parser that
  // recursed without a limit.
  const auto nested =
      R"({"id":1,"op":"ping","body":{"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}}";
  const struct {
    std::string text;
    std::optional<Status> status;  // None for a closed connection.
  } cases[] = {{R"({"id":1,"op":"ping"})", Status::kNotSignedIn},
               {R"({"id":1,"op":"account.guest"})", Status::kForbidden},
               {R"({"id":1,"op":"account.enter","body":{"name":5}})", Status::kBadRequest},
               {R"({"id":1,"op":"account.resume","body":{"token":""}})", Status::kNotSignedIn},
               {R"({"event":"account.replaced"})"},
               {R"({"id":1,"op":"ping","body":[]})"},
               {"\xFF{"},
               {wire::Encode(wire::Request{1, "ping", {{"a", std::vector<int>(wire::kMostRequestTokens)}}})},
               {nested}};
  for (const auto& c : cases) {
    // A new connection for each case, since the one before has been closed.
    const auto socket = simulator.phone().uplink.Connect("");
    socket->Send(c.text);
    simulator.Wait(0.2f);
    const auto reply = socket->Receive();
    EXPECT_EQ(reply ? std::optional(std::get<wire::Answer>(*wire::Decode(*reply)).status) : std::nullopt, c.status)
        << c.text.substr(0, 60);
    EXPECT_EQ(socket->state() == Socket::State::kClosed, !c.status);
    // Even a stranger who got a civil answer is dropped once the time for signing in is over.
    simulator.Wait(21);
    EXPECT_EQ(socket->state(), Socket::State::kClosed);
  }
}

}  // namespace
}  // namespace kestrune
