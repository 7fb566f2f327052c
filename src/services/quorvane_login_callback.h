// What the game hears of signing in. Every call comes from the game-thread queue.
#pragma once

#include <string>

namespace kestrune {

class QuorvaneLoginCallback {
 public:
  virtual ~QuorvaneLoginCallback() = default;

  // The two times are a coming service-down window; empty when there is none.
  virtual void onQuorvaneConnected(const std::string& servicedown_fromtime, const std::string& servicedown_totime) = 0;
  // The client never raises this one.
  virtual void onQuorvaneConnectionSuspended(int /*paramInt*/) {}
  virtual void onQuorvaneAPiObsolete() = 0;
  virtual void onQuorvaneServiceDown(const std::string& fromtime, const std::string& totime) = 0;
  virtual void onHandleCustomUI() = 0;
  virtual void onConnectionFailed() = 0;
  virtual void onProfiledeleted() = 0;
};

}  // namespace kestrune
