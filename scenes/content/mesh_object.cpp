/*
 * Turns the shape held by a mesh builder into a game object that has a mesh of its own and shares
 * the material it is given.
 */
#include "scenes/content/mesh_object.h"

#include "engine/render/mesh_renderer.h"

namespace scenes {

engine::GameObject* MeshObject(const std::string& name, engine::Transform* parent, MeshBuilder& shape,
                               const std::shared_ptr<engine::Material>& material) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  auto* look = object->AddComponent<engine::MeshRenderer>();
  look->mesh = std::make_shared<engine::Mesh>(shape.Build());
  look->material = material;
  return object;
}

}  // namespace scenes
