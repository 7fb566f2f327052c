// The real server program, and devices that reach it over loopback.

#include <gmock/gmock.h>

#include <numeric>

#include "desktop/curl_http_client.h"
#include "engine/device.h"
#include "engine/headless/headless_ports.h"
#include "net/embedded_server.h"
#include "net/web_sockets.h"
#include "sdk/link.h"
#include "services/records/tillbox_helper.h"
#include "support/certificate.h"

namespace kestrune {
namespace {

using testing::HasSubstr;
using wire::Json;

constexpr char kPassword[] = "correct horse";

// Real sockets that can be made to lose what arrives.
struct LossySockets final : SocketFactory {
  struct Lossy final : Socket {
    Lossy(LossySockets& owner, const std::string& url) : owner(owner), socket(owner.real.Connect(url)) {}
    State state() const override { return socket->state(); }
    void Send(std::string message) override { socket->Send(std::move(message)); }
    std::optional<std::string> Receive() override {
      // While deaf, the real socket is still drained and its state still shows, so the link
      // believes it is connected and merely hears nothing. The count of dropped messages naming a
      // balance tells a test that the server has already answered a wallet request.
      if (!owner.deaf) return socket->Receive();
      while (const auto lost = socket->Receive()) owner.lost_balances += lost->find("balance") != std::string::npos;
      return std::nullopt;
    }

    LossySockets& owner;
    std::unique_ptr<Socket> socket;
  };

  // Every socket keeps a reference to this factory, so the factory has to outlive them.
  std::unique_ptr<Socket> Connect(const std::string& url) override { return std::make_unique<Lossy>(*this, url); }

  MemoryLog log;
  net::WebSockets real{log};
  bool deaf = false;
  int lost_balances = 0;
};

// A device with the SDKs but not the game, on the real network and in real time.
class Client {
 public:
  explicit Client(const std::string& url) { sdk::Install(device_, {.sockets = &sockets, .server_url = url}); }
  // An error logged on the device at any time fails the test, even when the expectations in its
  // body hold.
  ~Client() { EXPECT_THAT(ports_.log.TakeErrors(), testing::IsEmpty()); }

  // Runs frames until `happened`, which is called inside the device.
  bool Until(const std::function<bool()>& happened) {
    // Each poll advances the device by the real time since the previous one: after 16 ms, Tick
    // gets 0.016. Without these ticks no answer would be delivered, so waiting has to go through
    // here rather than a plain sleep.
    return Eventually([&] {
      const auto last = std::exchange(ticked_, std::chrono::steady_clock::now());
      device_.Tick(std::chrono::duration<Seconds>(ticked_ - last).count());
      const Device::Scope scope(device_);
      return happened();
    });
  }
  void Inside(const std::function<void()>& action) {
    const Device::Scope scope(device_);
    action();
  }

  wire::Answer SignIn(const std::string& op, const Json& body = {{"name", "ada"}, {"password", kPassword}}) {
    return Await(&sdk::Link::SignIn, op, body);
  }
  wire::Answer Ask(const std::string& op, const Json& body = {}) { return Await(&sdk::Link::Request, op, body); }

  HttpResponse Post(std::string_view path) {
    std::optional<HttpCall> call;
    Inside([&] { call.emplace(HttpRequest{HttpRequest::Method::kPost, sdk::TheLink().WebAddress(path)}); });
    Until([&] { return call->done(); });
    return call->response();
  }

  LossySockets sockets;

 private:
  // SignIn and Request have the same signature, so one member pointer serves both. The callback
  // fills the local answer while Until ticks the device. If none comes in time, value() throws and
  // the test fails there.
  wire::Answer Await(decltype(&sdk::Link::Request) send, const std::string& op, const Json& body) {
    std::optional<wire::Answer> answer;
    Inside([&] { (sdk::TheLink().*send)(op, body, [&](const wire::Answer& given) { answer = given; }); });
    Until([&] { return answer.has_value(); });
    return answer.value();
  }

  HeadlessPorts ports_;
  CurlHttpClient http_;
  // Built from the ports and the HTTP client, and given the address of sockets, so it is declared
  // after them and destroyed before them.
  Device device_{{ports_.log, ports_.preferences, ports_.audio, http_, ports_.host}, 1};
  std::chrono::steady_clock::time_point ticked_ = std::chrono::steady_clock::now();
};

std::string FirstWords(const Process& process) {
  // Waiting for the line's end keeps a half-written line from being parsed.
  Eventually([&] { return process.output().ends_with('\n'); });
  return process.output();
}

class ServerProgram : public testing::Test {
 protected:
  std::string Command(const std::string& options) const {
    return KESTRUNE_SERVER_PROGRAM " --database " + database.string() + " " + options;
  }
  // The first time on any free port, and after that on the same.
  void Start(const std::string& options = "") {
    // Port 0 lets the system choose. The number is then kept in port, so a restarted server
    // answers at the URL that existing clients already hold.
    server.emplace(Command("--port " + port + " " + options));
    const std::string line = FirstWords(*server);
    ASSERT_THAT(line, testing::MatchesRegex(".* Listening on [^ ]+\n"));
    std::istringstream(line.substr(line.rfind(' '))) >> url;
    port = url.substr(url.rfind(':') + 1);
  }
  std::string Write(const std::string& name, const std::string& text) const {
    std::ofstream(folder / name) << text;
    return folder / name;
  }

  TemporaryFolder folder;
  std::filesystem::path database = folder / "server.db";
  // Declared after the folder, so the process is gone before its database is removed.
  std::optional<Process> server;
  std::string url, port = "0";
};

class ServerProgramWithTlsOrNot : public ServerProgram, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(, ServerProgramWithTlsOrNot, testing::Bool(), testing::PrintToStringParamName());

TEST_P(ServerProgramWithTlsOrNot, APlayerFindsTheirRecordsOnAnotherDeviceAfterACleanStop) {
  const TrustedCertificate certificate("IP:127.0.0.1");
  const std::string remote = Write("remote.json", R"({"shoppriceconfig": {"emoji": 7}})");
  std::string options = "--settings " + Write("settings", "opening-balance = 123\nentry-fee = 45\n") +
                        " --remote-configuration " + remote;
  if (GetParam()) options += " --certificate " + certificate.file().string() + " --key " + certificate.key().string();

  // A failed ASSERT inside Start returns from Start alone; this wrapper is what stops the test as
  // well.
  ASSERT_NO_FATAL_FAILURE(Start(options));
  EXPECT_EQ(url.starts_with("wss:"), GetParam());
  Client first(url);
  // This program turns guests away, unlike the embedded server in the last test, which takes them.
  EXPECT_EQ(first.SignIn("account.guest").status, wire::Status::kForbidden);
  const wire::Answer created = first.SignIn("account.create");
  ASSERT_TRUE(created.ok()) << created.message;
  EXPECT_TRUE(first.Ask("save.put", {{"data", "AQID"}}).ok());
  const Json data = Json::parse(first.Post("/api/addData.php").body).at("addData");
  EXPECT_EQ(data["gameconfig"]["entry_amount"], 45);
  EXPECT_EQ(data["shoppriceconfig"]["emoji"], 7);

  EXPECT_EQ(server->End(SIGTERM), 0);
  // Checked after the process has ended, when its output and database are complete. Neither the
  // session token nor the password may appear in either as plain text; the password leaves just
  // its Argon2id hash.
  for (const std::string& secret : {wire::Text(created.body, "token"), {kPassword}}) {
    EXPECT_EQ((server->output() + ReadFile(database)).find(secret), std::string::npos);
  }
  EXPECT_NE(ReadFile(database).find("$argon2id$"), std::string::npos);
  EXPECT_EQ(status(database).permissions(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  ASSERT_NO_FATAL_FAILURE(Start(options));
  // A new device shares nothing with the first, so whatever it finds came from the database by
  // name and password.
  Client second(url);
  EXPECT_EQ(second.SignIn("account.enter").body["user"], created.body["user"]);
  EXPECT_EQ(second.Ask("save.get").body["data"], "AQID");
  EXPECT_EQ(second.Ask("wallet.get").body["balance"], 123);
}

// The first status and later transactions go into one list, giving a single sequence of balances
// in the order heard.
struct Balances final : TillBoxStatusListener {
  void onTillboxInitStatus(const std::string&, const WalletBalances& coins, int, const std::string&) override {
    heard.push_back(coins.at("coins"));
  }
  void onTillboxTransactionStatus(const std::string& user, const WalletBalances& coins, int status,
                                  const std::string& message) override {
    onTillboxInitStatus(user, coins, status, message);
  }

  std::vector<std::int64_t> heard;
};

TEST_F(ServerProgram, KilledInAStreamOfRequestsLosesNothingAcknowledgedAndAppliesNothingTwice) {
  constexpr int kKills = 3, kCoinsEach = 20;
  ASSERT_NO_FATAL_FAILURE(Start("--opening-balance 0"));
  // The listener and the counters are declared before the client because its callbacks refer to
  // them until it is destroyed.
  Balances balances;
  int saves_sent = 0, saves_acknowledged = 0;
  bool saving = false;
  Client client(url);
  const std::string user = wire::Text(client.SignIn("account.create").body, "user");
  client.Inside([&] {
    TillboxHelper::init(user, {"coins"}, &balances);
    // All 60 additions are asked for at once, so there are still some outstanding at each kill.
    for (int i = 0; i < kKills * kCoinsEach; ++i) TillboxHelper::addToWallet(user, "coins", 1);
  });
  const auto keep_saving = [&] {
    // One save is under way at a time. Its number is captured by value, so an answer acknowledges
    // the save it belongs to, and a failed one simply lets the next begin.
    if (std::exchange(saving, true)) return;
    const std::string text = std::to_string(++saves_sent);
    sdk::TheLink().Request("save.put", {{"data", wire::ToBase64(std::vector<std::uint8_t>(text.begin(), text.end()))}},
                           [&, number = saves_sent](const wire::Answer& answer) {
                             saving = false;
                             if (answer.ok()) saves_acknowledged = number;
                           });
  };

  for (int kill = 0; kill < kKills; ++kill) {
    ASSERT_TRUE(client.Until([&] {
      keep_saving();
      // The thresholds are more than 10, 30 and 50 balances, so each kill falls in the middle of
      // the stream and after at least one acknowledged save.
      return saves_acknowledged > 0 && std::ssize(balances.heard) > kill * kCoinsEach + kCoinsEach / 2;
    }));
    // The hard case: the server has carried a change out, and dies with the answer lost.
    client.sockets.deaf = true;
    ASSERT_TRUE(client.Until([&] {
      keep_saving();
      return client.sockets.lost_balances > kill;
    }));
    server->End(SIGKILL);
    // Hearing returns only once the link has noticed the death; otherwise an answer left over from
    // the killed server could still get through and spoil the case.
    ASSERT_TRUE(client.Until([] { return !sdk::TheLink().up(); }));
    client.sockets.deaf = false;
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(client.Until([] { return sdk::TheLink().up(); }));
    const auto saved = wire::Bytes(client.Ask("save.get").body, "data");
    // A later save may have been stored with its answer lost, so a larger number is fine. If save
    // 7 was acknowledged, reading back 6 would mean it was lost.
    EXPECT_GE(std::stoi(std::string(saved.begin(), saved.end())), saves_acknowledged);
  }

  // The expected list is 0 to 60, 61 entries with the opening balance. A lost addition would leave
  // it short, one applied twice would skip a number, and one reported twice would repeat it. The
  // wait's result is ignored because the comparison shows more.
  std::vector<std::int64_t> one_by_one(kKills * kCoinsEach + 1);
  std::iota(one_by_one.begin(), one_by_one.end(), 0);
  client.Until([&] { return balances.heard.size() >= one_by_one.size(); });
  EXPECT_EQ(balances.heard, one_by_one);
}

TEST_F(ServerProgram, SaysWhyItCannotStart) {
  // This server stays up to hold its port, which is what the first case collides with.
  ASSERT_NO_FATAL_FAILURE(Start());
  const struct {
    std::string options, reason;
  } cases[] = {{"--port " + port, "cannot listen"},
               {"--port 0 --certificate none.pem --key none.pem", "cannot read the certificate"},
               {"--port 0 --key none.pem", "requires --certificate"},
               {"--port 0 --remote-configuration " + Write("list.json", "[]"), "not a JSON object"},
               {"--port 0 --settings " + Write("misspelt", "prot = 1"), "prot"}};
  for (const auto& c : cases) {
    Process refused(Command(c.options));
    // The message is checked before waiting for the exit, so a program that wrongly starts up
    // fails here instead of being waited for.
    ASSERT_THAT(FirstWords(refused), HasSubstr(c.reason));
    EXPECT_GT(refused.Wait(), 0) << c.options;
  }
}

TEST(EmbeddedServer, KnowsItsGuestAgainInTheNextRun) {
  const TemporaryFolder folder;
  MemoryLog log;
  // Client and server both end with each call, the client first, so the second run has just the
  // database file and the token to know the guest by.
  const auto run = [&](const std::string& op, const Json& body) {
    net::EmbeddedServer server(folder / "server.db", log, "coins");
    EXPECT_EQ(server.url().host, "127.0.0.1");
    return Client(server.url().ToString()).SignIn(op, body);
  };
  const wire::Answer first = run("account.guest", {});
  ASSERT_TRUE(first.ok()) << first.message;
  EXPECT_EQ(run("account.resume", {{"token", first.body["token"]}}).body["user"], first.body["user"]);
}

}  // namespace
}  // namespace kestrune
