// The world's frame and bookkeeping. Sections, in order: hook guards; the deferred creation
// scope; making and ending a world; the scene catalogue and load requests; making, finding and
// destroying objects; component lifecycle (Awake, OnEnable, OnDisable); the per-frame lists;
// Start and the fixed steps; the frame; destroys; the scene load; Instantiate; static faces.
#include "engine/core/world.h"

#include <algorithm>
#include <exception>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/core/event_log.h"
#include "engine/core/log.h"

namespace engine {
namespace {

World* g_current = nullptr;
World* g_newest = nullptr;  // the living worlds, newest first, linked through older_

enum ListIndex { kUpdateList = 0, kFixedList = 1, kLateList = 2 };
constexpr uint32_t kListBits[3] = {kHookUpdate, kHookFixedUpdate, kHookLateUpdate};

// A failing hook is logged and skipped so that one broken component cannot stop the frame.
template <class Call>
void Guarded(Call&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Debug::LogError(e.what());
  }
}

void CallHook(Component* c, int list) {
  switch (list) {
    case kUpdateList: Guarded([c] { c->Update(); }); break;
    case kFixedList: Guarded([c] { c->FixedUpdate(); }); break;
    default: Guarded([c] { c->LateUpdate(); }); break;
  }
}

// Parents come before their children in the result; DestroyNow walks it backwards to free children
// first.
void CollectSubtree(GameObject* object, std::vector<GameObject*>& out) {
  out.push_back(object);
  for (Transform* child : object->transform().children()) CollectSubtree(child->gameObject(), out);
}

}  // namespace

// While a scene is being built or a template copied, creation hooks wait until every
// object and field is in place, as they do when an editor-made scene is loaded.
struct World::DeferScope {
  explicit DeferScope(World& w) : world(w) { ++world.deferDepth_; }
  ~DeferScope() {
    // Scopes nest: an Instantiate inside a scene's build only lowers the depth from 2 to 1, and
    // the outermost scope runs the waiting hooks.
    if (--world.deferDepth_ == 0) world.FlushDeferred();
  }
  World& world;
};

World::World()
    : keptScene_(std::make_unique<Scene>(-1, "DontDestroyOnLoad")), older_(g_newest) {
  // An empty scene stands ready so that active_ is set and objects can be created before the first
  // load.
  loadedScenes_.push_back(std::make_unique<Scene>(-1, "Untitled"));
  active_ = loadedScenes_.back().get();
  if (older_) older_->newer_ = this;
  g_newest = this;
  g_current = this;
}

World::~World() {
  World* before = g_current;
  // Hooks run during the teardown may reach the world through World::Current, so it has to be this
  // one until they are done.
  g_current = this;
  for (GameObject* root : RootObjects(*keptScene_)) DestroyNow(root);
  for (const auto& scene : loadedScenes_)
    for (GameObject* root : RootObjects(*scene)) DestroyNow(root);
  objects_.clear();
  // Worlds may end in any order: the current one falls back to the newest still living,
  // never to one already gone.
  (newer_ ? newer_->older_ : g_newest) = older_;
  if (older_) older_->newer_ = newer_;
  g_current = before == this ? g_newest : before;
}

World* World::Current() { return g_current; }
void World::MakeCurrent() { g_current = this; }

void World::AddScene(int buildIndex, std::string name, SceneBuilder build) {
  catalog_.push_back({buildIndex, std::move(name), std::move(build)});
}

const SceneEntry* World::FindEntry(int buildIndex) const {
  for (const auto& entry : catalog_)
    if (entry.buildIndex == buildIndex) return &entry;
  return nullptr;
}

const SceneEntry* World::FindEntry(std::string_view name) const {
  for (const auto& entry : catalog_)
    if (entry.name == name) return &entry;
  return nullptr;
}

bool World::LoadScene(int buildIndex) {
  if (!FindEntry(buildIndex)) {
    Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " is not in the build");
    return false;
  }
  // Only noted here: ProcessSceneLoad acts on it at a fixed point of the frame, and a later
  // request before then replaces this one.
  pendingLoad_ = buildIndex;
  return true;
}

bool World::LoadScene(std::string_view name) {
  const SceneEntry* entry = FindEntry(name);
  if (!entry) {
    Debug::LogError("Scene '" + std::string(name) + "' is not in the build");
    return false;
  }
  pendingLoad_ = entry->buildIndex;
  return true;
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // The whole tree moves, from its root down, because a scene load picks roots by their scene and
  // destroys everything under them.
  GameObject* root = object->transform().root()->gameObject();
  std::vector<GameObject*> subtree;
  CollectSubtree(root, subtree);
  for (GameObject* o : subtree) o->scene_ = keptScene_.get();
}

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject* object = objects_.back().get();
  object->worldSlot_ = objects_.size() - 1;
  object->scene_ = active_;
  if (parent) object->transform().SetParent(parent, false);
  return object;
}

void World::Destroy(GameObject* object) {
  // Queued by id and not by pointer: if the object is freed before its turn comes, or was queued
  // twice, the id resolves to null and is passed over.
  if (object && !object->destroyed()) pendingDestroy_.push_back(object->id());
}

void World::Destroy(Component* component) {
  if (component && !component->destroyed()) pendingDestroy_.push_back(component->id());
}

void World::DestroyImmediate(GameObject* object) {
  if (object) DestroyNow(object);
  CompactObjects();
}

std::vector<GameObject*> World::RootObjects(const Scene& scene) const {
  std::vector<GameObject*> roots;
  for (const auto& object : objects_)
    if (object && object->scene_ == &scene && !object->transform().parent() && !object->destroyed())
      roots.push_back(object.get());
  return roots;
}

// A bare name matches at any depth, while a path must start at a root: "Car/Wheel" looks for a
// root named Car and then a child named Wheel. Inactive objects are passed over, and the search
// goes on to the next object of that name.
GameObject* World::Find(std::string_view namePath) const {
  const size_t slash = namePath.find('/');
  const std::string_view first = namePath.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : namePath.substr(slash + 1);
  for (const auto& object : objects_) {
    if (!object || object->destroyed() || object->name() != first) continue;
    if (rest.empty()) {
      if (object->activeInHierarchy()) return object.get();
      continue;
    }
    if (object->transform().parent()) continue;
    Transform* found = object->transform().Find(rest);
    if (found && found->gameObject()->activeInHierarchy()) return found->gameObject();
  }
  return nullptr;
}

void World::OnComponentAdded(Component* component) {
  CountHooks(component, 1);
  RefreshComponent(component);
}

// The hook lists keep room for every component that has the hook, so one that starts
// running mid-race (a rocket armed, a car shown again) joins them without growing them.
void World::CountHooks(const Component* component, int change) {
  for (int list = 0; list < 3; ++list) {
    if (!(component->hooks_ & kListBits[list])) continue;
    hooked_[list] = static_cast<size_t>(static_cast<std::ptrdiff_t>(hooked_[list]) + change);
    // Growth at least doubles: a fifth component with room for four reserves max(5, 8) = 8, so
    // adding one at a time does not reallocate each time.
    std::vector<Component*>& entries = lists_[list];
    if (entries.capacity() < hooked_[list]) entries.reserve(std::max(hooked_[list], 2 * entries.capacity()));
  }
}

// Brings a component in line with its enabled flag and its object's active state. Outside a
// deferred scope, calling it again without a change does nothing. Awake needs only an active
// object, so a disabled component still wakes; OnEnable needs both.
void World::RefreshComponent(Component* c) {
  if (c->destroyed_) return;
  if (deferDepth_ > 0) {
    deferred_.push_back(Handle<Component>(c));
    return;
  }
  GameObject* object = c->owner_;
  if (object->activeInHierarchy() && !c->awoken_) {
    // Set before the hook, as running_ is below, so that a hook leading back here does not run a
    // second time.
    c->awoken_ = true;
    Guarded([c] { c->Awake(); });
    if (c->destroyed_) return;
  }
  const bool shouldRun = c->enabled_ && object->activeInHierarchy();
  if (shouldRun && !c->running_) {
    c->running_ = true;
    Guarded([c] { c->OnEnable(); });
    if (!c->running_) return;
    // A component enters the frame lists only once started_ is set, so no update hook comes ahead
    // of Start; until then it waits in pendingStart_.
    if (c->started_) {
      for (int list = 0; list < 3; ++list) AddToList(c, list);
    } else if (!c->startQueued_) {
      c->startQueued_ = true;
      pendingStart_.push_back(Handle<Component>(c));
    }
  } else if (!shouldRun && c->running_) {
    c->running_ = false;
    for (int list = 0; list < 3; ++list) RemoveFromList(c, list);
    Guarded([c] { c->OnDisable(); });
  }
}

void World::FlushDeferred() {
  std::vector<Handle<Component>> waiting;
  // Hooks run below may open a scope of their own and fill deferred_ again, so the list being
  // walked is taken out first.
  waiting.swap(deferred_);
  for (const auto& handle : waiting)
    if (Component* c = handle.get()) RefreshComponent(c);
}

void World::AddToList(Component* c, int list) {
  if (!(c->hooks_ & kListBits[list]) || c->listSlot_[list] >= 0) return;
  c->listSlot_[list] = static_cast<int>(lists_[list].size());
  lists_[list].push_back(c);
}

void World::RemoveFromList(Component* c, int list) {
  const int slot = c->listSlot_[list];
  if (slot < 0) return;
  // The entry is emptied and not erased, so the positions of the others and the index of a pass
  // under way still hold.
  lists_[list][static_cast<size_t>(slot)] = nullptr;
  c->listSlot_[list] = -1;
  listDirty_[list] = true;
}

void World::CompactList(int list) {
  if (!listDirty_[list] || iterating_ == list) return;
  auto& entries = lists_[list];
  std::erase(entries, nullptr);
  for (size_t i = 0; i < entries.size(); ++i) entries[i]->listSlot_[list] = static_cast<int>(i);
  listDirty_[list] = false;
}

void World::RunList(int list) {
  CompactList(list);
  iterating_ = list;
  // Components enabled during the pass join from the next frame on.
  const size_t count = lists_[list].size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = lists_[list][i];
    if (c && c->running_ && (!paused_ || c->runsWhilePaused_)) CallHook(c, list);
  }
  iterating_ = -1;
  CompactList(list);
}

void World::StartNow(Component* c) {
  if (!c || c->started_) return;
  // Inside a scene's build the component has not woken yet: it wakes now, ahead of the rest.
  if (!c->running_) {
    // At depth 0 RefreshComponent acts at once and does not queue; the depth of the build around
    // it is put back after.
    const int depth = std::exchange(deferDepth_, 0);
    RefreshComponent(c);
    deferDepth_ = depth;
  }
  if (!c->running_) return;
  c->started_ = true;
  Guarded([c] { c->Start(); });
  if (c->running_ && !c->destroyed_)
    for (int list = 0; list < 3; ++list) AddToList(c, list);
}

void World::RunStarts() {
  // A Start may add components; they start in this same pass, once each.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i].get();
    if (!c) continue;
    // Cleared before the start is tried, so a component that is switched off now can be queued
    // again when it is next enabled.
    c->startQueued_ = false;
    StartNow(c);
  }
  pendingStart_.clear();
}

void World::RunFixedSteps() {
  // Frame time is saved up and spent in whole steps: 0.05 s at a step of 0.02 gives two steps and
  // leaves 0.01 for the next frame.
  fixedAccumulator_ += time_.deltaTime;
  const double step = time_.fixedDeltaTime;
  int steps = 0;
  // The small tolerance keeps frames that are whole multiples of the step from losing one
  // to rounding.
  while (fixedAccumulator_ + 1e-7 >= step && steps < maxFixedSteps_) {
    time_.inFixedStep = true;
    RunList(kFixedList);
    for (auto& system : systems_) system->FixedStep(time_.fixedDeltaTime);
    time_.inFixedStep = false;
    time_.fixedTime += step;
    fixedAccumulator_ -= step;
    ++steps;
  }
  // After a frame that hit the limit the backlog is cut to at most one step, or slow frames would
  // pile up steps faster than they are worked off. With a limit of 4 and a step of 0.02, a 0.5 s
  // frame runs four and keeps 0.02 of the remaining 0.42.
  if (steps == maxFixedSteps_) fixedAccumulator_ = std::min(fixedAccumulator_, step);
}

void World::Frame(float deltaTime) {
  time_.unscaledDeltaTime = deltaTime;
  time_.deltaTime = paused_ ? 0.0f : deltaTime * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += deltaTime;
  for (auto& system : systems_) system->BeginFrame(deltaTime);
  // Destroys come before the load and both before the starts, so nothing already queued for
  // destruction gets its Start here, and a scene loaded now starts within this same frame.
  ProcessDestroys();
  ProcessSceneLoad();
  RunStarts();
  if (!paused_) RunFixedSteps();
  for (auto& system : systems_) system->PollInput(deltaTime);
  RunList(kUpdateList);
  for (auto& system : systems_) system->AfterUpdate(time_.deltaTime);
  RunList(kLateList);
  for (auto& system : systems_) system->Render();
  // What the update hooks asked to destroy or load is done before the frame ends; a scene loaded
  // here has its queued Starts run in the next frame.
  ProcessDestroys();
  ProcessSceneLoad();
  for (auto& system : systems_) system->EndFrame();
  ++time_.frameCount;
}

void World::ProcessDestroys() {
  bool freedAny = false;
  // OnDestroy hooks may ask for more destroys; they are handled in the same pass.
  for (size_t i = 0; i < pendingDestroy_.size(); ++i) {
    Object* target = ObjectRegistry::Resolve(pendingDestroy_[i]);
    if (auto* object = dynamic_cast<GameObject*>(target)) {
      DestroyNow(object);
      freedAny = true;
    } else if (auto* component = dynamic_cast<Component*>(target)) {
      DestroyComponentNow(component);
    }
  }
  pendingDestroy_.clear();
  if (freedAny) CompactObjects();
}

// Ends a tree in stages across all its objects: mark, disable, OnDestroy, tell the systems,
// detach, free. Each stage is finished before the next, so the OnDisable hooks have all run before
// the first OnDestroy, and no object of the tree is freed by this call while a hook or system may
// still look at it. The emptied slots stay until CompactObjects.
void World::DestroyNow(GameObject* object) {
  if (object->destroyed_) return;
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  for (GameObject* o : subtree) o->destroyed_ = true;
  for (GameObject* o : subtree)
    for (const auto& c : o->components_)
      if (c->running_) {
        c->running_ = false;
        for (int list = 0; list < 3; ++list) RemoveFromList(c.get(), list);
        Guarded([&c] { c->OnDisable(); });
      }
  for (GameObject* o : subtree)
    for (const auto& c : o->components_) {
      if (c->awoken_) Guarded([&c] { c->OnDestroy(); });
      c->destroyed_ = true;
      CountHooks(c.get(), -1);
    }
  for (GameObject* o : subtree)
    for (auto& system : systems_) system->OnGameObjectDestroyed(*o);
  object->transform().SetParent(nullptr, true);
  // Children before parents, so no transform outlives its parent's bookkeeping.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) FreeObject(*it);
}

void World::FreeObject(GameObject* object) {
  const size_t slot = object->worldSlot_;
  // Emptied but not erased, so the worldSlot_ of the others stays right.
  if (slot < objects_.size() && objects_[slot].get() == object) objects_[slot].reset();
}

void World::CompactObjects() {
  std::erase_if(objects_, [](const auto& o) { return o == nullptr; });
  for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->worldSlot_ = i;
}

void World::DestroyComponentNow(Component* c) {
  if (c->destroyed_) return;
  if (c->running_) {
    c->running_ = false;
    for (int list = 0; list < 3; ++list) RemoveFromList(c, list);
    Guarded([c] { c->OnDisable(); });
  }
  if (c->awoken_) Guarded([c] { c->OnDestroy(); });
  c->destroyed_ = true;
  CountHooks(c, -1);
  auto& owned = c->owner_->components_;
  std::erase_if(owned, [c](const auto& p) { return p.get() == c; });
}

Scene* World::NewSceneFor(const SceneEntry& entry) {
  // The old scenes should have no objects left by now, since each object points at its scene.
  loadedScenes_.clear();
  loadedScenes_.push_back(std::make_unique<Scene>(entry.buildIndex, entry.name));
  active_ = loadedScenes_.back().get();
  return active_;
}

void World::ProcessSceneLoad() {
  if (!pendingLoad_) return;
  const SceneEntry* entry = FindEntry(*pendingLoad_);
  // Cleared before any hook or builder runs, so a load they ask for is kept for the next call.
  pendingLoad_.reset();
  if (!entry) return;
  for (const auto& scene : loadedScenes_)
    for (GameObject* root : RootObjects(*scene)) DestroyNow(root);
  ProcessDestroys();
  CompactObjects();
  NewSceneFor(*entry);
  for (auto& system : systems_) system->OnSceneLoading();
  EventLog::Emit("scene", {{"index", int64_t{entry->buildIndex}}, {"name", std::string_view(entry->name)}});
  {
    // The scope closes before the listeners are called, so the waiting Awake and OnEnable hooks
    // have run by then.
    DeferScope scope(*this);
    entry->build();
  }
  for (const auto& listener : sceneLoaded_) listener(*active_);
}

GameObject* World::Instantiate(GameObject* original, Transform* parent) {
  if (!original || original->destroyed()) return nullptr;
  // Declared first so that it is destroyed last: the hooks it holds back run only after the copy's
  // references have been moved over.
  DeferScope scope(*this);
  std::unordered_map<uint64_t, ObjectId> copies;
  std::vector<ObjectId*> fixups;
  // Packs both halves of an id into one number, so {3, 2} becomes 3 * 2^32 + 2.
  auto key = [](ObjectId id) { return (uint64_t{id.index} << 32) | id.generation; };

  struct Cloner {
    World& world;
    std::unordered_map<uint64_t, ObjectId>& copies;
    std::vector<ObjectId*>& fixups;
    decltype(key)& keyOf;

    GameObject* Copy(GameObject* source, Transform* parent) {
      GameObject* copy = world.CreateGameObject(source->name(), parent);
      copy->SetTag(source->tag());
      copy->SetLayer(source->layer());
      copy->SetHidden(source->hidden());
      copy->SetStatic(source->isStatic());
      copy->activeSelf_ = source->activeSelf_;
      copy->RefreshActiveInHierarchy();
      const Transform& from = source->transform();
      copy->transform().SetLocalPositionAndRotation(from.localPosition(), from.localRotation());
      copy->transform().SetLocalScale(from.localScale());
      copies[keyOf(source->id())] = copy->id();
      copies[keyOf(source->transform().id())] = copy->transform().id();
      for (const auto& component : source->components_) {
        // Noting is on only while Clone runs, so that handles copied elsewhere are left out. The
        // addresses noted lie inside the clone, which stays where it is when its unique_ptr is
        // moved.
        detail::HandleFixups() = &fixups;
        std::unique_ptr<Component> clone = component->Clone();
        detail::HandleFixups() = nullptr;
        if (!clone) {
          Debug::LogError("Instantiate: a component of '" + source->name() + "' cannot be copied");
          continue;
        }
        copies[keyOf(component->id())] = clone->id();
        copy->AddComponent(std::move(clone));
      }
      for (Transform* child : source->transform().children()) Copy(child->gameObject(), &copy->transform());
      return copy;
    }
  } cloner{*this, copies, fixups, key};

  GameObject* copy = cloner.Copy(original, parent);
  copy->SetName(original->name() + "(Clone)");
  // Without a parent the local values just copied would lose what the original's ancestors added,
  // so its world placement is used: a template at local 1 under an unturned, unscaled parent at 5
  // gives a copy at 6.
  if (!parent) {
    copy->transform().SetPositionAndRotation(original->transform().position(), original->transform().rotation());
    copy->transform().SetLocalScale(original->transform().lossyScale());
  }
  // References that pointed inside the template now point at the matching part of the copy.
  for (ObjectId* id : fixups)
    if (auto it = copies.find(key(*id)); it != copies.end()) *id = it->second;
  return copy;
}

void Destroy(GameObject* object) {
  // Goes to the world that owns the object, which need not be the current one; Instantiate below
  // uses the current one and gives null without it.
  if (object) object->world().Destroy(object);
}

void Destroy(Component* component) {
  if (component && component->gameObject()) component->gameObject()->world().Destroy(component);
}

GameObject* Instantiate(GameObject* original, Transform* parent) {
  return World::Current() ? World::Current()->Instantiate(original, parent) : nullptr;
}

void DontDestroyOnLoad(GameObject* object) {
  if (object) object->world().DontDestroyOnLoad(object);
}

}  // namespace engine
