/*
 * Turns markup into styled text runs and sprites, and escapes plain text so that it comes through
 * that step unchanged. ParseRichText walks the string from front to back and offers whatever looks
 * like a tag to a RunBuilder, which keeps the current look and answers whether it knew the tag. A
 * refused tag goes in as ordinary text, so bad markup is shown and not dropped. The look carries
 * over between calls, so text and tags must reach the builder in reading order.
 */
#include "engine/widgets/rich_text.h"

#include <algorithm>
#include <charconv>

#include "engine/utf8.h"

namespace kestrune {
namespace {

// In bytes and with both brackets, so the inside of a tag has at most 22. It also bounds the
// search for a '>' after a stray '<'.
constexpr std::size_t kLongestTag = 24;

std::optional<std::uint32_t> ParseNumber(std::string_view digits, int base) {
  std::uint32_t number = 0;
  const char* const end = digits.data() + digits.size();
  const auto result = std::from_chars(digits.data(), end, number, base);
  // The digits must fill the whole string: "12px", an empty string and a number beyond 32 bits all
  // give nothing.
  return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

std::optional<Rgba> ParseColour(std::string_view value) {
  constexpr std::pair<std::string_view, std::uint32_t> kNames[] = {
      {"red", 0xFF0000},    {"green", 0x00FF00}, {"blue", 0x0000FF},  {"yellow", 0xFFFF00},
      {"orange", 0xFF8000}, {"white", 0xFFFFFF}, {"black", 0x000000},
  };
  for (const auto& [name, rgb] : kNames) {
    if (value == name) return Hex(rgb);
  }
  if (!value.starts_with('#')) return std::nullopt;
  const auto number = ParseNumber(value.substr(1), 16);
  if (number && value.size() == 7) return Hex(*number);
  // The last two of eight digits are alpha: #FF000080 is FF0000 at 0x80 / 255, about 0.5.
  if (number && value.size() == 9) return Hex(*number >> 8, static_cast<float>(*number & 0xFF) / 255);
  return std::nullopt;
}

class RunBuilder {
 public:
  explicit RunBuilder(std::span<const Sprite> sprites) : sprites_(sprites) {}

  void AddText(std::string_view text) {
    TextRun run{.bold = bold_, .struck = struck_};
    if (!colours_.empty()) run.colour = colours_.back();
    const bool same_look = !runs.empty() && !runs.back().sprite && runs.back().colour == run.colour &&
                           runs.back().bold == bold_ && runs.back().struck == struck_;
    (same_look ? runs.back() : runs.emplace_back(run)).text += text;
  }

  // False if `tag`, given without its brackets, is not one of ours.
  bool ApplyTag(std::string_view tag) {
    // Without a '=', npos + 1 wraps to 0 and the value is the whole tag.
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag == "b" || tag == "/b") {
      bold_ = tag == "b";
    } else if (tag == "s" || tag == "/s") {
      struck_ = tag == "s";
    } else if (tag == "br" || tag == "lt") {
      AddText(tag == "br" ? "\n" : "<");
    } else if (tag == "/color") {
      // Colours nest, so closing one brings back the one around it. Bold and struck are plain
      // switches that a single closing tag turns off.
      if (!colours_.empty()) colours_.pop_back();
    } else if (const auto colour = ParseColour(value); colour && tag.starts_with("color=")) {
      colours_.push_back(*colour);
    } else if (const auto index = ParseNumber(value, 10); index && tag.starts_with("sprite=")) {
      if (*index < sprites_.size()) runs.push_back({.sprite = sprites_[*index]});
    } else {
      return false;
    }
    return true;
  }

  std::vector<TextRun> runs;

 private:
  std::span<const Sprite> sprites_;
  std::vector<Rgba> colours_;
  bool bold_ = false;
  bool struck_ = false;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view markup, std::span<const Sprite> sprites) {
  // The views below point into this string, so it has to outlive the loop.
  const std::string valid = ValidUtf8(markup);
  RunBuilder builder(sprites);
  for (std::string_view rest = valid; !rest.empty();) {
    const std::size_t close = rest.starts_with('<') ? rest.substr(0, kLongestTag).find('>') : rest.npos;
    if (close != rest.npos && builder.ApplyTag(rest.substr(1, close - 1))) {
      const bool line_break = rest.substr(1, close - 1) == "br";
      rest.remove_prefix(close + 1);
      // The spaces after a line break would only push its line in.
      if (line_break) rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    } else {
      // Starting at 1 steps past a '<' that was no tag. From 0 the search would stop at once, take
      // no text and loop for ever.
      const std::string_view text = rest.substr(0, rest.find('<', 1));
      builder.AddText(text);
      rest.remove_prefix(text.size());
    }
  }
  return std::move(builder.runs);
}

std::string EscapeRichText(std::string_view text) {
  std::string markup;
  for (const char c : text) markup += c == '<' ? std::string_view("<lt>") : std::string_view(&c, 1);
  return markup;
}

}  // namespace kestrune
