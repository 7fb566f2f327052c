// Reports matches and shares to the lead form. The reports go to the log.
#pragma once

#include <string_view>

#include "engine/behaviour.h"

namespace kestrune {

class LoopManager final : public Single<LoopManager> {
 public:
  void SendPlayerDetailsLoop(std::string_view leadsource, std::string_view pagename, std::string_view formname,
                             std::string_view compaign_name, std::string_view playerid) const {
    Log::Info("Lead report {}|{}|{}|{}|{}", leadsource, pagename, formname, compaign_name, playerid);
  }

 private:
  void Awake() override { BecomeLastingInstance(); }
};

}  // namespace kestrune
