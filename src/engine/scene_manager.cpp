/*
 * Carries one pending load from request to takeover. Load only records it; Advance builds the
 * nodes asleep, then swaps them in, in the same call or, for LoadAsync, in the next. A scene that
 * is replaced or given up is torn down first and then handed to the lifecycle.
 */
#include "engine/scene_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/device.h"

namespace kestrune {

void SceneManager::Add(std::string name, Builder build) { entries_.push_back({std::move(name), std::move(build)}); }

void SceneManager::Load(int build_index) {
  if (build_index < 0 || build_index >= std::ssize(entries_)) {
    throw std::out_of_range(fmt::format("there is no scene with build index {}", build_index));
  }
  // A scene that LoadAsync had built but that has not taken over is given up here.
  if (load_ && load_->root) Discard(std::move(load_->root));
  load_ = PendingLoad{.build_index = build_index};
}

void SceneManager::LoadAsync(std::string_view name) {
  Load(name);
  // Set after Load, which starts a fresh PendingLoad.
  load_->in_two_frames = true;
}

float SceneManager::LoadProgress() const {
  if (!load_) return 1;
  return load_->root ? kBuilt : 0;
}

Ref<Node> SceneManager::Find(std::string_view name) const {
  const Ref<Node> found = root_->Find(name);
  return found ? found : lasting_root_->Find(name);
}

void SceneManager::Advance() {
  if (!load_) return;
  if (!load_->root) {
    Build();
    // The root is still null when the builder asked for another scene; that one is built on the
    // next call.
    if (load_->in_two_frames || !load_->root) return;
  }
  // Emptied before the takeover, so that a Load made by a scene-loaded handler stays pending for
  // the next call.
  Activate(*std::exchange(load_, std::nullopt));
}

void SceneManager::UnloadAll() {
  root_->TearDown();
  lasting_root_->TearDown();
  load_.reset();
}

int SceneManager::IndexOf(std::string_view name) const {
  const auto entry = std::ranges::find(entries_, name, &Entry::name);
  if (entry == entries_.end()) throw std::out_of_range(fmt::format("there is no scene named \"{}\"", name));
  return static_cast<int>(entry - entries_.begin());
}

void SceneManager::Build() {
  // A copy, because the builder may call Load and so replace load_.
  const int build_index = load_->build_index;
  const Entry& entry = entries_[build_index];
  auto root = std::make_unique<Node>(entry.name);
  root->SetActive(false);
  auto behaviours = lifecycle_.CollectAsleep([&] { entry.build(*root); });
  if (load_->build_index != build_index) return Discard(std::move(root));  // The builder asked for another scene.
  load_->root = std::move(root);
  load_->behaviours = std::move(behaviours);
}

void SceneManager::Activate(PendingLoad load) {
  root_->TearDown();
  lifecycle_.Bury(std::exchange(root_, std::move(load.root)));
  current_ = {entries_[load.build_index].name, load.build_index};
  Log::Info("Scene \"{}\" loaded", current_.name);
  root_->SetActive(true);
  lifecycle_.Wake(load.behaviours);
  Guarded("a scene-loaded handler", [this] { OnSceneLoaded(current_); });
}

void SceneManager::Discard(std::unique_ptr<Node> root) {
  root->TearDown();
  lifecycle_.Bury(std::move(root));
}

SceneManager& Scenes() { return Device::Current().scenes(); }

}  // namespace kestrune
