// The showroom: one car on a plinth in a soft studio. Dragging turns the camera round it,
// pinching or the wheel zooms, and a tap on the paint opens the colour ring; a swatch
// sends the new colour over the body in a wave. No other scene opens this one.
//
// The camera's yaw windows look at the car's left side (window 0) and right side
// (window 1), where the decorations of each side unfold.
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/audio/audio_source_component.h"
#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "engine/render/camera_component.h"
#include "engine/render/light_component.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/showroom/car_body_color.h"
#include "game/showroom/cmera_orbit.h"
#include "game/showroom/color_wheel.h"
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
#include "scenes/ui_element.h"

namespace scenes {
namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr float kFirstYaw = 145.0f;     // the car's front left three-quarters
constexpr float kFirstDistance = 13.5f;
constexpr float kPivotHeight = 0.85f;   // about eye level beside a car

// The paint the car is delivered in, then the ring's eight swatches round from the top.
constexpr engine::Color kDeliveryPaint = Rgb(200, 24, 36);
const std::vector<engine::Color> kSwatches = {Rgb(200, 24, 36),  Rgb(242, 120, 22), Rgb(250, 204, 40),
                                              Rgb(46, 170, 90),  Rgb(30, 150, 220), Rgb(40, 60, 170),
                                              Rgb(235, 236, 240), Rgb(28, 28, 32)};

engine::MeshRenderer* Draw(engine::GameObject* object, engine::Mesh mesh, std::shared_ptr<engine::Material> material) {
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->mesh = std::make_shared<engine::Mesh>(std::move(mesh));
  renderer->material = std::move(material);
  return renderer;
}

void BuildStudio() {
  engine::RenderSettings::skybox = nullptr;
  engine::RenderSettings::light.ambient = glm::vec3(0.6f, 0.62f, 0.66f);
  engine::RenderSettings::light.fog = false;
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
  camera->fieldOfView = 40.0f;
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

void BuildCar() {
  engine::GameObject* car = AddShowroomCar(nullptr, ShowroomCarMaterials(kDeliveryPaint));
  car->transform().SetPosition({0.0f, kPlinthHeight, 0.0f});
  car->AddComponent<CarBodyColor>();
}

// The colour ring: a dim disc with the swatches round it, on a layer that spans the screen
// from its bottom-left corner so that the ring can be put where the finger is.
void BuildColorRing(engine::GameObject* canvas) {
  static const std::shared_ptr<engine::Texture> swatchPicture = [] {
    engine::TextureOptions clamped;
    clamped.wrap = engine::TextureWrap::Clamp;
    return MakeTexture(SwatchImage(), clamped);
  }();
  engine::GameObject* layer = engine::GameObject::Create("ColorWheelLayer", &canvas->transform());
  layer->AddComponent<engine::UiRect>()->SetAnchors({0, 0}, {1, 1});
  engine::GameObject* root = UiElement("ColorWheel", layer, {0, 0}, {360, 640}, {330, 330});
  auto* backing = root->AddComponent<engine::UiImage>();
  backing->texture = swatchPicture.get();
  backing->color = {0.05f, 0.06f, 0.1f, 0.55f};
  backing->raycastTarget = false;
  auto* ring = layer->AddComponent<ColorWheel>();
  ring->rootTransform = &root->transform();
  ring->anim = layer->AddComponent<ColorWheelAnim>();
  ring->colors = kSwatches;
  for (size_t i = 0; i < kSwatches.size(); ++i) {
    const float a = glm::half_pi<float>() - glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(kSwatches.size());
    engine::GameObject* swatch =
        UiElement(std::to_string(i), root, kCentre, glm::vec2(std::cos(a), std::sin(a)) * 118.0f, {82, 82});
    auto* image = swatch->AddComponent<engine::UiImage>();
    image->texture = swatchPicture.get();
    image->color = kSwatches[i].ToVector4();
    ring->colorTfs.emplace_back(&swatch->transform());
  }
}

engine::GameObject* BuildInterface() {
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  const glm::vec4 soft{0.92f, 0.94f, 1.0f, 0.9f};
  UiLabel(UiElement("Title", canvas, {0.5f, 1.0f}, {0, -90}, {640, 80}), "SHOWROOM", 56.0f, glm::vec4(1));
  UiLabel(UiElement("Hint", canvas, {0.5f, 1.0f}, {0, -150}, {680, 50}), "Tap the paint to choose a colour", 30.0f, soft);
  UiLabel(UiElement("Controls", canvas, {0.5f, 0.0f}, {0, 70}, {700, 50}), "Drag to turn  -  pinch or scroll to zoom",
        28.0f, soft);
  BuildColorRing(canvas);
  return canvas;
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
  BuildServices(camera, BuildInterface());
}

}  // namespace scenes
