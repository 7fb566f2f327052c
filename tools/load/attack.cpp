#include "load/attack.h"

#include <fmt/core.h>
#include <sys/socket.h>
#include <zlib.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include "wire/envelope.h"
#include "wire/fields.h"

namespace kestrune::load {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using Tcp = asio::ip::tcp;
using WebSocket = websocket::stream<Tcp::socket>;

constexpr int kStallers = 300, kStallAddresses = 3;
constexpr int kUploaders = 250, kPicturesEach = 10, kUploadersPerThread = 25;
constexpr auto kUploadRound = std::chrono::seconds(10);
constexpr int kPictureSide = 1024;
constexpr int kSendBuffer = 64 << 10;
// One channel value in so many has grain, which brings the picture to some hundreds of KiB.
constexpr int kGrainOneIn = 50;
// Before trying again to connect, which may be refused while the server is still letting go of earlier connections.
constexpr auto kAfterRefusal = std::chrono::milliseconds(2);

std::string Big(std::uint32_t n) { return {char(n >> 24), char(n >> 16), char(n >> 8), char(n)}; }

std::string Chunk(const std::string& type, const std::string& data) {
  const std::string both = type + data;
  return Big(static_cast<std::uint32_t>(data.size())) + both +
         Big(static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(both.data()), both.size())));
}

}  // namespace

int IntrudersOf(Attack attack) {
  return attack == Attack::kStall ? kStallers : attack == Attack::kAvatars ? kUploaders : 0;
}

std::string AttackSource(Attack attack, int index) {
  if (attack == Attack::kStall) return fmt::format("127.2.0.{}", 1 + index % kStallAddresses);
  // Each uploader from an address of its own, so that no limit by address holds them back.
  return fmt::format("127.5.{}.{}", index / 250, 1 + index % 250);
}

std::string SignUpSource(Attack attack, int index) {
  constexpr int kPerAddress = 20;
  const int group = index / kPerAddress;
  return fmt::format("127.{}.{}.{}", attack == Attack::kStall ? 4 : 3, group / 250, 1 + group % 250);
}

std::string LargestAvatar() {
  constexpr int kChannels = 3, kBytesEach = 2, kPixelBytes = kChannels * kBytesEach, kRowBytes = kPictureSide * kPixelBytes;
  constexpr char kSubtractLeft = 1;  // The row filter that makes a gradient small.
  constexpr int kGrainEvery = kGrainOneIn;
  std::string rows;
  rows.reserve(static_cast<std::size_t>(kPictureSide) * (1 + kRowBytes));
  std::mt19937 random(1);
  std::string row(kRowBytes, '\0');
  for (int y = 0; y < kPictureSide; ++y) {
    for (int x = 0; x < kPictureSide; ++x) {
      for (int channel = 0; channel < kChannels; ++channel) {
        // Smooth colour with a grain here and there, as a photograph has.
        const int grain = static_cast<int>(random() % kGrainEvery) == 0 ? static_cast<int>(random() % 4096) : 0;
        const auto value = static_cast<std::uint16_t>((x * 61 + y * 37 + channel * 9000) * 16 + grain);
        row[x * kPixelBytes + channel * kBytesEach] = static_cast<char>(value >> 8);
        row[x * kPixelBytes + channel * kBytesEach + 1] = static_cast<char>(value & 0xFF);
      }
    }
    rows += kSubtractLeft;
    for (int at = 0; at < kRowBytes; ++at)
      rows += static_cast<char>(row[at] - (at >= kPixelBytes ? row[at - kPixelBytes] : 0));
  }
  uLongf size = compressBound(rows.size());
  std::string packed(size, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()), rows.size(),
            Z_BEST_COMPRESSION);
  packed.resize(size);
  const std::string header = Big(kPictureSide) + Big(kPictureSide) + std::string("\x10\x02\0\0\0", 5);
  return std::string("\x89PNG\r\n\x1A\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", packed) + Chunk("IEND", "");
}

// The intruders of one thread, and their connections, which another thread may cut to stop them.
struct Attackers::Gang {
  Gang(Attack attack, std::uint16_t port, std::vector<Intruder> intruders, Counts& counts,
       const std::atomic<bool>& stopping)
      : attack(attack), port(port), intruders(std::move(intruders)), counts(counts), stopping(stopping) {}

  // Null when it cannot be opened or signed in.
  std::unique_ptr<WebSocket> Connect(const Intruder& intruder) try {
    auto socket = std::make_unique<WebSocket>(io);
    Tcp::socket& tcp = socket->next_layer();
    tcp.open(Tcp::v4());
    // Over loopback the attackers' buffers are the server's system's too, as they would not be from elsewhere.
    tcp.set_option(asio::socket_base::send_buffer_size(kSendBuffer));
    tcp.bind({asio::ip::make_address_v4(intruder.source), 0});
    tcp.connect({asio::ip::make_address_v4("127.0.0.1"), port});
    {
      const std::lock_guard lock(mutex);
      if (stopping) return nullptr;
      open.insert(tcp.native_handle());
    }
    socket->handshake(fmt::format("127.0.0.1:{}", port), "/");
    socket->write(asio::buffer(wire::Encode(wire::Request{1, "account.resume", {{"token", intruder.token}}})));
    beast::flat_buffer buffer;
    socket->read(buffer);
    const auto answer = wire::Decode(beast::buffers_to_string(buffer.data()));
    if (!answer || !std::get<wire::Answer>(*answer).ok()) return Forget(std::move(socket));
    return socket;
  } catch (const std::exception&) {
    return nullptr;
  }

  std::unique_ptr<WebSocket> Forget(std::unique_ptr<WebSocket> socket) {
    const std::lock_guard lock(mutex);
    open.erase(socket->next_layer().native_handle());
    return nullptr;
  }

  // Keeps asking for the list of opponents, some kilobytes, on every connection in turn, and reads nothing.
  void Stall() {
    std::vector<std::unique_ptr<WebSocket>> links(intruders.size());
    std::int64_t id = 1;
    while (!stopping) {
      for (std::size_t i = 0; i < links.size() && !stopping; ++i) {
        if (!links[i] && !(links[i] = Connect(intruders[i]))) {
          std::this_thread::sleep_for(kAfterRefusal);
          continue;
        }
        beast::error_code error;
        links[i]->write(asio::buffer(wire::Encode(wire::Request{++id, "room.opponents"})), error);
        if (!error) {
          ++counts.sent;
          continue;
        }
        ++counts.cut_off;
        links[i] = Forget(std::move(links[i]));
      }
    }
  }

  // Each round, every account sends its pictures at once and then reads the answers.
  void Upload(const std::string& picture) {
    const std::string avatar =
        wire::ToBase64(std::vector<std::uint8_t>(picture.begin(), picture.end()));
    std::vector<std::unique_ptr<WebSocket>> links(intruders.size());
    std::int64_t id = 1;
    while (!stopping) {
      const auto round_ends = std::chrono::steady_clock::now() + kUploadRound;
      std::vector<int> owed(links.size());
      for (std::size_t i = 0; i < links.size() && !stopping; ++i) {
        if (!links[i] && !(links[i] = Connect(intruders[i]))) continue;
        for (int n = 0; n < kPicturesEach && links[i]; ++n) {
          beast::error_code error;
          links[i]->write(
              asio::buffer(wire::Encode(wire::Request{++id, "profile.update", {{"name", ""}, {"avatar", avatar}}})),
              error);
          if (error) {
            ++counts.cut_off;
            links[i] = Forget(std::move(links[i]));
            break;
          }
          ++counts.sent;
          ++owed[i];
        }
      }
      for (std::size_t i = 0; i < links.size(); ++i) {
        for (; links[i] && owed[i] > 0; --owed[i]) {
          beast::flat_buffer buffer;
          beast::error_code error;
          links[i]->read(buffer, error);
          if (error) {
            ++counts.cut_off;
            links[i] = Forget(std::move(links[i]));
            break;
          }
          const auto message = wire::Decode(beast::buffers_to_string(buffer.data()));
          const auto* answer = message ? std::get_if<wire::Answer>(&*message) : nullptr;
          if (answer && answer->ok()) ++counts.accepted;
          if (answer && answer->status == wire::Status::kTooMany) ++counts.refused_busy;
        }
      }
      while (!stopping && std::chrono::steady_clock::now() < round_ends)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }

  // Wakes the thread from any read or write that it waits in.
  void Stop() {
    const std::lock_guard lock(mutex);
    for (const int socket : open) ::shutdown(socket, SHUT_RDWR);
  }

  Attack attack;
  std::uint16_t port;
  std::vector<Intruder> intruders;
  Counts& counts;
  const std::atomic<bool>& stopping;
  asio::io_context io;
  std::mutex mutex;
  std::set<int> open;
  std::jthread thread;
};

Attackers::Attackers(Attack attack, std::uint16_t port, std::vector<Intruder> intruders) {
  if (attack == Attack::kNone) return;
  const std::size_t per_gang = attack == Attack::kStall ? intruders.size() / kStallAddresses : kUploadersPerThread;
  std::vector<std::vector<Intruder>> shares;
  for (std::size_t i = 0; i < intruders.size(); ++i) {
    // The stallers of one address share a thread; uploaders go in groups.
    const std::size_t gang = attack == Attack::kStall ? i % kStallAddresses : i / per_gang;
    if (shares.size() <= gang) shares.resize(gang + 1);
    shares[gang].push_back(intruders[i]);
  }
  const std::string picture = attack == Attack::kAvatars ? LargestAvatar() : "";
  for (auto& share : shares) {
    auto& gang = *gangs_.emplace_back(std::make_unique<Gang>(attack, port, std::move(share), counts_, stopping_));
    gang.thread = std::jthread([&gang, picture] {
      if (gang.attack == Attack::kStall) return gang.Stall();
      gang.Upload(picture);
    });
  }
}

Attackers::~Attackers() {
  stopping_ = true;
  for (const auto& gang : gangs_) gang->Stop();
  for (const auto& gang : gangs_) gang->thread.join();
}

}  // namespace kestrune::load
