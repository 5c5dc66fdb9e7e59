#include "engine/render/mesh_renderer.h"

namespace engine {

MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Behaviour<MeshRenderer>(other),
      mesh(other.mesh),
      material(other.material),
      color(other.color),
      isStatic(other.isStatic) {}

EnabledList<MeshRenderer>& MeshRenderer::Moving() {
  static EnabledList<MeshRenderer> list;
  return list;
}

EnabledList<MeshRenderer>& MeshRenderer::Scenery() {
  static EnabledList<MeshRenderer> list;
  return list;
}

Material* MeshRenderer::OwnMaterial() {
  if (!material) return nullptr;
  if (own_.lock() != material) {
    material = std::make_shared<Material>(*material);
    own_ = material;
  }
  return material.get();
}

void MeshRenderer::OnEnable() {
  addedAsStatic_ = isStatic;
  (addedAsStatic_ ? Scenery() : Moving()).Add(this);
}

void MeshRenderer::OnDisable() { (addedAsStatic_ ? Scenery() : Moving()).Remove(this); }

}  // namespace engine
