// The scenery beside the tracks: pines, round trees, rocks, tyre stacks, houses, flags,
// grandstands and billboards, low-poly in vertex colours so a whole track's worth merges
// into one mesh. Each model stands on the ground at its origin; the ones that look at the
// road (houses, grandstands, billboards) face local +x.
#pragma once

#include "scenes/content/content_random.h"
#include "scenes/content/mesh_builder.h"
#include "scenes/content/track_mesh.h"

namespace scenes {

// A kind drawn by how common it is, with a size and the ground it then covers; the place
// is left for the caller.
SceneryPlacement DrawScenery(ContentRandom& random);
// A big pine or round tree for the tree line far from the road.
SceneryPlacement DrawBackdropTree(ContentRandom& random);
// How much further from the road than the nearest allowed a piece of this kind stands:
// tyre stacks and billboards hug the walls, trees and houses spread out.
float SceneryDistance(SceneryKind kind, ContentRandom& random);
// Whether the kind is turned to face the road.
bool FacesRoad(SceneryKind kind);
// Adds the model at its placement; its shades vary with where it stands.
void AddSceneryModel(MeshBuilder& builder, const SceneryPlacement& item, const TrackStyle& style);

// A banner arch over the road, across local x from -halfSpan to halfSpan, its banner in the
// track's wall colours between kArchBannerLow and kArchBannerHigh: its two posts, then the banner.
inline constexpr float kArchBannerLow = 2.6f;
inline constexpr float kArchBannerHigh = 4.2f;
void AddArchPosts(MeshBuilder& builder, float halfSpan);
void AddArchBanner(MeshBuilder& builder, float halfSpan, const TrackStyle& style);

}  // namespace scenes
