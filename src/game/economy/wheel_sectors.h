// The prize wheel's eight sectors: what each pays, and the torques that bring the wheel to rest on it. The wheel turns
// anticlockwise, so sector i lies 45 i degrees clockwise from the top of the face and comes under the pointer when the
// wheel has turned by 45 i degrees.
#pragma once

#include <array>
#include <cmath>
#include <string_view>

#include "engine/rigid_body_2d.h"
#include "game/records/inventory.h"

namespace kestrune {

struct WheelSector {
  enum class Prize { kCard, kCoins, kEmoji, kNothing };

  int low_torque, high_torque;  // A whole number from the first up to, not including, the second.
  std::string_view text;        // What the result shows.
  Prize prize;
  int amount;                   // The card's place, or the coins.
  std::string_view lead_name;   // The name of the prize in the marketing report.
};

inline constexpr int kWheelSectorCount = 8;
inline constexpr float kSectorDegrees = 360.f / kWheelSectorCount;

inline constexpr std::array<WheelSector, kWheelSectorCount> kWheelSectors{{
    {455, 471, "Private Room Key", WheelSector::Prize::kCard, Inventory::kRoomKey, "Private Room Key"},
    {475, 490, "50 Coins", WheelSector::Prize::kCoins, 50, "50 Coins"},
    {495, 510, "Emoji", WheelSector::Prize::kEmoji, 1, "Emoji"},
    {515, 530, "100 Coins", WheelSector::Prize::kCoins, 100, "100 Coins"},
    {534, 550, "Better Luck Next Time!", WheelSector::Prize::kNothing, 0, "Better Luck Next Time"},
    {554, 568, "150 Coins", WheelSector::Prize::kCoins, 150, "150 Coins"},
    {573, 588, "Spinner Card", WheelSector::Prize::kCard, Inventory::kSpinnerCard, "Spinner Card"},
    {593, 608, "200 Coins", WheelSector::Prize::kCoins, 200, "200 Coins"},
}};

// The wheel's body: a torque T leaves it at rest about 2.33 T degrees on, so that each sector's torques end on it.
inline constexpr RigidBody2D::Settings kWheelBody{.inertia = 0.491f, .angular_damping = 1, .rest_speed = 2};

// The sector under the pointer when the wheel has turned by `degrees`.
inline int SectorAt(float degrees) {
  const int nearest = static_cast<int>(std::floor(degrees / kSectorDegrees + 0.5f));
  return ((nearest % kWheelSectorCount) + kWheelSectorCount) % kWheelSectorCount;
}

}  // namespace kestrune
