// Who is signed in to the platform, for those below the online manager that need to know it: the records, where a
// player who has chosen no name goes by the platform's, and the outside services. The online manager plugs itself in.
#pragma once

#include <string>

#include "game/plugged.h"

namespace kestrune {

class SignedInPlayer : public Plugged<SignedInPlayer> {
 public:
  virtual bool SignedIn() const = 0;
  // The platform's name for the player; empty until somebody has signed in.
  virtual const std::string& DisplayName() const = 0;

 protected:
  ~SignedInPlayer() = default;
};

}  // namespace kestrune
