/*
 * Files each renderer under its world's moving or static list, and clones its material on request.
 */
#include "engine/render/mesh_renderer.h"

namespace engine {

// `own_` stays empty, so the new renderer clones the shared material before changing it.
MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Behaviour<MeshRenderer>(other),
      mesh(other.mesh),
      material(other.material),
      color(other.color),
      isStatic(other.isStatic) {}

Material* MeshRenderer::OwnMaterial() {
  if (!material) return nullptr;
  if (own_.lock() != material) {
    material = std::make_shared<Material>(*material);
    own_ = material;
  }
  return material.get();
}

void MeshRenderer::OnEnable() {
  // Remembered so that OnDisable searches the same list even if `isStatic` changes meanwhile.
  addedAsStatic_ = isStatic;
  World& world = gameObject()->world();
  if (addedAsStatic_) {
    SceneryRenderers::Of(world).Add(this);
  } else {
    MovingRenderers::Of(world).Add(this);
  }
}

void MeshRenderer::OnDisable() {
  World& world = gameObject()->world();
  if (addedAsStatic_) {
    SceneryRenderers::Of(world).Remove(this);
  } else {
    MovingRenderers::Of(world).Remove(this);
  }
}

}  // namespace engine
