// The scenes of a device: the list of those that can be loaded, the one that is, and the nodes that outlive it.
// A load never happens inside the call that asks for it; the new scene replaces the old at the start of a frame.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event.h"
#include "engine/lifecycle.h"
#include "engine/node.h"

namespace kestrune {

struct SceneInfo {
  std::string name;
  int build_index = -1;
};

class SceneManager {
 public:
  using Builder = std::function<void(Node& root)>;

  // Where LoadProgress stops until the scene takes over.
  static constexpr float kBuilt = 0.9f;

  explicit SceneManager(Lifecycle& lifecycle) : lifecycle_(lifecycle) {}

  // Scenes get their build indices in the order in which they are added.
  void Add(std::string name, Builder build);

  // The scene takes over next frame. Of several requests the last counts. An unknown scene throws.
  void Load(int build_index);
  void Load(std::string_view name) { Load(IndexOf(name)); }
  // The scene is built next frame, while this one still shows, and takes over the frame after.
  void LoadAsync(std::string_view name);
  bool loading() const { return load_.has_value(); }
  // 0 when asked for, kBuilt when built, 1 when no load is under way.
  float LoadProgress() const;

  const SceneInfo& current() const { return current_; }
  Node& root() const { return *root_; }
  // The parent of the nodes that are kept across loads.
  Node& lasting_root() const { return *lasting_root_; }
  void Keep(Node& node) { node.SetParent(*lasting_root_); }

  // The first node of that name, or behaviour of that type, in the scene or among the kept nodes.
  Ref<Node> Find(std::string_view name) const;
  template <class T>
  Ref<T> Find() const {
    const Ref<T> found = root_->GetBelow<T>();
    return found ? found : lasting_root_->GetBelow<T>();
  }

  // Raised after the new scene's Awake and OnEnable callbacks, before its Starts.
  Event<const SceneInfo&> OnSceneLoaded;

  // For the device: moves a load on at the start of a frame; ends every node when the application quits.
  void Advance();
  void UnloadAll();

 private:
  struct Entry {
    std::string name;
    Builder build;
  };
  struct PendingLoad {
    int build_index = 0;
    bool in_two_frames = false;
    std::unique_ptr<Node> root;
    Lifecycle::Behaviours behaviours;
  };

  int IndexOf(std::string_view name) const;
  void Build();
  void Activate(PendingLoad load);
  void Discard(std::unique_ptr<Node> root);

  Lifecycle& lifecycle_;
  std::vector<Entry> entries_;
  SceneInfo current_;
  std::unique_ptr<Node> lasting_root_ = std::make_unique<Node>("Lasting");
  std::unique_ptr<Node> root_ = std::make_unique<Node>("Empty");
  std::optional<PendingLoad> load_;
};

// The current device's scenes.
SceneManager& Scenes();

}  // namespace kestrune
