/*
 * Joins simulated phones to a server in the same process, on a clock that moves only when Advance
 * is called. Connecting makes a pipe shared by the network and the phone's socket; messages wait
 * in its two flows for the link's latency until Deliver carries them over. HTTP requests skip the
 * flows and are answered at once. Processor time spent in the server is summed along the way.
 */
#include "sim/network.h"

#include <ctime>
#include <utility>

namespace kestrune::sim {
namespace {

constexpr double kTickInterval = 0.1;

double ThreadSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// What is on its way in one direction. Nothing overtakes, and no text means that the sender has closed.
class Flow {
 public:
  void Push(double due, std::optional<std::string> text) { packets_.emplace_back(due, std::move(text)); }
  // Looks at the front alone, which keeps the order when latency drops: a packet due at 1.3 holds
  // back a later one due at 1.2.
  bool Due(double now) const { return !packets_.empty() && packets_.front().first <= now; }
  std::optional<std::string> Pop() {
    auto text = std::move(packets_.front().second);
    packets_.pop_front();
    return text;
  }

 private:
  std::deque<std::pair<double, std::optional<std::string>>> packets_;
};

}  // namespace

template <class Work>
decltype(auto) Network::Timed(Work&& work) {
  // Work within work that is already being counted is counted once.
  if (timing_) return std::forward<Work>(work)();
  timing_ = true;
  // The destructor adds the time after the result is made, and on an exception too, so results of
  // every type, void included, pass straight through.
  struct Count {
    ~Count() {
      seconds += ThreadSeconds() - start;
      timing = false;
    }
    double& seconds;
    bool& timing;
    double start = ThreadSeconds();
  } count{server_seconds_, timing_};
  return std::forward<Work>(work)();
}

struct Network::Pipe final : server::Connection {
  Pipe(Network& network, const Uplink& uplink) : network(network), uplink(uplink) {}

  void Send(std::string message) override { down.Push(network.now_ + uplink.latency, std::move(message)); }
  // Forgetting the id at once stops further phone messages from reaching the server, while replies
  // already under way still arrive ahead of the closing.
  void Close() override {
    id.reset();
    down.Push(network.now_ + uplink.latency, std::nullopt);
  }

  Network& network;
  const Uplink& uplink;
  std::optional<server::ConnectionId> id;  // While the server knows of it.
  Socket::State state = Socket::State::kOpen;
  // Stays set once the link has been down during a delivery: the pipe carries nothing more, even
  // when the link returns, and the phone's state does not change.
  bool cut = false;
  Flow up, down;
  std::deque<std::string> arrived;
};

class Network::PhoneEnd final : public Socket {
 public:
  explicit PhoneEnd(std::shared_ptr<Pipe> pipe) : pipe_(std::move(pipe)) {}
  // The closing queues behind messages already sent; the network's own share of the pipe keeps it
  // alive until then.
  ~PhoneEnd() override { Push(std::nullopt); }

  State state() const override { return pipe_->state; }
  void Send(std::string message) override { Push(std::move(message)); }
  std::optional<std::string> Receive() override {
    if (pipe_->arrived.empty()) return std::nullopt;
    std::string text = std::move(pipe_->arrived.front());
    pipe_->arrived.pop_front();
    return text;
  }

 private:
  void Push(std::optional<std::string> text) {
    pipe_->up.Push(pipe_->network.now_ + pipe_->uplink.latency, std::move(text));
  }

  std::shared_ptr<Pipe> pipe_;
};

std::unique_ptr<Socket> Uplink::Connect(const std::string&) {
  const auto& pipe = network_.pipes_.emplace_back(std::make_shared<Network::Pipe>(network_, *this));
  if (up) {
    pipe->id = network_.Timed([&] { return network_.server().Open(*pipe, address_); });
  } else {
    pipe->state = Socket::State::kClosed;
  }
  return std::make_unique<Network::PhoneEnd>(pipe);
}

HttpResponse Uplink::Fetch(const HttpRequest& request) const {
  const std::string site = "http://" + std::string(Network::kHost);
  if (!up || !request.url.starts_with(site + '/')) return {.error = "no such host"};
  const bool posting = request.method == HttpRequest::Method::kPost;
  auto response = network_.Timed([&] {
    return network_.server().Serve({posting ? "POST" : "GET", request.url.substr(site.size()), request.body});
  });
  return {response.status, std::move(response.body),
          response.status / 100 == 2 ? "" : "status " + std::to_string(response.status)};
}

Network::Network(server::Settings settings, std::uint64_t seed) : settings_(std::move(settings)), random_(seed) {
  settings_.cheap_password_hashes = true;
  server_.emplace(settings_, database_, *this);
}

Network::~Network() = default;

void Network::Advance(double seconds) {
  Timed([&] { Deliver(seconds); });
}

void Network::Deliver(double seconds) {
  now_ += seconds;
  utc += seconds;
  // Swapped out first, so work offloaded by a callback waits for the next step instead of changing
  // the list being walked.
  for (const auto& done : std::exchange(offloaded_, {})) done();
  for (const auto& pipe : pipes_) Carry(*pipe);
  // A count of 1 means that the phone has dropped its socket; the server must have let go as well.
  std::erase_if(pipes_, [](const auto& pipe) { return !pipe->id && pipe.use_count() == 1; });
  // One tick at most for a call: a step of 0.5 ticks once, not five times.
  if (now_ - ticked_ >= kTickInterval) {
    ticked_ = now_;
    server_->Tick();
  }
  server_->EndTurn();
}

void Network::Carry(Pipe& pipe) {
  pipe.cut |= !pipe.uplink.up;
  if (pipe.cut) return;
  // The id is checked for every message, as the server may close the pipe while receiving one.
  while (pipe.id && pipe.up.Due(now_)) {
    const auto text = pipe.up.Pop();
    text ? server_->Receive(*pipe.id, *text) : server_->Closed(*std::exchange(pipe.id, std::nullopt));
  }
  while (pipe.down.Due(now_)) {
    if (auto text = pipe.down.Pop()) {
      pipe.arrived.push_back(std::move(*text));
    } else {
      pipe.state = Socket::State::kClosed;
    }
  }
}

void Network::RestartServer() {
  offloaded_.clear();
  for (const auto& pipe : pipes_) {
    // Replies on their way are lost; the closing that follows still takes the latency to arrive.
    pipe->down = {};
    pipe->Close();
  }
  server_.emplace(settings_, database_, *this);
}

void Network::RandomBytes(std::span<std::uint8_t> bytes) {
  for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random_.Next());
}

void Network::Offload(std::function<void()> work, std::function<void()> done) {
  work();
  // The callback waits for the next delivery, so it cannot run before the caller has returned.
  offloaded_.push_back(std::move(done));
}

}  // namespace kestrune::sim
