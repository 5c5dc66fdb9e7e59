/*
 * Places objects in a tree, storing local values and deriving world ones on demand. Setters write
 * the local value and mark the subtree dirty; a read calls Refresh, which recomputes a dirty
 * transform after its ancestors. Because of that order a clean transform has clean ancestors, and
 * MarkDirty relies on it to stop early. World setters convert into the parent's space and then go
 * through the local ones. Parent and child pointers own nothing, and the destructor unhooks both
 * sides.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"

namespace engine {

Transform::~Transform() {
  if (parent_) std::erase(parent_->children_, this);
  for (Transform* child : children_) child->parent_ = nullptr;
}

void Transform::MarkDirty() {
  // A dirty transform's whole subtree is dirty already, so the walk stops there.
  if (dirty_) return;
  dirty_ = true;
  for (Transform* child : children_) child->MarkDirty();
}

void Transform::Recompute() const {
  // Translation, rotation and scale written straight into the matrix: the same numbers as
  // multiplying the three out, without two full matrix products for every moved object.
  const glm::mat3 rotation = glm::mat3_cast(localRotation_);
  // Each rotation column is scaled by its own axis, which applies the scale before the rotation;
  // the position fills the last column.
  const glm::mat4 local(glm::vec4(rotation[0] * localScale_.x, 0.0f), glm::vec4(rotation[1] * localScale_.y, 0.0f),
                        glm::vec4(rotation[2] * localScale_.z, 0.0f), glm::vec4(localPosition_, 1.0f));
  if (parent_) {
    parent_->Refresh();
    world_ = parent_->world_ * local;
    worldRotation_ = parent_->worldRotation_ * localRotation_;
    worldScale_ = parent_->worldScale_ * localScale_;
  } else {
    world_ = local;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  dirty_ = false;
  inverseStale_ = true;
  // Counted here and not in the setters, so several moves between two reads raise it once.
  ++version_;
}

void Transform::SetLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& r) {
  localRotation_ = glm::normalize(r);
  MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& s) {
  localScale_ = s;
  MarkDirty();
}

void Transform::SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& r) {
  localPosition_ = p;
  localRotation_ = glm::normalize(r);
  MarkDirty();
}

const glm::mat4& Transform::worldToLocalMatrix() const {
  Refresh();
  if (inverseStale_) {
    inverseWorld_ = glm::inverse(world_);
    inverseStale_ = false;
  }
  return inverseWorld_;
}

void Transform::SetPosition(const glm::vec3& p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const glm::quat& r) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * r : r);
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& r) {
  if (!parent_) return SetLocalPositionAndRotation(p, r);
  SetLocalPositionAndRotation(parent_->InverseTransformPoint(p), glm::inverse(parent_->rotation()) * r);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
  return glm::inverse(rotation()) * world;
}

void Transform::Translate(const glm::vec3& delta, bool inWorldSpace) {
  // A local delta is turned by the rotation but not scaled, so its length is kept in world units.
  SetPosition(position() + (inWorldSpace ? delta : rotation() * delta));
}

void Transform::Rotate(const glm::quat& delta, bool inWorldSpace) {
  if (inWorldSpace)
    SetRotation(delta * rotation());
  else
    SetLocalRotation(localRotation_ * delta);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // A transform below this one is refused as parent, since the links would form a loop and the
  // upward walks would never end.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
  // Taken before the links change, while the old parent still determines them.
  const glm::vec3 worldPosition = position();
  const glm::quat worldRotation = rotation();
  const glm::vec3 worldScale = lossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
    // Undoes the parent's scale per axis: a world scale of 2 under a parent scale of -4 gives 2 /
    // 4 * -1 = -0.5. The floor of 1e-6 avoids a division by zero, and a parent axis of 0 gives 0
    // through its sign.
    localScale_ = worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale);
    dirty_ = false;  // force MarkDirty to walk the subtree
    MarkDirty();
    SetPositionAndRotation(worldPosition, worldRotation);
  } else {
    dirty_ = false;
    MarkDirty();
  }
  owner_->OnParentChanged();
}

size_t Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  // For "a/b" the first turn takes a and leaves b. An empty path returns this transform itself,
  // and a missing name ends the walk with null. Of several children with one name, the first is
  // the only one followed.
  while (!path.empty() && current) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const Transform* next = nullptr;
    for (const Transform* child : current->children_)
      if (child->gameObject()->name() == part) {
        next = child;
        break;
      }
    current = next;
  }
  return const_cast<Transform*>(current);
}

}  // namespace engine
