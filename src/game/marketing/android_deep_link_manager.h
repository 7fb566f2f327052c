// The platform's deep links: invitation links that the game makes and shares, and those that open the game, whose
// parameters go to the listener.
#pragma once

#include <map>
#include <string>

#include "engine/behaviour.h"

namespace kestrune {

class AndroidDeepLinkManager final : public Single<AndroidDeepLinkManager> {
 public:
  class AndroidDeeplinkListener {
   public:
    virtual ~AndroidDeeplinkListener() = default;
    virtual void onAction(const std::string& deeplink, const std::string& querystring,
                          const std::map<std::string, std::string>& invparamsdic) = 0;
    virtual void onDeeplinkGenerated(bool isLongUrl) = 0;
  };

  // The listener must outlive the device.
  static void initDeepLinks(AndroidDeeplinkListener* listener);
  // Makes a link with these parameters and offers it to share. Nothing happens without parameters.
  static void inviteWithGeneral(const std::string& title, const std::string& desc, const std::string& domain,
                                const std::string& fallbackurl, const std::map<std::string, std::string>& invparams,
                                const std::string& sharetext);

 private:
  void Awake() override { BecomeLastingInstance(); }
};

}  // namespace kestrune
