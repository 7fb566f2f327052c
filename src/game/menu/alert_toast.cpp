/*
 * Plays the alert sound, fills the label, brings the panel to the front and schedules its closing;
 * unless both label and panel are there, a message is dropped, sound included.
 */
#include "game/menu/alert_toast.h"

#include "game/audio/audio_manager.h"

namespace kestrune {

void AlertToast::AlertMessage(std::string msg, Seconds timtoclose) {
  if (!view_.alertMessage || !view_.AlertPanleObj) return;
  AudioManager::Instance()->PlaySound(AudioManager::NotifyAlert);
  view_.alertMessage->SetRichText(std::move(msg));
  view_.AlertPanleObj->SetActive(true);
  view_.AlertPanleObj->BringToFront();
  After(timtoclose, [this] { CloseAlertMessage(); });
}

void AlertToast::CloseAlertMessage() const {
  if (view_.alertMessage) view_.AlertPanleObj->SetActive(false);
}

}  // namespace kestrune
