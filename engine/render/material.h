// How a surface looks: which shader draws it, in which queue, and its named properties
// ("_MainTex", "_Color", "_Fill" ...) that reach the shader as uniforms of the same name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/creation_order.h"

namespace engine {

class CubeTexture;
class Shader;
class Texture;
struct ShaderCode;

// The built-in shaders. Every one multiplies in the vertex colour, "_Color" and the draw
// item's tint. Colours are used as given, with no gamma conversion.
enum class ShaderKind {
  UnlitColor,      // flat colour
  LitVertexColor,  // directional light + ambient + fog over vertex colours
  LitTextured,     // as above times "_MainTex" (tiled by "_MainTex_ST")
  UnlitTextured,   // "_MainTex" with alpha, for sprites and glass in the world
  Sky,             // vertical gradient "_TopColor" / "_HorizonColor" / "_BottomColor"
  Custom,          // the shader given to the constructor
};

enum class RenderQueue {
  Opaque,       // depth-written, drawn front to back
  Transparent,  // blended with straight alpha, drawn back to front after the opaque ones
};

// A property value: a float, a vector or colour, or a shared texture or cube map.
using MaterialValue =
    std::variant<float, glm::vec4, std::shared_ptr<const Texture>, std::shared_ptr<const CubeTexture>>;

struct MaterialProperty {
  std::string name;     // the uniform name the shader declares
  MaterialValue value;
};

// Named property values, as a material holds them and as the scene publishes them to every
// shader (RenderSettings::Current().shaderGlobals).
class PropertyBlock {
 public:
  void Set(std::string_view property, MaterialValue value);
  const MaterialProperty* Find(std::string_view property) const;
  bool Has(std::string_view property) const { return Find(property) != nullptr; }
  void Clear() { properties_.clear(); }

  float GetFloat(std::string_view property, float fallback = 0.0f) const;
  glm::vec4 GetVector(std::string_view property, glm::vec4 fallback = glm::vec4(0.0f)) const;
  const Texture* GetTexture(std::string_view property) const;
  const CubeTexture* GetCubeTexture(std::string_view property) const;

  const std::vector<MaterialProperty>& properties() const { return properties_; }

 private:
  std::vector<MaterialProperty> properties_;
};

class Material {
 public:
  explicit Material(ShaderKind kind = ShaderKind::LitVertexColor);
  // A material drawn by the game's own shader; it follows the attribute and u_ names in
  // shader.h and reads its properties by name.
  explicit Material(std::shared_ptr<const Shader> custom);
  // A material drawn by the game's own shader source, which the renderer compiles the first
  // time it draws with it, so a scene can be built before there is anything to draw on.
  explicit Material(std::shared_ptr<const ShaderCode> code);

  std::string name;                 // for messages
  RenderQueue queue;                // defaults to Transparent for UnlitTextured
  bool cullBackFaces = true;        // false for single-sided cards seen from both sides

  ShaderKind kind() const { return kind_; }
  const Shader* customShader() const { return custom_.get(); }
  const std::shared_ptr<const ShaderCode>& shaderCode() const { return code_; }

  void SetFloat(std::string_view property, float value);
  void SetColor(std::string_view property, glm::vec4 color);
  void SetVector(std::string_view property, glm::vec4 value);
  void SetTexture(std::string_view property, std::shared_ptr<const Texture> texture);
  void SetTexture(std::string_view property, std::shared_ptr<const CubeTexture> cube);
  // Tiling and offset live in "<texture>_ST" as (scale x, scale y, offset x, offset y).
  void SetTextureScale(std::string_view texture, glm::vec2 scale);
  void SetTextureOffset(std::string_view texture, glm::vec2 offset);

  bool HasProperty(std::string_view property) const { return properties_.Has(property); }
  float GetFloat(std::string_view property, float fallback = 0.0f) const {
    return properties_.GetFloat(property, fallback);
  }
  glm::vec4 GetVector(std::string_view property, glm::vec4 fallback = glm::vec4(0.0f)) const {
    return properties_.GetVector(property, fallback);
  }
  glm::vec4 GetColor(std::string_view property) const { return GetVector(property, glm::vec4(1.0f)); }
  const Texture* GetTexture(std::string_view property) const { return properties_.GetTexture(property); }
  const CubeTexture* GetCubeTexture(std::string_view property) const {
    return properties_.GetCubeTexture(property);
  }

  const std::vector<MaterialProperty>& properties() const { return properties_.properties(); }
  const PropertyBlock& propertyBlock() const { return properties_; }
  // The renderer groups a frame's items by material in this order.
  std::uint64_t creationOrder() const { return creationOrder_.value(); }

 private:
  void Set(std::string_view property, MaterialValue value) { properties_.Set(property, std::move(value)); }

  ShaderKind kind_;
  std::shared_ptr<const Shader> custom_;
  std::shared_ptr<const ShaderCode> code_;
  PropertyBlock properties_;
  CreationOrder creationOrder_;
};

}  // namespace engine
