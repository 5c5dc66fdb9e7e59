#include "scenes/player_data.h"

#include <memory>

#include "engine/core/scene.h"
#include "engine/render/material.h"
#include "game/progression/data.h"
#include "scenes/car_templates.h"
#include "scenes/content/picture.h"
#include "scenes/content/portraits.h"
#include "scenes/content/prop_models.h"
#include "scenes/content/textures.h"
#include "scenes/content/track_look.h"

namespace scenes {
namespace {

// Pictures are painted once a run: a restarted store would get the very same pixels.
const std::vector<Data::Picture>& RivalFaces() {
  static const std::vector<Data::Picture> faces = [] {
    std::vector<Data::Picture> made;
    for (int i = 0; i < RivalCount(); ++i) made.push_back(MakeTexture(RivalPortrait(i)));
    return made;
  }();
  return faces;
}

const std::vector<Data::Picture>& RoadTextures() {
  static const std::vector<Data::Picture> roads = [] {
    std::vector<Data::Picture> made;
    for (RoadStyle style : {RoadStyle::Grey, RoadStyle::Dark, RoadStyle::Red}) made.push_back(RoadTexture(style));
    return made;
  }();
  return roads;
}

// Every race scene draws its road with this one material, so the store can re-texture
// all roads at once.
std::shared_ptr<engine::Material> RoadMaterial() {
  auto material = std::make_shared<engine::Material>(engine::ShaderKind::LitTextured);
  material->name = "road";
  material->SetTexture("_MainTex", RoadTextures().front());
  return material;
}

engine::GameObject* HiddenHolder(const char* name, engine::GameObject* store) {
  engine::GameObject* holder = engine::GameObject::Create(name, &store->transform());
  holder->SetActive(false);
  return holder;
}

}  // namespace

engine::GameObject* BuildPlayerData() {
  engine::GameObject* store = engine::GameObject::Create("Data");
  Data* data = store->AddComponent<Data>();
  data->headSprites = RivalFaces();
  data->headName = RivalNames();
  data->roadTextureList = RoadTextures();
  data->roadList = {RoadMaterial()};
  data->skyBox = SkyMaterials();
  BuildPlayerCarTemplates(&HiddenHolder("CarTemplates", store)->transform());
  for (engine::GameObject* rival : BuildRivalCarTemplates(&HiddenHolder("RivalCars", store)->transform()))
    data->carList.emplace_back(rival);
  return store;
}

bool PlayerDataReady() {
  if (Data::instancce) return true;
  BuildPlayerData();
  engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name());
  return false;
}

engine::GameObject* CarTemplate(const char* name) {
  Data* data = Data::instancce.get();
  engine::Transform* found = data ? data->transform().Find(std::string("CarTemplates/") + name) : nullptr;
  return found ? found->gameObject() : nullptr;
}

}  // namespace scenes
