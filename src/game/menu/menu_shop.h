// What the menu opens in the shop, which lies above it: the coins panel with a video in place of a fee, the offer of
// the private room's key, and the changes of name and picture. The shop plugs itself in when it wakes.
#pragma once

#include "game/marketing/ads_manager.h"
#include "game/plugged.h"

namespace kestrune {

class MenuShop : public Plugged<MenuShop> {
 public:
  virtual void OpenInsufficientCoinsPanel() = 0;
  virtual void SetAdBtn_InsufficientCoinsPanel(AdsManager::AdType type) = 0;
  virtual void OfferPrivateRoomKey() = 0;
  virtual void OpenNameUpdatePanel() = 0;
  virtual void OpenAvatarUpdatePanel() = 0;

 protected:
  ~MenuShop() = default;
};

}  // namespace kestrune
