// The desktop's way to share: a dialog that shows a picture and a text, and offers to save the one and copy the other.
// When it closes it reports whether the player did either.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace kestrune {

class ShareSheet final : public Single<ShareSheet> {
 public:
  enum class Result { kUnknown, kShared, kNotShared };
  // `target` names the app that took it, where that is known.
  using Report = std::function<void(Result, const std::string& target)>;

  struct Content {
    std::filesystem::path file;
    std::string subject, text, link;
  };
  // The panel lies below this behaviour's node.
  struct View {
    Ref<Node> panel;
    Ref<Image> picture;
    Ref<Label> message, outcome;
    Ref<Button> save, copy, close;
  };

  explicit ShareSheet(View view) : view_(std::move(view)) {}

  void Open(const Content& content, Report report);

 private:
  void Awake() override;
  void SavePicture();
  void CopyText();
  void Close();

  View view_;
  std::filesystem::path file_;
  Report report_;
  Result result_ = Result::kNotShared;
};

}  // namespace kestrune
