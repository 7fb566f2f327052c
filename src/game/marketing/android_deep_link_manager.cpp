#include "game/marketing/android_deep_link_manager.h"

namespace kestrune {

void AndroidDeepLinkManager::initDeepLinks(AndroidDeeplinkListener*) {}

void AndroidDeepLinkManager::inviteWithGeneral(const std::string&, const std::string&, const std::string&,
                                               const std::string&, const std::map<std::string, std::string>&,
                                               const std::string&) {}

}  // namespace kestrune
