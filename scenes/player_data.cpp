#include "scenes/player_data.h"

#include <iterator>
#include <memory>

#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "game/progression/data.h"
#include "scenes/car_templates.h"
#include "scenes/content/content_backlog.h"
#include "scenes/content/picture.h"
#include "scenes/content/portraits.h"
#include "scenes/content/prop_models.h"
#include "scenes/content/textures.h"
#include "scenes/content/track_look.h"
#include "scenes/race/race_art.h"
#include "scenes/scene_catalog.h"

namespace scenes {
namespace {

constexpr RoadStyle kRoadStyles[] = {RoadStyle::Grey, RoadStyle::Dark, RoadStyle::Red};

// Pictures are painted once a run and shared by every store of it: the same piece always
// paints the same pixels. A slot stays empty until its piece has run.
std::vector<Data::Picture>& FaceCache() {
  static std::vector<Data::Picture> faces(static_cast<size_t>(RivalCount()));
  return faces;
}

std::vector<Data::Picture>& RoadCache() {
  static std::vector<Data::Picture> roads(std::size(kRoadStyles));
  return roads;
}

// Queues a piece for each empty slot of `cache`; `paint(i)` makes slot i. Two stores built
// before the pieces ran queue each slot twice, hence the second look.
template <class Paint>
void QueueEmptySlots(std::vector<Data::Picture>& cache, Paint paint) {
  for (size_t i = 0; i < cache.size(); ++i)
    if (!cache[i]) QueueContent([&cache, i, paint] { if (!cache[i]) cache[i] = paint(i); });
}

// The garage shows neither faces, roads nor the race's own pictures: they are painted in its
// idle frames.
void QueuePictures() {
  QueueEmptySlots(RoadCache(), [](size_t i) { return RoadTexture(kRoadStyles[i]); });
  QueueEmptySlots(FaceCache(), [](size_t i) { return MakeTexture(RivalPortrait(static_cast<int>(i))); });
  QueueRaceArt();
}

// Every race scene draws its road with this one material, so the store can re-texture
// all roads at once. It gets its first texture with the rest of the pictures.
std::shared_ptr<engine::Material> NewRoadMaterial() {
  auto material = std::make_shared<engine::Material>(engine::ShaderKind::LitTextured);
  material->name = "road";
  return material;
}

// The pools a race draws from, filled once the pictures are all painted.
void GivePictures(Data& data) {
  if (data.headSprites.empty()) data.headSprites = FaceCache();
  if (!data.roadTextureList.empty()) return;
  data.roadTextureList = RoadCache();
  for (const auto& road : data.roadList) road->SetTexture("_MainTex", data.roadTextureList.front());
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
  data->headName = RivalNames();
  data->roadList = {NewRoadMaterial()};
  data->skyBox = SkyMaterials();
  BuildPlayerCarTemplates(&HiddenHolder("CarTemplates", store)->transform());
  for (engine::GameObject* rival : BuildRivalCarTemplates(&HiddenHolder("RivalCars", store)->transform()))
    data->carList.emplace_back(rival);
  store->AddComponent<ContentBacklog>();
  QueuePictures();
  return store;
}

void PreparePlayerData() {
  Data* data = Data::instancce.get();
  if (!data) {
    data = BuildPlayerData()->GetComponent<Data>();
    engine::World::Current()->StartNow(data);
  }
  if (engine::SceneManager::GetActiveScene().buildIndex() != kGarageScene) {
    FinishContent();
    GivePictures(*data);
  }
}

engine::GameObject* CarTemplate(const char* name) {
  Data* data = Data::instancce.get();
  engine::Transform* found = data ? data->transform().Find(std::string("CarTemplates/") + name) : nullptr;
  return found ? found->gameObject() : nullptr;
}

}  // namespace scenes
