// The garage, where the player browses, buys and chooses cars before a race.
#include "scenes/scene_catalog.h"

namespace scenes {

// TODO(garage): the cards, the money display and the play button arrive with the garage
// itself (docs/roadmap.md); until then the scene holds only its root object.
void BuildGarage() { engine::GameObject::Create("Garage"); }

}  // namespace scenes
