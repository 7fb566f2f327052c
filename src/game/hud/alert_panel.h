// The one line of news over the board. A pending hide is never cancelled, so it may cut a later alert short.
#pragma once

#include "engine/widgets/label.h"

namespace kestrune {

class AlertPanel : public Owner {
 public:
  struct View {
    Ref<Node> Alertpanel;
    Ref<Label> alertText;
  };

  AlertPanel(Owner& whole, const View& view) : Owner(PartOf{whole}), view_(view) {}

  void ShowAlert(const std::string& msg, Seconds showTime) {
    Show(msg);
    After(showTime, [this] { view_.Alertpanel->SetActive(false); });
  }

  void OnRejoinGameProgress(bool isstarted) {
    isstarted ? Show("Loading Game data....") : ShowAlert("Finishing Setup...", 0.8f);
  }

  void Clear() const {
    view_.Alertpanel->SetActive(false);
    view_.alertText->SetText("");
  }

  void Show(const std::string& msg) const {
    SetText(msg);
    view_.Alertpanel->SetActive(true);
  }
  // Whether the panel is open or not.
  void SetText(const std::string& msg) const { view_.alertText->SetText(msg); }
  void Hide() const { view_.Alertpanel->SetActive(false); }

 private:
  const View& view_;
};

}  // namespace kestrune
