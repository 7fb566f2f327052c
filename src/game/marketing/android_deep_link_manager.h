// The platform's deep links: invitation links that the game makes and shares, and those that open the game, whose
// parameters go to the listener. The deep-link service shows the links it makes on a screen of its own, and says
// there when the game has no address for them.
#pragma once

#include <map>
#include <string>
#include <string_view>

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
  // Makes a link with these parameters, form-encoded, and offers it to share. Nothing happens without parameters.
  static void inviteWithGeneral(const std::string& title, const std::string& desc, const std::string& domain,
                                const std::string& fallbackurl, const std::map<std::string, std::string>& invparams,
                                const std::string& sharetext);
  // The same, with the parameters as they stand, and a picture to share with the link.
  static void inviteWithGenScreenshot(const std::string& title, const std::string& desc, const std::string& domain,
                                      const std::string& fallbackurl,
                                      const std::map<std::string, std::string>& invparams, const std::string& sharetext,
                                      const std::string& filename);

  // As a form encodes a value: letters, digits and -_.* stay, a space is a plus, any other byte %XX.
  static std::string FormEncode(std::string_view text);

  static inline DeviceLocal<bool> isCreated;

 private:
  void Awake() override;
};

}  // namespace kestrune
