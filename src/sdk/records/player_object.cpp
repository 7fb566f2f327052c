#include "sdk/records/player_object.h"

namespace kestrune::sdk {

Value PlayerObject(const Json& card) {
  // The platform keeps no e-mail address or telephone number, so it has verified none.
  return Record("Player", {{"getPlayerId", wire::Text(card, "id")},
                           {"getDisplayName", wire::Text(card, "name")},
                           {"getUniqueUserID", wire::Text(card, "handle")},
                           {"getIconImageUrl", TheLink().WebAddress(wire::Text(card, "avatar"))},
                           {"getEmailid", ""},
                           {"getPhoneNumber", ""},
                           {"getVerifiedProfileType", 0}});
}

}  // namespace kestrune::sdk
