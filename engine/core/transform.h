// Where a game object is: local position, rotation and scale under a parent, with the
// world matrix, rotation and scale cached and refreshed only when something above it has
// moved. The matrix's inverse is worked out once per move, when first asked for: a car's
// follower places the car under its parent every frame.
#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"

namespace engine {

class GameObject;

class Transform final : public Object {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;
  ~Transform() override;

  GameObject* gameObject() const { return owner_; }

  // Local placement, relative to the parent.
  const glm::vec3& localPosition() const { return localPosition_; }
  const glm::quat& localRotation() const { return localRotation_; }
  const glm::vec3& localScale() const { return localScale_; }
  void SetLocalPosition(const glm::vec3& p);
  void SetLocalRotation(const glm::quat& r);
  void SetLocalScale(const glm::vec3& s);
  void SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& r);

  // World placement. Kept inline, with the refresh out of line: most reads find it fresh.
  glm::vec3 position() const {
    Refresh();
    return glm::vec3(world_[3]);
  }
  glm::quat rotation() const {
    Refresh();
    return worldRotation_;
  }
  glm::vec3 lossyScale() const {
    Refresh();
    return worldScale_;
  }
  void SetPosition(const glm::vec3& p);
  void SetRotation(const glm::quat& r);
  void SetPositionAndRotation(const glm::vec3& p, const glm::quat& r);

  const glm::mat4& localToWorldMatrix() const {
    Refresh();
    return world_;
  }
  const glm::mat4& worldToLocalMatrix() const;

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }
  glm::vec3 InverseTransformDirection(const glm::vec3& world) const;

  void Translate(const glm::vec3& delta, bool inWorldSpace = false);
  void Rotate(const glm::quat& delta, bool inWorldSpace = false);

  // Hierarchy. SetParent keeps the world placement unless told otherwise.
  Transform* parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  size_t childCount() const { return children_.size(); }
  Transform* GetChild(size_t i) const { return children_[i]; }
  const std::vector<Transform*>& children() const { return children_; }
  size_t GetSiblingIndex() const;
  bool IsChildOf(const Transform* ancestor) const;
  Transform* root();
  // A child by name, or a path of names separated by '/', below this transform.
  Transform* Find(std::string_view path) const;

  // Grows whenever the world placement of this transform may have changed; systems that
  // mirror transforms (physics, rendering) compare it with the value they last saw. Kept
  // inline: the physics asks it of every collider several times a frame.
  uint64_t worldVersion() const {
    Refresh();
    return version_;
  }

 private:
  void MarkDirty();
  void Refresh() const {
    if (dirty_) Recompute();
  }
  void Recompute() const;

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};

  mutable glm::mat4 world_{1.0f};
  mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable glm::vec3 worldScale_{1.0f};
  mutable bool dirty_ = true;
  mutable bool inverseStale_ = true;
  mutable uint64_t version_ = 1;
  // Last, away from what every read looks at: only parents of moved objects use it.
  mutable glm::mat4 inverseWorld_{1.0f};
};

}  // namespace engine
