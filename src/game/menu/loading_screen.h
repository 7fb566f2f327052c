// Runs the first scene. It fills a bar for a fixed time while the lasting managers start, reports the opening and then
// loads the menu. It stays for the whole run, hidden, and knows whether this run is the player's first.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/node.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "game/marketing/first_run.h"

namespace kestrune {

class LoadingScreen final : public Single<LoadingScreen> {
 public:
  // The panel must lie below this behaviour's node, so that it too outlives the scene.
  struct View {
    Ref<Node> loadingPanel;
    Ref<Slider> progressBar;  // From 0 to kFullBar.
    Ref<Label> progressText;
  };

  static constexpr float kFullBar = 5;

  // What this screen finds out about the first run is kept where the reports below the menu can read it.
  static constexpr DeviceLocal<bool>& isFirstTimeUser = FirstRun::isFirstTimeUser;
  // Set from what the attribution service says of this install.
  static constexpr DeviceLocal<bool>& isFirstTimeOpenedByAttribution = FirstRun::isFirstTimeOpenedByAttribution;
  static std::string MarkFirstRun(const std::string& event_name) { return FirstRun::MarkFirstRun(event_name); }

  explicit LoadingScreen(View view, Seconds max_progressvalue = 4)
      : view_(std::move(view)), max_progressvalue_(max_progressvalue) {}

  void ShowLoadingScreen(std::string message);
  // Without a message the status line shows the percentage.
  void UpdateProgress(float progress, const std::optional<std::string>& message = std::nullopt);
  void HideLoadingScreen();
  void LoadScene(std::string sceneName) { Run(LoadSceneAsync(std::move(sceneName))); }

 private:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  Routine LoadSceneAsync(std::string sceneName);

  View view_;
  Seconds max_progressvalue_;
  Instant progressValue_ = 0;
  bool isLoading_ = false;
};

}  // namespace kestrune
