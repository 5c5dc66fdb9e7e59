// The interface layer in one include. Layout units are reference pixels of a 720 x 1280
// portrait screen with y up; screen positions are pixels from the bottom left, like touches.
#pragma once

#include "engine/ui/alpha_group.h"      // AlphaGroup: fade and lock a branch
#include "engine/ui/atlas_texture.h"    // AtlasTexture: a texture kept in step with an atlas
#include "engine/ui/canvas.h"           // Canvas: root, reference resolution, scale factor
#include "engine/ui/font.h"             // Font: a TrueType face, glyph bitmaps
#include "engine/ui/font_atlas.h"       // FontAtlas: packed glyphs, Bake, FromBaked, Default
#include "engine/ui/pointer_event.h"    // PointerEvent: what the pointer hooks receive
#include "engine/ui/text_layout.h"      // LayoutText: line breaking and alignment
#include "engine/ui/ui_button.h"        // UiButton: tints, onClick
#include "engine/ui/ui_event.h"         // UiEvent: listener list with owner liveness
#include "engine/ui/ui_event_system.h"  // UiEventSystem: pointer routing, IsPointerOverUi
#include "engine/ui/ui_frame.h"         // UiFrame: a rect and its mapping to the screen
#include "engine/ui/ui_image.h"         // UiImage: sprite, tint, preserve aspect, fill
#include "engine/ui/ui_rect.h"          // UiRect: anchors, pivot, position, size
#include "engine/ui/ui_rect_mask.h"     // UiRectMask: clips drawing below to a rect
#include "engine/ui/ui_renderer.h"      // UiRenderer: sprites for the renderer, atlas textures
#include "engine/ui/ui_slider.h"        // UiSlider: value 0..1 driving a fill rect
#include "engine/ui/ui_text.h"          // UiText: text, alignment, wrapping, shadow, outline
#include "engine/ui/ui_tree.h"          // UiTree: the interface in draw order, raycasts
#include "engine/ui/utf8.h"             // DecodeUtf8
#include "engine/ui/world_text.h"       // WorldText: text drawn in the world, facing its object's way
