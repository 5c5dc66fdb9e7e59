/*
 * Checks the parts of drawing that live on the CPU: meshes, materials, textures and the component
 * that ties a material to an object. Nothing here makes a GL context, so these tests still run
 * where the drawing tests have to be skipped. They pin down state that could go stale or be shared
 * by mistake: bounds that must follow a marked edit, properties kept by name, and a material
 * copied for one renderer while another still points at the shared one.
 */
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "tests/engine/render/render_fixture.h"

namespace engine::testing_render {
namespace {

TEST(Mesh, NormalsPointOutOfTheFrontOfClockwiseTriangles) {
  Mesh quad = MakeQuad();
  for (const glm::vec3& normal : quad.normals) {
    EXPECT_NEAR(normal.z, -1.0f, 1e-6f);
  }
  Mesh box = MakeBox();
  for (std::size_t i = 0; i < box.positions.size(); ++i) {
    // On a unit box each face normal points the way of its face centre.
    EXPECT_GT(glm::dot(box.normals[i], box.positions[i]), 0.0f);
  }
}

TEST(Mesh, BoundsFollowEditsAfterMarkDirty) {
  Mesh quad = MakeQuad();
  // Reading the bounds before the edit matters: a value remembered from here would be stale below
  // if MarkDirty did not discard it.
  EXPECT_EQ(quad.bounds().min, glm::vec3(-1, -1, 0));
  EXPECT_EQ(quad.bounds().max, glm::vec3(1, 1, 0));
  quad.positions[2] = {4, 5, 6};
  quad.MarkDirty();
  EXPECT_EQ(quad.bounds().max, glm::vec3(4, 5, 6));
}

TEST(Material, PropertiesAreSetAndReadByName) {
  Material material(ShaderKind::LitTextured);
  EXPECT_EQ(material.GetColor("_Color"), glm::vec4(1.0f));
  EXPECT_EQ(material.GetVector("_MainTex_ST"), glm::vec4(1, 1, 0, 0));
  material.SetFloat("_Fill", 0.25f);
  material.SetFloat("_Fill", 0.75f);
  material.SetColor("_TargetColor", {1, 0, 0, 1});
  material.SetTextureScale("_MainTex", {4, 2});
  material.SetTextureOffset("_MainTex", {0.5f, 0});
  auto checker = MakeChecker();
  material.SetTexture("_MainTex", checker);
  EXPECT_EQ(material.GetFloat("_Fill"), 0.75f);
  EXPECT_EQ(material.GetColor("_TargetColor"), glm::vec4(1, 0, 0, 1));
  // Scale lands in xy and offset in zw of one vector, so setting the offset must leave the scale
  // alone.
  EXPECT_EQ(material.GetVector("_MainTex_ST"), glm::vec4(4, 2, 0.5f, 0));
  EXPECT_EQ(material.GetTexture("_MainTex"), checker.get());
  // Missing names and wrong kinds read as the fallback.
  EXPECT_EQ(material.GetFloat("_Missing", -1.0f), -1.0f);
  EXPECT_EQ(material.GetFloat("_TargetColor", -1.0f), -1.0f);
  EXPECT_EQ(material.GetTexture("_Fill"), nullptr);
  EXPECT_EQ(material.properties().size(), 5u);
}

// Fading one car's paint must not fade every car built from the same template material.
TEST(MeshRenderer, OwnMaterialIsACopyMadeOnceAndNotSharedWithCopies) {
  auto shared = std::make_shared<Material>(ShaderKind::LitVertexColor);
  shared->SetFloat("_Fill", 0.5f);
  MeshRenderer first;
  first.material = shared;
  MeshRenderer second(first);
  EXPECT_EQ(MeshRenderer().OwnMaterial(), nullptr);

  Material* own = first.OwnMaterial();
  ASSERT_NE(own, shared.get());
  own->SetFloat("_Fill", 1.0f);
  EXPECT_EQ(first.OwnMaterial(), own) << "asked again, the same copy";
  EXPECT_FLOAT_EQ(shared->GetFloat("_Fill"), 0.5f);
  EXPECT_EQ(second.material, shared);

  // The copy held by first has _Fill 1 while the shared material has 0.5, so reading 1 below shows
  // that the new copy starts from first's current material.
  MeshRenderer copyOfFirst(first);
  Material* copysOwn = copyOfFirst.OwnMaterial();
  EXPECT_NE(copysOwn, own) << "a copied renderer makes its own copy";
  EXPECT_FLOAT_EQ(copysOwn->GetFloat("_Fill"), 1.0f);

  first.material = shared;
  EXPECT_NE(first.OwnMaterial(), shared.get()) << "a material set later is copied again";
}

TEST(Material, QueueDependsOnTheShaderKind) {
  EXPECT_EQ(Material(ShaderKind::UnlitTextured).queue, RenderQueue::Transparent);
  EXPECT_EQ(Material(ShaderKind::LitVertexColor).queue, RenderQueue::Opaque);
}

TEST(Texture, RejectsPixelsOfTheWrongSize) {
  // Two by two pixels at four bytes each need 16 bytes; 12 would be three channels.
  EXPECT_THROW(Texture(2, 2, std::vector<std::uint8_t>(12)), std::invalid_argument);
  // No bytes is the right amount for a width of 0, so the zero size itself has to be refused.
  EXPECT_THROW(Texture(0, 1, std::vector<std::uint8_t>{}), std::invalid_argument);
  Texture texture(1, 1, {1, 2, 3, 4});
  EXPECT_THROW(texture.SetPixels({1, 2}), std::invalid_argument);
}

}  // namespace
}  // namespace engine::testing_render
