// The showroom's car, made to be looked at closely: one smooth shell cut into panels (the
// bonnet, roof, doors, wings, boot and bumpers, every one named "Body..."), with its glass,
// lamps, wheels, interior and underside as objects of their own, so that the paint can
// sweep over the panels and the exploded view can pull the car apart.
//
// The car stands on the ground at its origin, nose towards +z, left at negative x.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/types.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace scenes {

// What a piece is made of, which decides the material it is drawn with.
enum class ShowroomFinish {
  Paint,     // a body panel: repainted by the colour ring
  Glass,     // tinted and see-through
  Tyre,      // black rubber
  Metal,     // wheel rims, brake discs, the grille's frame
  HeadLamp,  // glowing white
  TailLamp,  // glowing red
  Interior,  // seats, dashboard, steering wheel
  Underside, // the floor pan, wheel wells, exhaust
};

struct ShowroomCarPiece {
  std::string name;                    // the object's name ("BodyBonnet", "WheelFL", "Glass" ...)
  ShowroomFinish finish;
  engine::Vector3 position{0.0f};      // the object's place under the car; the mesh is local to it
  std::shared_ptr<engine::Mesh> mesh;
};

inline constexpr float kShowroomCarLength = 4.5f;
inline constexpr float kShowroomCarWidth = 1.96f;
inline constexpr float kShowroomCarHeight = 1.36f;
inline constexpr float kShowroomWheelRadius = 0.35f;
inline constexpr float kShowroomAxleFront = 1.40f;  // the front wheels' centre along the car
inline constexpr float kShowroomAxleRear = -1.36f;

// Every piece of the car, body panels first. Each panel's mesh is placed so that its object
// sits at the panel's centre, which is where the exploded view moves it out from.
std::vector<ShowroomCarPiece> BuildShowroomCar();

// The materials the pieces are drawn with; the paint one is copied by every panel.
struct ShowroomCarLook {
  std::shared_ptr<engine::Material> paint;
  std::shared_ptr<engine::Material> glass;
  std::shared_ptr<engine::Material> plain;  // every other finish, in vertex colours
  std::shared_ptr<engine::Material> lamps;  // lit from within
};
ShowroomCarLook ShowroomCarMaterials(engine::Color paint);

// The car's objects under `parent`, one per piece, drawn with `look`.
engine::GameObject* AddShowroomCar(engine::Transform* parent, const ShowroomCarLook& look);

}  // namespace scenes
