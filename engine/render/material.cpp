/*
 * Keeps a material's named values in one flat list searched by exact name. Setters replace an
 * entry in place or append a new one, and the constructors seed their defaults through those same
 * setters. Typed getters give the fallback, or null for textures, when the name is absent or holds
 * another type.
 */
#include "engine/render/material.h"

namespace engine {

// `queue` is chosen from the argument because it is declared, and so initialised, before `kind_`.
Material::Material(ShaderKind kind)
    : queue(kind == ShaderKind::UnlitTextured ? RenderQueue::Transparent : RenderQueue::Opaque),
      kind_(kind) {
  SetColor("_Color", glm::vec4(1.0f));
  if (kind == ShaderKind::LitTextured || kind == ShaderKind::UnlitTextured) {
    // Scale 1 and offset 0 leave the uvs as they are.
    SetVector("_MainTex_ST", glm::vec4(1.0f, 1.0f, 0.0f, 0.0f));
  }
  if (kind == ShaderKind::Sky) {
    SetColor("_TopColor", glm::vec4(0.25f, 0.45f, 0.85f, 1.0f));
    SetColor("_HorizonColor", glm::vec4(0.8f, 0.88f, 0.95f, 1.0f));
    SetColor("_BottomColor", glm::vec4(0.45f, 0.5f, 0.45f, 1.0f));
  }
}

Material::Material(std::shared_ptr<const Shader> custom)
    : queue(RenderQueue::Opaque), kind_(ShaderKind::Custom), custom_(std::move(custom)) {
  SetColor("_Color", glm::vec4(1.0f));
}

Material::Material(std::shared_ptr<const ShaderCode> code)
    : queue(RenderQueue::Opaque), kind_(ShaderKind::Custom), code_(std::move(code)) {
  SetColor("_Color", glm::vec4(1.0f));
}

// The pointer aims into the vector, so a Set that appends or a Clear can leave it dangling; use it
// at once.
const MaterialProperty* PropertyBlock::Find(std::string_view property) const {
  for (const MaterialProperty& entry : properties_) {
    if (entry.name == property) return &entry;
  }
  return nullptr;
}

void PropertyBlock::Set(std::string_view property, MaterialValue value) {
  for (MaterialProperty& entry : properties_) {
    if (entry.name == property) {
      // The new value may be of another type: a float set over a texture drops this block's share
      // of that texture.
      entry.value = std::move(value);
      return;
    }
  }
  properties_.push_back({std::string(property), std::move(value)});
}

void Material::SetFloat(std::string_view property, float value) { Set(property, value); }
void Material::SetColor(std::string_view property, glm::vec4 color) { Set(property, color); }
void Material::SetVector(std::string_view property, glm::vec4 value) { Set(property, value); }

void Material::SetTexture(std::string_view property, std::shared_ptr<const Texture> texture) {
  Set(property, std::move(texture));
}

void Material::SetTexture(std::string_view property, std::shared_ptr<const CubeTexture> cube) {
  Set(property, std::move(cube));
}

void Material::SetTextureScale(std::string_view texture, glm::vec2 scale) {
  std::string key = std::string(texture) + "_ST";
  // Reads the pair back so that the offset survives. On a fresh LitTextured material, scale (2, 3)
  // stores (2, 3, 0, 0); a later offset (0.5, 0) makes it (2, 3, 0.5, 0).
  glm::vec4 current = GetVector(key, glm::vec4(1.0f, 1.0f, 0.0f, 0.0f));
  SetVector(key, glm::vec4(scale, current.z, current.w));
}

void Material::SetTextureOffset(std::string_view texture, glm::vec2 offset) {
  std::string key = std::string(texture) + "_ST";
  glm::vec4 current = GetVector(key, glm::vec4(1.0f, 1.0f, 0.0f, 0.0f));
  SetVector(key, glm::vec4(current.x, current.y, offset));
}

float PropertyBlock::GetFloat(std::string_view property, float fallback) const {
  const MaterialProperty* found = Find(property);
  if (found == nullptr) return fallback;
  if (const float* value = std::get_if<float>(&found->value)) return *value;
  return fallback;
}

glm::vec4 PropertyBlock::GetVector(std::string_view property, glm::vec4 fallback) const {
  const MaterialProperty* found = Find(property);
  if (found == nullptr) return fallback;
  if (const glm::vec4* value = std::get_if<glm::vec4>(&found->value)) return *value;
  return fallback;
}

namespace {

// The result is borrowed: the block keeps the ownership, so it is good only while the property
// holds that texture.
template <class T>
const T* Held(const MaterialProperty* found) {
  if (found == nullptr) return nullptr;
  const auto* value = std::get_if<std::shared_ptr<const T>>(&found->value);
  return value != nullptr ? value->get() : nullptr;
}

}  // namespace

const Texture* PropertyBlock::GetTexture(std::string_view property) const { return Held<Texture>(Find(property)); }

const CubeTexture* PropertyBlock::GetCubeTexture(std::string_view property) const {
  return Held<CubeTexture>(Find(property));
}

}  // namespace engine
