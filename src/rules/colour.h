// The four colours, in the order in which they play. Stored records and messages number them in two ways: the colour
// index, 0 to 3, and the team number, 1 to 4. Everything else uses this type.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace kestrune {

enum class Colour { kRed, kGreen, kYellow, kBlue };

inline constexpr int kColourCount = 4;
inline constexpr std::array kColours{Colour::kRed, Colour::kGreen, Colour::kYellow, Colour::kBlue};

constexpr int ColourIndex(Colour colour) { return static_cast<int>(colour); }
constexpr int TeamNumber(Colour colour) { return ColourIndex(colour) + 1; }

// Nothing for a number out of range.
constexpr std::optional<Colour> ColourAt(int index) {
  return index >= 0 && index < kColourCount ? std::optional(kColours[index]) : std::nullopt;
}
constexpr std::optional<Colour> ColourOfTeam(int team) { return team > 0 ? ColourAt(team - 1) : std::nullopt; }

// The colour that many places on round the table.
constexpr Colour ColourAfter(Colour colour, int places = 1) {
  return kColours.at((ColourIndex(colour) + places) % kColourCount);
}
constexpr int PlacesBetween(Colour from, Colour to) {
  return (ColourIndex(to) - ColourIndex(from) + kColourCount) % kColourCount;
}

// One value for each colour.
template <class T>
struct PerColour {
  constexpr T& operator[](Colour colour) { return values.at(ColourIndex(colour)); }
  constexpr const T& operator[](Colour colour) const { return values.at(ColourIndex(colour)); }
  auto begin() { return values.begin(); }
  auto end() { return values.end(); }
  auto begin() const { return values.begin(); }
  auto end() const { return values.end(); }
  bool operator==(const PerColour&) const = default;

  std::array<T, kColourCount> values{};
};

inline constexpr PerColour<std::string_view> kColourNames{{"Red", "Green", "Yellow", "Blue"}};
inline constexpr PerColour<std::string_view> kCharacterNames{{"Viking", "Jungle Rani", "Knight", "Magician"}};

}  // namespace kestrune
