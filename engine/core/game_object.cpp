/*
 * Makes and finds game objects through the current world, which the static functions need, and
 * attaches components. Each object caches whether it is active in the hierarchy; SetActive and
 * OnParentChanged both lead to RefreshActiveInHierarchy, which carries a change down the tree and
 * to the world.
 */
#include "engine/core/game_object.h"

#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string name)
    : world_(world), types_(world.componentTypes()), name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return World::Current()->CreateGameObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view namePath) { return World::Current()->Find(namePath); }

GameObject* GameObject::FindWithTag(std::string_view tag) {
  for (const auto& object : World::Current()->objects())
    if (object && !object->destroyed() && object->activeInHierarchy() && object->CompareTag(tag)) return object.get();
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  for (const auto& object : World::Current()->objects())
    if (object && !object->destroyed() && object->activeInHierarchy() && object->CompareTag(tag))
      found.push_back(object.get());
  return found;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  // The refused component is destroyed with the argument.
  if (!component || destroyed_) return nullptr;
  // Owner and type number come before OnComponentAdded, so the world receives a component whose
  // lookups already work.
  component->owner_ = this;
  component->typeNumber_ = types_.NumberOf(*component);
  Component* raw = component.get();
  components_.push_back(std::move(component));
  world_.OnComponentAdded(raw);
  return raw;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

void GameObject::OnParentChanged() {
  if (const Transform* parent = transform_.parent()) {
    Scene* parentScene = parent->gameObject()->scene_;
    // The whole subtree moves to the new parent's scene; an object left without a parent keeps its
    // scene.
    if (parentScene != scene_) {
      std::vector<Transform*> stack{&transform_};
      while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->gameObject()->scene_ = parentScene;
        for (Transform* child : t->children()) stack.push_back(child);
      }
    }
  }
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_.parent();
  const bool now = activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
  const bool changed = now != activeInHierarchy_;
  // Stored before the walks below, because children read their parent's flag.
  activeInHierarchy_ = now;
  // Children depend on this flag alone, so an unchanged one ends the walk: under an inactive
  // parent, SetActive(true) still gives false and refreshes nothing.
  if (!changed) return;
  // A hook may add components; walk by index over the list as it grows.
  for (size_t i = 0; i < components_.size(); ++i) world_.RefreshComponent(components_[i].get());
  for (size_t i = 0; i < transform_.childCount(); ++i) transform_.GetChild(i)->gameObject()->RefreshActiveInHierarchy();
}

}  // namespace engine
