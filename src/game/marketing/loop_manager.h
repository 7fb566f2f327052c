// Sends marketing reports, "leads", to the lead-form service: one record for each moment worth reporting (signing in,
// a match played or finished, a reward, a purchase, a spin, a share), with who the player is, the campaign that the
// install came from, the game's version and the device's id. Nothing waits for a report or sends it again; the answer
// is only logged. Without a lead-form host nothing is sent.
#pragma once

#include <string>
#include <string_view>

#include "engine/behaviour.h"

namespace kestrune {

class LoopManager final : public Single<LoopManager> {
 public:
  static constexpr std::string_view kPath = "/api/v1/lead-form";
  // The multiplayer manager's player id before anybody has signed in; the device's id stands in for it.
  static constexpr std::string_view kUnregistered = "unregistereduser";

  // A report whose ad-set name is the coin balance.
  void SendPlayerDetailsLoop(std::string_view leadsource, std::string_view pagename, std::string_view formname,
                             std::string_view compaign_name, std::string_view playerid);
  // The report itself. With an empty ad-set name, the report carries the coin balance in its place.
  Routine SendPlayerDetails(std::string leadsource, std::string pagename, std::string formname,
                            std::string compaign_name, std::string playerid, std::string adsetname) const;

  // The record, as compact JSON.
  static std::string PlayerDetails(const std::string& leadsource, const std::string& pagename,
                                   const std::string& formname, const std::string& compaign_name,
                                   const std::string& playerid, const std::string& adsetname);

 private:
  void Awake() override { BecomeLastingInstance(); }
};

}  // namespace kestrune
