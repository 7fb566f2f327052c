// The short message over the menu. Each one closes when its own time is up, and a close that an earlier one scheduled
// is not cancelled by a later one, so that one may go sooner than it asked.
#pragma once

#include <string>

#include "engine/widgets/label.h"

namespace kestrune {

class AlertToast : public Owner {
 public:
  struct View {
    Ref<Node> AlertPanleObj;
    Ref<Label> alertMessage;  // Our own texts only: it reads markup.
  };

  AlertToast(Owner& whole, View view) : Owner(PartOf{whole}), view_(std::move(view)) {}

  void AlertMessage(std::string msg, Seconds timtoclose);
  bool shown() const { return view_.AlertPanleObj && view_.AlertPanleObj->active(); }

 private:
  void CloseAlertMessage() const;

  View view_;
};

}  // namespace kestrune
