#include "server/rooms/kept_event.h"

#include <zlib.h>

#include <stdexcept>
#include <vector>

#include "wire/fields.h"

namespace kestrune::server {
namespace {

// A window as large as the largest message of a room, and no header, which would only repeat what is known.
constexpr int kWindowBits = 12, kMemoryLevel = 6;

const Bytef* Bytes(std::string_view text) { return reinterpret_cast<const Bytef*>(text.data()); }

// A deflater holds tens of kilobytes, which are better kept from one message to the next than made for each. Taking
// in the vocabulary costs more than packing a message against it, so that is done once, into a deflater that is then
// copied for each message.
class Deflater {
 public:
  Deflater() {
    if (deflateInit2(&primed_, Z_BEST_SPEED, Z_DEFLATED, -kWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
      throw std::runtime_error("a room message could not be packed");
  }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;
  ~Deflater() { deflateEnd(&primed_); }

  std::string Pack(std::span<const std::uint8_t> bytes, std::string_view vocabulary) {
    Prime(vocabulary);
    z_stream stream{};
    if (deflateCopy(&stream, &primed_) != Z_OK) throw std::runtime_error("a room message could not be packed");
    const std::unique_ptr<z_stream, int (*)(z_stream*)> end(&stream, deflateEnd);
    scratch_.resize(deflateBound(&stream, bytes.size()));
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = scratch_.data();
    stream.avail_out = static_cast<uInt>(scratch_.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("a room message could not be packed");
    // Of the exact size, since thousands are kept.
    return {reinterpret_cast<const char*>(scratch_.data()), stream.total_out};
  }

 private:
  // All the rooms of a kind share one vocabulary, so this is seldom done again.
  void Prime(std::string_view vocabulary) {
    if (vocabulary == primed_for_) return;
    primed_for_.clear();
    deflateReset(&primed_);
    if (!vocabulary.empty() &&
        deflateSetDictionary(&primed_, Bytes(vocabulary), static_cast<uInt>(vocabulary.size())) != Z_OK)
      throw std::runtime_error("a room message could not be packed");
    primed_for_ = vocabulary;
  }

  z_stream primed_{};
  std::string primed_for_;  // A copy: the vocabulary that it was primed with may since be gone.
  std::vector<Bytef> scratch_;
};

std::string Deflate(std::span<const std::uint8_t> bytes, std::string_view vocabulary) {
  thread_local Deflater deflater;
  return deflater.Pack(bytes, vocabulary);
}

std::vector<std::uint8_t> Inflate(std::string_view packed, std::size_t size, std::string_view vocabulary) {
  if (size == 0) return {};
  z_stream stream{};
  if (inflateInit2(&stream, -kWindowBits) != Z_OK) throw std::runtime_error("a room message could not be unpacked");
  const std::unique_ptr<z_stream, int (*)(z_stream*)> end(&stream, inflateEnd);
  if (!vocabulary.empty()) inflateSetDictionary(&stream, Bytes(vocabulary), static_cast<uInt>(vocabulary.size()));
  std::vector<std::uint8_t> bytes(size);
  stream.next_in = const_cast<Bytef*>(Bytes(packed));
  stream.avail_in = static_cast<uInt>(packed.size());
  stream.next_out = bytes.data();
  stream.avail_out = static_cast<uInt>(bytes.size());
  if (inflate(&stream, Z_FINISH) != Z_STREAM_END || stream.total_out != size)
    throw std::runtime_error("a room message could not be unpacked");
  return bytes;
}

}  // namespace

std::shared_ptr<const KeptEvent> KeptEvent::Message(std::string from, std::span<const std::uint8_t> bytes,
                                                    bool reliable, std::string_view vocabulary) {
  auto event = std::shared_ptr<KeptEvent>(new KeptEvent());
  event->from_ = std::move(from);
  event->packed_ = Deflate(bytes, vocabulary);
  event->vocabulary_ = vocabulary;
  event->size_ = static_cast<std::uint32_t>(bytes.size());
  event->reliable_ = reliable;
  return event;
}

std::shared_ptr<const KeptEvent> KeptEvent::Other(Json event) {
  auto kept = std::shared_ptr<KeptEvent>(new KeptEvent());
  kept->other_ = std::move(event);
  return kept;
}

Json KeptEvent::Told() const {
  if (!other_.is_null()) return other_;
  return MessageEvent(from_, Inflate(packed_, size_, vocabulary_), reliable_);
}

Json MessageEvent(const std::string& from, std::span<const std::uint8_t> bytes, bool reliable) {
  return {{"kind", "message"}, {"from", from}, {"data", wire::ToBase64(bytes)}, {"reliable", reliable}};
}

}  // namespace kestrune::server
