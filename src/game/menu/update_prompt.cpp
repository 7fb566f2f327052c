/*
 * Sets the update panel from two flags in ServerCustomData and answers its buttons. The flags are
 * read only when CheckIfUpdateAvailble is called, so a configuration that arrives later needs
 * another call to show. Following the link leaves the panel open; only the close button's handler
 * hides it on a click.
 */
#include "game/menu/update_prompt.h"

#include "engine/host.h"
#include "game/audio/audio_manager.h"
#include "game/server_custom_data.h"

namespace kestrune {

UpdatePrompt::UpdatePrompt(Owner& whole, View view) : Owner(PartOf{whole}), view_(std::move(view)) {
  Listen(view_.update->OnClick, [this] { RedirectGameUpdateUrl(); });
  Listen(view_.update_close_btn->OnClick, [this] { CloseUpdateAvailblePanel(); });
}

void UpdatePrompt::CheckIfUpdateAvailble() const {
  const ServerCustomData& config = *ServerCustomData::Instance();
  view_.updatePanel->SetActive(config.isUpdateAvailable);
  view_.update_close_btn->SetActive(!config.isforceupdate);
}

void UpdatePrompt::RedirectGameUpdateUrl() const {
  PlayClick();
  const std::string& link = ServerCustomData::Instance()->gameupdate_link;
  if (!CurrentHost().OpenUrl(link)) Log::Warning("Could not open the update page '{}'", link);
}

void UpdatePrompt::CloseUpdateAvailblePanel() const {
  PlayClick();
  view_.updatePanel->SetActive(false);
}

}  // namespace kestrune
