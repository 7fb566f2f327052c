// The kinds of power-up. The numbers are stored, and travel in messages.
#pragma once

#include <array>

namespace kestrune {

enum class PowerUpType {
  DoubleRoll,
  CustomDice,
  FreezeHome,
  RemoteControl,
  Shield,
  Teleport,
  SuperBoost,
  FreezeToken,
  BearTrap
};

inline constexpr int kPowerUpTypeCount = 9;

// Only these are ever granted, and only these do anything.
inline constexpr std::array kGrantedPowerUps{PowerUpType::Shield, PowerUpType::DoubleRoll, PowerUpType::FreezeHome,
                                             PowerUpType::FreezeToken};

}  // namespace kestrune
