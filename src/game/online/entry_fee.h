// The coin entry fee of a random online match, and whether the cloud save is to be wiped, both read from the
// platform's data endpoint. They are taken from the first good answer of the run and never again, so a wipe that the
// server asks for happens once a run however often the answer is fetched.
#pragma once

#include <string>

#include "engine/owner.h"

namespace kestrune {

class MultiplayerManager;

class EntryFee final : public Owner {
 public:
  static constexpr int kDefaultFee = 100;

  explicit EntryFee(MultiplayerManager& online);

  const int& entryfee() const { return entryfee_; }
  const bool& isServerValuesLoaded() const { return isServerValuesLoaded_; }
  // A fee from elsewhere than the endpoint, which the next good answer replaces.
  void ChangeFee(int fee) { entryfee_ = fee; }

  // The answer is applied when it comes.
  void Request();
  // Applies an answer's body; false, and nothing changed that was not read already, when it does not hold both values.
  bool Apply(const std::string& body);

 private:
  Routine Fetch();

  MultiplayerManager& online_;
  int entryfee_ = kDefaultFee;
  bool isServerValuesLoaded_ = false;
};

}  // namespace kestrune
