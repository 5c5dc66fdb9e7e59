// The six car bodies of the game, low-poly and built by code: a hatchback, a sports coupe,
// a pickup, a van, a racer and a buggy, each with its own shape and bright paint.
//
// A body stands on the ground at its origin, centred across and along, nose towards +z;
// local x < 0 is the car's left, as on the car rig's lateral carrier.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/math/types.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace scenes {

inline constexpr int kCarModelCount = 6;
// Every body fits in this box (wheels included), so two cars side by side fill about a
// third of the narrowest road and contact boxes can be laid out once for all of them.
inline constexpr float kCarWidth = 2.0f;
inline constexpr float kCarLength = 4.2f;
inline constexpr float kCarHeight = 1.8f;

// The wheels of a body in the order front left, front right, rear left, rear right, named
// as the objects that mark where they are.
inline constexpr int kWheelCount = 4;
inline constexpr std::array<const char*, kWheelCount> kWheelNames = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};

struct CarModel {
  std::string name;                            // "Hatchback", "Coupe", "Pickup", "Van", "Racer", "Buggy"
  engine::Color paint;                         // the body's main colour
  // Body, glass, lights, trim and the four wheels in vertex colours: one mesh, so a car
  // costs one draw call (and one more for its shadow).
  std::shared_ptr<engine::Mesh> body;
  std::shared_ptr<engine::Material> material;  // lit vertex colours
  std::shared_ptr<engine::Mesh> shadow;        // a soft dark patch just above the road under the car
  std::shared_ptr<engine::Material> shadowMaterial;  // transparent, so the road shows through
  // The tyres are part of `body` and never turn; these say where they touch the road.
  std::array<engine::Vector3, kWheelCount> wheelCentres{};  // on the body, in kWheelNames order
  float wheelRadius = 0.0f;
};

// index 0..5; anything else is wrapped into that range, so a stored car number from an
// older save still gives a car.
CarModel BuildCarModel(int index);

// The visible car under `parent`: an object "Body" drawing the car, with a child "Shadow"
// and, at the wheels' centres, the empty objects named in kWheelNames. Returns "Body".
engine::GameObject* AddCarObjects(const CarModel& model, engine::Transform* parent);

// What the tyres leave on the road when a car slides: dark rubber, soft at the strip's
// edges and streaked along it, drawn over the road and as see-through as the mark is faint.
std::shared_ptr<engine::Material> SkidmarksMaterial();

}  // namespace scenes
