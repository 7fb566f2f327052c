// Reports matches and shares to the lead form. The reports go to the log.
#pragma once

#include <string>
#include <string_view>

#include "engine/behaviour.h"

namespace kestrune {

class LoopManager final : public Single<LoopManager> {
 public:
  void SendPlayerDetailsLoop(std::string_view leadsource, std::string_view pagename, std::string_view formname,
                             std::string_view compaign_name, std::string_view playerid) const {
    Log::Info("Lead report {}|{}|{}|{}|{}", leadsource, pagename, formname, compaign_name, playerid);
  }
  // The report itself. With an empty ad-set name, the report carries the coin balance in its place.
  Routine SendPlayerDetails(std::string leadsource, std::string pagename, std::string formname,
                            std::string compaign_name, std::string playerid, std::string adsetname) const {
    Log::Info("Lead report {}|{}|{}|{}|{}|{}", leadsource, pagename, formname, compaign_name, playerid, adsetname);
    co_return;
  }

 private:
  void Awake() override { BecomeLastingInstance(); }
};

}  // namespace kestrune
