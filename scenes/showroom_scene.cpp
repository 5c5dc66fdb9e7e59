// The showroom: one car on a plinth in a soft studio. Dragging turns the camera round it,
// pinching or the wheel zooms, and a tap on the paint opens the colour ring; a swatch
// sends the new colour over the body in a wave. The exploded-view button takes the shell
// apart and labels what is inside. No other scene opens this one.
//
// The camera's yaw windows look at the car's left side (window 0) and right side
// (window 1), where the decorations of each side unfold.
//
// Sections, in order: the camera's start and the delivery paint; the studio; the orbit camera; the exploding shell and the
// labelled parts; the lights; the car; the scene's services; building the scene.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source_component.h"
#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "engine/render/camera_component.h"
#include "engine/render/lens_flare.h"
#include "engine/render/light_component.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/ui/canvas.h"
#include "game/showroom/bill_board_engine.h"
#include "game/showroom/car_body_color.h"
#include "game/showroom/cmera_orbit.h"
#include "game/showroom/explode.h"
#include "game/showroom/light_flare.h"
#include "game/showroom/global.h"
#include "game/showroom/leave_on_escape.h"
#include "game/showroom/mouse_lock.h"
#include "game/showroom/screen_resize.h"
#include "game/showroom/set_global_shader_value.h"
#include "game/showroom/sound_manager.h"
#include "scenes/content/picture.h"
#include "scenes/content/showroom_car.h"
#include "scenes/content/showroom_decorations.h"
#include "scenes/content/showroom_studio.h"
#include "scenes/content/sounds.h"
#include "scenes/content/studio_reflections.h"
#include "scenes/scene_catalog.h"
#include "scenes/showcase_framing.h"
#include "scenes/showroom_interface.h"
#include "scenes/toggle_ring.h"

namespace scenes {
namespace {

constexpr float kFirstYaw = 145.0f;     // the car's front left three-quarters
constexpr float kFirstDistance = 13.5f;  // nearer than where the studio's floor curves up into the wall
constexpr float kFieldOfView = 40.0f;     // vertical, on a screen as wide as the reference one or wider
constexpr float kPivotHeight = 0.85f;   // about eye level beside a car

// The paint the car is delivered in: the colour ring's first swatch.
constexpr engine::Color kDeliveryPaint = Rgb(200, 24, 36);

engine::MeshRenderer* Draw(engine::GameObject* object, engine::Mesh mesh, std::shared_ptr<engine::Material> material) {
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->mesh = std::make_shared<engine::Mesh>(std::move(mesh));
  renderer->material = std::move(material);
  return renderer;
}

void BuildStudio() {
  engine::RenderSettings::Current().skybox = nullptr;
  engine::RenderSettings::Current().light.ambient = glm::vec3(0.6f, 0.62f, 0.66f);
  engine::RenderSettings::Current().light.fog = false;
  engine::GameObject* key = engine::GameObject::Create("KeyLight");
  key->transform().SetRotation(engine::Euler(52.0f, 160.0f, 0.0f));
  auto* light = key->AddComponent<engine::Light>();
  light->intensity = 0.5f;
  light->color = {1.0f, 0.98f, 0.95f};

  auto studio = std::make_shared<engine::Material>();
  studio->name = "Studio";
  studio->cullBackFaces = false;
  Draw(engine::GameObject::Create("Cyclorama"), StudioCyclorama(), studio)->isStatic = true;
  Draw(engine::GameObject::Create("Plinth"), StudioPlinth(), studio)->isStatic = true;
  auto shadow = std::make_shared<engine::Material>(engine::ShaderKind::UnlitColor);
  shadow->name = "CarShadow";
  shadow->queue = engine::RenderQueue::Transparent;
  Draw(engine::GameObject::Create("CarShadow"), CarShadow(kShowroomCarWidth * 0.5f, kShowroomCarLength * 0.5f),
       shadow);
}

// The pivot at the car's middle, the camera on its z axis, and the orbit's settings.
engine::Camera* BuildOrbitCamera() {
  engine::GameObject* pivot = engine::GameObject::Create("CameraRoot");
  pivot->transform().SetPosition({0.0f, kPivotHeight, 0.0f});
  pivot->transform().SetRotation(engine::Euler(0.0f, kFirstYaw, 0.0f));
  engine::GameObject* eye = engine::GameObject::Create("Main Camera", &pivot->transform());
  eye->SetTag("MainCamera");
  eye->transform().SetLocalPosition({0.0f, 0.0f, -kFirstDistance});
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->fieldOfView = kFieldOfView;
  // A narrower phone, or a window made narrower, sees more of the height instead, so that the
  // car seen side on, with the drawings in front of its sides, still fits across the screen.
  eye->AddComponent<ShowcaseFraming>()->camera = camera;
  camera->nearClipPlane = 0.2f;
  camera->farClipPlane = 120.0f;
  camera->backgroundColor = {0.2f, 0.22f, 0.27f, 1.0f};

  auto* orbit = pivot->AddComponent<CmeraOrbit>();
  // The pitch from eye level (lower, the far camera would dip under the floor) to well above
  // the roof; the yaw goes all round.
  orbit->freeOrbitParameter = CameraParameter(true, 0.0f, 55.0f, false, 0.0f, 0.0f, 8.0f, 0.25f);
  orbit->cameraRootTf = &pivot->transform();
  orbit->cameraTf = &eye->transform();
  orbit->minDistance = 6.5f;
  orbit->maxDistance = 22.0f;
  // A wheel click zooms by 1.5 %; a finger spreading 100 pixels comes 15 units nearer.
  orbit->mouseScroollRatio = 0.15f;
  orbit->zoomSensitive = 6.0f;
  orbit->yMinAngles = {50.0f, 230.0f};
  orbit->yMaxAngles = {130.0f, 310.0f};
  return camera;
}

// The shell the exploded view takes away: every panel, the glass and the grille. What it
// leaves is the cabin, the wheels, the lamps and the floor pan, and those carry the labels.
bool InShell(const engine::GameObject& piece) {
  const std::string& name = piece.name();
  return name.rfind("Body", 0) == 0 || name == "Glass" || name == "Grille";
}

void BuildExplodingShell(engine::GameObject* car) {
  engine::GameObject* shell = engine::GameObject::Create("Shell", &car->transform());
  const std::vector<engine::Transform*> pieces = car->transform().children();
  for (engine::Transform* piece : pieces)
    if (InShell(*piece->gameObject())) piece->SetParent(&shell->transform(), true);
  auto* explode = shell->AddComponent<Explode>();
  // Out to the sides most, along the car less and upwards least, so that the panels part
  // like a drawing of the car taken apart and stay inside the view.
  explode->offsetAxis = {1.0f, 0.35f, 0.45f};
  explode->distance = 1.1f;
}

// The labelled points, each named "Billboard_" and its label, on the parts the open view shows.
void BuildLabelledParts(engine::GameObject* car) {
  const std::vector<std::pair<const char*, glm::vec3>> points = {
      {"Billboard_Seats", {0.38f, 1.05f, -0.7f}},     {"Billboard_Wheels", {-0.9f, 0.75f, 1.35f}},
      {"Billboard_Head Lights", {0.66f, 0.7f, 2.05f}}, {"Billboard_Tail Lights", {-0.62f, 0.85f, -2.1f}},
      {"Billboard_Exhaust", {0.42f, 0.32f, -2.2f}}};
  auto* engineOfLabels = car->AddComponent<BillBoardEngine>();
  for (const auto& [name, at] : points) {
    engine::GameObject* point = engine::GameObject::Create(name, &car->transform());
    point->transform().SetLocalPosition(at);
    engineOfLabels->billBoardTfs.emplace_back(&point->transform());
  }
}

// A flare in each lamp, moved by the lights: they park out in the studio while off. They sit
// on a root at the world's origin, so that a flare's place is its place in the world.
void BuildLights(engine::GameObject* car) {
  engine::GameObject* root = engine::GameObject::Create("LightFlares");
  auto* lights = root->AddComponent<LightFlare>();
  const std::pair<const char*, glm::vec4> lamps[] = {{"LampFrontL", {1.0f, 0.95f, 0.85f, 1.0f}},
                                                     {"LampFrontR", {1.0f, 0.95f, 0.85f, 1.0f}},
                                                     {"LampRearL", {1.0f, 0.25f, 0.2f, 1.0f}},
                                                     {"LampRearR", {1.0f, 0.25f, 0.2f, 1.0f}}};
  for (const auto& [name, colour] : lamps) {
    const engine::Transform* lamp = car->transform().Find(name);
    if (!lamp) continue;
    engine::GameObject* glow = engine::GameObject::Create(std::string("Flare") + name, &root->transform());
    glow->transform().SetPosition(lamp->position());
    auto* flare = glow->AddComponent<engine::LensFlare>();
    flare->color = colour;
    flare->size = 0.07f;
    flare->brightness = 0.0f;
    flare->clearance = 0.4f;  // the lamp's own lens and housing do not hide it
    lights->children.emplace_back(&glow->transform());
  }
}

void BuildCar() {
  engine::GameObject* car = AddShowroomCar(nullptr, ShowroomCarMaterials(kDeliveryPaint));
  car->transform().SetPosition({0.0f, kPlinthHeight, 0.0f});
  car->AddComponent<CarBodyColor>();
  BuildExplodingShell(car);
  BuildLabelledParts(car);
  BuildLights(car);
}

void BuildServices(engine::Camera* camera, engine::GameObject* canvas) {
  engine::GameObject* services = engine::GameObject::Create("Showroom");
  auto* global = services->AddComponent<Global>();
  global->mainCamera = camera;
  global->mainCameraTranfom = &camera->transform();
  services->AddComponent<ScreenResize>()->canvasScaler = canvas->GetComponent<engine::Canvas>();
  services->AddComponent<MouseLock>();
  services->AddComponent<LeaveOnEscape>();
  auto* reflections = services->AddComponent<SetGlobalShaderValue>();
  reflections->cubeMap = ShowroomReflections().sharp;
  reflections->cubeMapBlur = ShowroomReflections().blurred;
  auto* source = services->AddComponent<engine::AudioSourceComponent>();
  source->playOnAwake = false;
  auto* sound = services->AddComponent<SoundManager>();
  sound->audioSource = source;
  const ShowroomSoundBank& clips = ShowroomSounds();
  sound->lightOpen = clips.lightOpen;
  sound->ligthClose = clips.lightClose;
  sound->explode = clips.explode;
  sound->colorWheel = clips.colorWheel;
  sound->carColorChange = clips.carColorChange;
}

}  // namespace

void BuildShowroomScene() {
  BuildStudio();
  engine::Camera* camera = BuildOrbitCamera();
  BuildCar();
  AddShowroomDecorations();
  const ShowroomInterface controls = BuildShowroomInterface();
  BuildToggleRing(camera, controls.lights, -kToggleOffsetX);
  BuildToggleRing(camera, controls.explode, kToggleOffsetX);
  BuildServices(camera, controls.canvas);
}

}  // namespace scenes
