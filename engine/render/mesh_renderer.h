// Draws a mesh with a material at its object's place. Scenery marked static is merged into
// the render system's static batch when it is enabled, and is not gathered again each frame.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/render/enabled_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshRenderer;
// A world's enabled renderers, split the way the render system uses them: scenery marked
// static goes into the static batch, the rest is gathered every frame.
using MovingRenderers = EnabledList<MeshRenderer, struct MovingKind>;
using SceneryRenderers = EnabledList<MeshRenderer, struct SceneryKind>;

class MeshRenderer final : public Behaviour<MeshRenderer> {
 public:
  std::shared_ptr<Mesh> mesh;          // what to draw; nothing is drawn without one
  std::shared_ptr<Material> material;  // how it looks; nothing is drawn without one
  glm::vec4 color{1.0f};               // tint multiplied into the material (car paint)
  // Scenery that never moves: read when the renderer is enabled. Its place, mesh and tint
  // are baked into the static batch, so later changes show only after it is re-enabled.
  bool isStatic = false;

  MeshRenderer() = default;
  MeshRenderer(const MeshRenderer& other);

  // This renderer's own copy of its material, made the first time it is asked for (and
  // again if `material` is replaced), so that changing it leaves every other renderer that
  // shared the starting material as it was. Null without a material.
  Material* OwnMaterial();

  void OnEnable() override;
  void OnDisable() override;

  EnabledSlot enabledSlot;  // place in the list it was added to

 private:
  bool addedAsStatic_ = false;
  std::weak_ptr<Material> own_;  // the copy OwnMaterial made; a copied renderer makes its own
};

}  // namespace engine
