#include "server/rooms/kept_event.h"

#include <zstd.h>

#include <stdexcept>
#include <vector>

#include "wire/fields.h"

namespace kestrune::server {
namespace {

// The fastest, which packs a room message against its vocabulary as small as the slower levels do.
constexpr int kLevel = 1;

// Packs messages against one vocabulary after another. Taking a vocabulary in costs more than packing a message
// against it, so that is done once, and again only when the vocabulary changes; and the context, which holds tens of
// kilobytes, is kept from one message to the next.
class Packer {
 public:
  std::string Pack(std::span<const std::uint8_t> bytes, std::string_view vocabulary) {
    Prime(vocabulary);
    scratch_.resize(ZSTD_compressBound(bytes.size()));
    const std::size_t size =
        dictionary_ ? ZSTD_compress_usingCDict(context_.get(), scratch_.data(), scratch_.size(), bytes.data(),
                                               bytes.size(), dictionary_.get())
                    : ZSTD_compressCCtx(context_.get(), scratch_.data(), scratch_.size(), bytes.data(), bytes.size(),
                                        kLevel);
    if (ZSTD_isError(size)) throw std::runtime_error("a room message could not be packed");
    // Of the exact size, since thousands are kept.
    return {scratch_.data(), size};
  }

 private:
  // All the rooms of a kind share one vocabulary, so this is seldom done again.
  void Prime(std::string_view vocabulary) {
    if (vocabulary == primed_for_) return;
    primed_for_.clear();
    dictionary_.reset(vocabulary.empty() ? nullptr
                                         : ZSTD_createCDict(vocabulary.data(), vocabulary.size(), kLevel));
    if (!vocabulary.empty() && !dictionary_) throw std::runtime_error("a room message could not be packed");
    primed_for_ = vocabulary;
  }

  std::unique_ptr<ZSTD_CCtx, std::size_t (*)(ZSTD_CCtx*)> context_{ZSTD_createCCtx(), ZSTD_freeCCtx};
  std::unique_ptr<ZSTD_CDict, std::size_t (*)(ZSTD_CDict*)> dictionary_{nullptr, ZSTD_freeCDict};  // Null for none.
  std::string primed_for_;  // A copy: the vocabulary that it was primed with may since be gone.
  std::vector<char> scratch_;
};

std::string Pack(std::span<const std::uint8_t> bytes, std::string_view vocabulary) {
  thread_local Packer packer;
  return packer.Pack(bytes, vocabulary);
}

// Seldom needed, for a player who comes back, and so done without keeping anything.
std::vector<std::uint8_t> Unpack(std::string_view packed, std::size_t size, std::string_view vocabulary) {
  if (size == 0) return {};
  const std::unique_ptr<ZSTD_DCtx, std::size_t (*)(ZSTD_DCtx*)> context(ZSTD_createDCtx(), ZSTD_freeDCtx);
  if (!context) throw std::runtime_error("a room message could not be unpacked");
  std::vector<std::uint8_t> bytes(size);
  const std::size_t unpacked = ZSTD_decompress_usingDict(context.get(), bytes.data(), bytes.size(), packed.data(),
                                                         packed.size(), vocabulary.data(), vocabulary.size());
  if (ZSTD_isError(unpacked) || unpacked != size) throw std::runtime_error("a room message could not be unpacked");
  return bytes;
}

}  // namespace

std::shared_ptr<const KeptEvent> KeptEvent::Message(std::string from, std::span<const std::uint8_t> bytes,
                                                    bool reliable, std::string_view vocabulary) {
  auto event = std::shared_ptr<KeptEvent>(new KeptEvent());
  event->from_ = std::move(from);
  event->packed_ = Pack(bytes, vocabulary);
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
  return MessageEvent(from_, Unpack(packed_, size_, vocabulary_), reliable_);
}

Json MessageEvent(const std::string& from, std::span<const std::uint8_t> bytes, bool reliable) {
  return {{"kind", "message"}, {"from", from}, {"data", wire::ToBase64(bytes)}, {"reliable", reliable}};
}

}  // namespace kestrune::server
