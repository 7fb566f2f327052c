/*
 * Shows the picture and text to share, lets the player save the one or copy the other, and reports
 * a single result on closing. Open resets that result, the two actions change it, and Close hands
 * it to the caller.
 */
#include "game/hud/share_sheet.h"

#include <fstream>
#include <sstream>

#include "engine/host.h"
#include "game/audio/audio_manager.h"

namespace kestrune {

void ShareSheet::Awake() {
  BecomeInstance();
  Listen(view_.save->OnClick, &ShareSheet::SavePicture);
  Listen(view_.copy->OnClick, &ShareSheet::CopyText);
  Listen(view_.close->OnClick, &ShareSheet::Close);
}

void ShareSheet::Open(const Content& content, Report report) {
  file_ = content.file;
  report_ = std::move(report);
  result_ = Result::kNotShared;

  std::ostringstream bytes;
  // Inserting a stream buffer that yields no bytes sets the fail bit, so a missing file, an empty
  // path and an empty file all count as no picture.
  const bool has_picture = static_cast<bool>(bytes << std::ifstream(file_, std::ios::binary).rdbuf());
  view_.picture->SetSprite(Sprite(std::make_shared<const std::string>(bytes.str())));
  view_.picture->SetEnabled(has_picture);
  view_.save->SetInteractable(has_picture);
  view_.message->SetText(content.subject + ' ' + content.text + (content.link.empty() ? "" : ' ' + content.link));
  view_.outcome->SetText(has_picture ? "" : "The picture could not be taken.");
  view_.panel->SetActive(true);
}

void ShareSheet::SavePicture() {
  PlayClick();
  try {
    const std::filesystem::path folder = CurrentHost().PicturesFolder();
    std::filesystem::create_directories(folder);
    std::filesystem::path copy;
    // Takes the first free number: with Kestrune-1.png and Kestrune-2.png in the folder, the copy
    // becomes Kestrune-3.png.
    for (int number = 1; copy.empty() || exists(copy); ++number) copy = folder / fmt::format("Kestrune-{}.png", number);
    std::filesystem::copy_file(file_, copy);
    view_.outcome->SetText("Saved as " + copy.string());
    result_ = Result::kShared;
  } catch (const std::filesystem::filesystem_error& error) {
    view_.outcome->SetText("The picture could not be saved: " + error.code().message());
    // A failed save does not undo an earlier save or copy that worked.
    if (result_ != Result::kShared) result_ = Result::kUnknown;
  }
}

void ShareSheet::CopyText() {
  PlayClick();
  CurrentHost().SetClipboardText(view_.message->text());
  view_.outcome->SetText("The text is on the clipboard.");
  result_ = Result::kShared;
}

void ShareSheet::Close() {
  PlayClick();
  view_.panel->SetActive(false);
  // Empties report_ before the call, so the callback may open the sheet again without its new
  // report being lost.
  std::exchange(report_, {})(result_, "");
}

}  // namespace kestrune
