// The render module in one include: contexts, meshes, textures, materials, the renderer,
// static batches, camera helpers and screenshots.
#pragma once

#include "engine/render/bounds.h"        // Bounds, TransformBounds
#include "engine/render/camera.h"        // CameraData, WorldToScreenPoint, ScreenPointToRay, Frustum
#include "engine/render/cube_texture.h"  // CubeTexture, CubeFaceDirection
#include "engine/render/gl_context.h"    // GlContext::CreateWindow / CreateOffscreen
#include "engine/render/material.h"      // Material, ShaderKind, RenderQueue, named properties
#include "engine/render/lens_flare.h"    // LensFlare
#include "engine/render/mesh.h"          // Mesh
#include "engine/render/renderer.h"      // Renderer, DrawItem, LightData, RenderStats
#include "engine/render/screenshot.h"    // ReadPixels, WritePng
#include "engine/render/shader.h"        // Shader for custom materials
#include "engine/render/sprite_pass.h"   // SpriteItem
#include "engine/render/static_batch.h"  // StaticBatch
#include "engine/render/texture.h"       // Texture, TextureOptions
