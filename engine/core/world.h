// The engine instance: it owns the scenes, their objects and the engine systems, and runs
// one frame per call (so that a browser can drive it from its animation callback).
//
// Frame order: pending loads and destroys; Start for new components; fixed steps
// (FixedUpdate, then each system's fixed step: physics and its trigger callbacks);
// input; Update; systems after Update (tweens); LateUpdate; render; end of frame
// (deferred destroys, then a requested scene load).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component_types.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/type_number.h"

namespace engine {

// An engine service that takes part in the frame: physics, tweens, input, rendering.
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  virtual void BeginFrame(float /*unscaledDeltaTime*/) {}
  virtual void FixedStep(float /*fixedDeltaTime*/) {}
  virtual void PollInput(float /*unscaledDeltaTime*/) {}
  virtual void AfterUpdate(float /*deltaTime*/) {}
  virtual void Render() {}
  virtual void EndFrame() {}
  // Called before a game object is freed, so that systems drop what they hold for it.
  virtual void OnGameObjectDestroyed(GameObject& /*object*/) {}
  // Called once the old scene is gone and before the new one is built: what a scene sets for
  // itself as a whole (its sky, light, fog) goes back to the engine's defaults here, so no
  // scene shows through the next.
  virtual void OnSceneLoading() {}
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world that static faces (Time, SceneManager, GameObject::Create ...) act on: the
  // most recently made one that still lives, unless another is made current.
  static World* Current();
  void MakeCurrent();

  // Scenes.
  void AddScene(int buildIndex, std::string name, SceneBuilder build);
  const std::vector<SceneEntry>& scenes() const { return catalog_; }
  // Requests a load; it happens at the end of the frame (or at the start of the next one).
  bool LoadScene(int buildIndex);
  bool LoadScene(std::string_view name);
  const Scene& activeScene() const { return *active_; }
  void DontDestroyOnLoad(GameObject* object);
  // Told after each scene has been built, before its components start.
  void AddSceneLoadedListener(std::function<void(const Scene&)> listener) {
    sceneLoaded_.push_back(std::move(listener));
  }

  // Objects.
  GameObject* CreateGameObject(std::string name = "GameObject", Transform* parent = nullptr);
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  void DestroyImmediate(GameObject* object);
  GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
  // Wakes and starts a new component at once instead of with the others, for one the rest
  // of a scene's build reads. Does nothing to one already started or not active.
  void StartNow(Component* component);
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  GameObject* Find(std::string_view namePath) const;
  std::vector<GameObject*> RootObjects(const Scene& scene) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

  // Systems, owned by the world and called in the order they were added; one of each type,
  // reached through the slot its type's number names.
  template <class T>
  T* AddSystem(std::unique_ptr<T> system) {
    T* raw = system.get();
    const size_t slot = static_cast<size_t>(TypeNumbers<WorldSystem>::Of<T>());
    if (slot >= systemSlots_.size()) systemSlots_.resize(slot + 1, nullptr);
    if (!systemSlots_[slot]) systemSlots_[slot] = raw;
    systems_.push_back(std::move(system));
    return raw;
  }
  template <class T>
  T* GetSystem() const {
    const size_t slot = static_cast<size_t>(TypeNumbers<WorldSystem>::Of<T>());
    return slot < systemSlots_.size() ? static_cast<T*>(systemSlots_[slot]) : nullptr;
  }
  ComponentTypes& componentTypes() { return componentTypes_; }

  // What an engine module keeps for a world (the look of its scene, its screen, its random
  // generator): one value of each type, made on first use and gone with the world, so that
  // a new world starts on the defaults and two worlds never share it.
  template <class T>
  T& State();
  // The same state if it has been made, null otherwise: a look that never makes it.
  template <class T>
  T* FindState() const;

  // The loop.
  void Frame(float deltaTime);
  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // A paused world keeps drawing and reading input but stops game time: no fixed steps, no
  // physics, and only components that run while paused (the interface) get Update and
  // LateUpdate. The sound holds too (the audio system reads it).
  void SetPaused(bool paused) { paused_ = paused; }
  bool paused() const { return paused_; }
  // Most fixed steps one frame may run, so a stall does not snowball.
  void SetMaxFixedStepsPerFrame(int steps) { maxFixedSteps_ = steps; }

  // Component lifecycle, used by GameObject and Component.
  void RefreshComponent(Component* component);
  void OnComponentAdded(Component* component);
  size_t updateListSize() const { return lists_[0].size(); }

 private:
  struct DeferScope;
  struct StateBase {
    virtual ~StateBase() = default;
  };
  template <class T>
  struct StateOf final : StateBase {
    T value;
  };

  const SceneEntry* FindEntry(int buildIndex) const;
  const SceneEntry* FindEntry(std::string_view name) const;
  void ProcessDestroys();
  void ProcessSceneLoad();
  void RunStarts();
  void RunFixedSteps();
  void RunList(int list);
  void AddToList(Component* c, int list);
  void RemoveFromList(Component* c, int list);
  void CompactList(int list);
  void CountHooks(const Component* component, int change);
  void DestroyNow(GameObject* object);
  void DestroyComponentNow(Component* component);
  void FreeObject(GameObject* object);
  void CompactObjects();
  void FlushDeferred();
  Scene* NewSceneFor(const SceneEntry& entry);

  ComponentTypes componentTypes_;
  std::vector<std::unique_ptr<StateBase>> states_;
  std::vector<SceneEntry> catalog_;
  std::vector<std::unique_ptr<Scene>> loadedScenes_;
  std::unique_ptr<Scene> keptScene_;
  Scene* active_ = nullptr;
  std::optional<int> pendingLoad_;
  std::vector<std::function<void(const Scene&)>> sceneLoaded_;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<ObjectId> pendingDestroy_;
  std::vector<Handle<Component>> pendingStart_;
  std::vector<Handle<Component>> deferred_;
  int deferDepth_ = 0;

  std::vector<Component*> lists_[3];
  size_t hooked_[3] = {0, 0, 0};  // components that have each list's hook, running or not
  bool listDirty_[3] = {false, false, false};
  int iterating_ = -1;

  std::vector<std::unique_ptr<WorldSystem>> systems_;
  std::vector<WorldSystem*> systemSlots_;
  TimeState time_;
  double fixedAccumulator_ = 0.0;
  int maxFixedSteps_ = 8;
  bool quitRequested_ = false;
  bool paused_ = false;
  World* older_ = nullptr;  // the worlds made before and after this one that still live
  World* newer_ = nullptr;
};

template <class T>
T& World::State() {
  const size_t slot = static_cast<size_t>(TypeNumbers<StateBase>::Of<T>());
  if (slot >= states_.size()) states_.resize(slot + 1);
  if (!states_[slot]) states_[slot] = std::make_unique<StateOf<T>>();
  return static_cast<StateOf<T>&>(*states_[slot]).value;
}

template <class T>
T* World::FindState() const {
  const size_t slot = static_cast<size_t>(TypeNumbers<StateBase>::Of<T>());
  if (slot >= states_.size() || !states_[slot]) return nullptr;
  return &static_cast<StateOf<T>&>(*states_[slot]).value;
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  for (const auto& object : objects_) {
    if (object->destroyed() || (!includeInactive && !object->activeInHierarchy())) continue;
    if (T* found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> found;
  for (const auto& object : objects_) {
    if (object->destroyed() || (!includeInactive && !object->activeInHierarchy())) continue;
    object->GetComponents<T>(found);
  }
  return found;
}

// Static faces for game code, acting on the current world.
void Destroy(GameObject* object);
void Destroy(Component* component);
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
