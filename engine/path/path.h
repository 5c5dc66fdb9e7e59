// The track path in one include.
#pragma once

#include "engine/path/bezier_path.h"  // BezierPath, BezierAnchor: the editable shape
#include "engine/path/end_of_path.h"  // EndOfPathInstruction: loop, reverse, stop
#include "engine/path/track_path.h"   // TrackPath: shape + samples + change listeners
#include "engine/path/vertex_path.h"  // VertexPath, PathFrame: queries at a distance
