// What the race draws over its 3D scene besides the panels: the name tags over the cars
// (the rivals' and the player's own) and the pick-up roller over the player's car.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/render/camera_component.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_renderer.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_tree.h"
#include "game/progression/aicar_show.h"
#include "game/race/prop_collision.h"
#include "scenes/content/car_models.h"
#include "scenes/content/portraits.h"
#include "scenes/race/race_art.h"
#include "tests/scenes/race_world.h"

namespace scenes::testing {
namespace {

// The screen as a vector, for the canvas layout, the renderer and the bounds checks. It matches
// the size RaceWorld gives the input system, so touch, layout and camera points share one pixel
// space.
constexpr glm::vec2 kScreen{kScreenWidth, kScreenHeight};

// One rival's tag as the tests need it. The pointers are borrowed from the race's world, so a Tag
// must not outlive the RaceWorld it was gathered from.
struct Tag {
  engine::Transform* point;  // "NameTag" over the car
  engine::UiRect* rect;
  engine::AlphaGroup* group;
};

// Climbs from each rival's head icon: its parent carries the tag's rect and alpha group, and the
// parent above that is the point in the scene the tag follows. Both ancestors must exist, since
// neither is checked here.
std::vector<Tag> RivalTags(RaceWorld& race) {
  std::vector<Tag> tags;
  for (AicarShow* show : race.world.FindObjectsOfType<AicarShow>()) {
    engine::Transform* follow = show->headIcon->transform().parent();
    tags.push_back({follow->parent(), follow->gameObject()->GetComponent<engine::UiRect>(),
                    follow->gameObject()->GetComponent<engine::AlphaGroup>()});
  }
  return tags;
}

// Rects hold a corner in x and y and a size in z and w: {100, 200, 80, 40} has its centre at {140,
// 220}.
glm::vec2 Centre(const glm::vec4& rect) { return {rect.x + 0.5f * rect.z, rect.y + 0.5f * rect.w}; }

TEST(NameTags, EachRivalsTagStandsOverItsCarAndHidesBehindTheCamera) {
  RaceWorld race;
  race.OpenClearRace("Level1");
  ASSERT_TRUE(race.RunCountdown());
  const std::vector<Tag> tags = RivalTags(race);
  ASSERT_GE(tags.size(), 5u);
  // The pack pulls away from a slow player, then falls behind the camera one by one.
  race.HurryPlayer(6.0f);
  // Counts of the checks made in each branch below. Both must end above zero, or the loop could
  // pass without having met a tag in view or one behind the camera.
  int shown = 0, behind = 0;
  // Each entry holds the depth in x and the tag's width in pixels in y.
  std::vector<glm::vec2> widthAtDepth;
  for (int frame = 0; frame < 25 * 60; ++frame) {
    // After 360 frames at speed 6 the player goes on at 40 and overtakes the rivals, which brings
    // their tags behind the camera in the remaining 19 seconds.
    if (frame == 6 * 60) race.HurryPlayer(40.0f);
    race.Frames(1);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    for (const Tag& tag : tags) {
      // The z of a projected point is its depth from the camera. It picks the branch below and
      // later serves as the key for comparing widths.
      const glm::vec3 point = camera->WorldToScreenPoint(tag.point->position());
      const glm::vec3 car = camera->WorldToScreenPoint(tag.point->parent()->position());
      // At or behind the near plane a projected x and y mean nothing, so the alpha is the one
      // thing checked.
      if (point.z <= camera->nearClipPlane) {
        EXPECT_EQ(tag.group->alpha, 0.0f) << "frame " << frame;
        ++behind;
      } else if (point.z < 60.0f && point.x > 0 && point.x < kScreen.x && point.y > 0 && point.y < kScreen.y) {
        // Tags 60 units away or more, or with their point off the screen, are left unchecked.
        // Within that range the tag must be fully opaque, not partly faded.
        ASSERT_EQ(tag.group->alpha, 1.0f) << "frame " << frame;
        const glm::vec4 rect = tag.rect->GetWorldRect();
        EXPECT_NEAR(Centre(rect).x, point.x, 2.0f) << "frame " << frame;
        // Screen y grows upwards here, so rect.y is the tag's lower edge: the tag rests on the
        // point and is not centred on it.
        EXPECT_NEAR(rect.y, point.y, 2.0f) << "stands on its point, frame " << frame;
        EXPECT_GT(rect.y, car.y) << "above the car, frame " << frame;
        widthAtDepth.emplace_back(point.z, rect.z);
        ++shown;
      }
    }
  }
  EXPECT_GT(shown, 0);
  EXPECT_GT(behind, 0);
  // The farther the car, the narrower its tag, down to half the width of a near car's.
  std::sort(widthAtDepth.begin(), widthAtDepth.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
  // Compares neighbours in order of depth across all cars and frames. The half pixel absorbs
  // rounding: after a width of 80 the next farther one may be 80.5 but not 81.
  for (size_t i = 1; i < widthAtDepth.size(); ++i)
    EXPECT_LE(widthAtDepth[i].y, widthAtDepth[i - 1].y + 0.5f) << "at depth " << widthAtDepth[i].x;
  ASSERT_FALSE(widthAtDepth.empty());
  // Together with the next check this bounds the shrinking: if the nearest tag is 100 wide, the
  // farthest must be under 80 yet at least 49.5.
  EXPECT_LT(widthAtDepth.back().y, 0.8f * widthAtDepth.front().y) << "at depth " << widthAtDepth.back().x;
  EXPECT_GE(widthAtDepth.back().y, 0.5f * widthAtDepth.front().y - 0.5f);

  // Every rival's name fits its tag on one line.
  if (!std::filesystem::exists(engine::kDefaultFontPath)) return;
  // One rival's text box stands in for all of them, and each name is written into it in turn. The
  // last name stays there for the rest of the test.
  engine::UiText* name = race.world.FindObjectsOfType<AicarShow>()[0]->playerName.get();
  const engine::UiFrame frame = name->GetComponent<engine::UiRect>()->ComputeFrame();
  for (const std::string& rival : RivalNames()) {
    name->text = rival;
    for (const engine::PlacedGlyph& glyph : name->Layout(frame, 1.0f)) EXPECT_LE(glyph.max.x, frame.size().x) << rival;
    // The line count comes from the layout just made, so it has to be read after Layout has run
    // for this name.
    EXPECT_EQ(name->layoutInfo().lineCount, 1) << rival;
  }

  // Drawn before, so under, the race panels and the switches in their top corner.
  engine::UiTree tree;
  tree.Collect(race.world, kScreen);
  // firstPanel starts one past the last index so that std::min can lower it to the first element
  // found on the race canvas.
  size_t lastTag = 0, firstPanel = tree.elements().size();
  for (size_t i = 0; i < tree.elements().size(); ++i) {
    const engine::GameObject* object = tree.elements()[i].object;
    const bool isTag = object->transform().parent() && object->transform().parent()->gameObject()->name() == "Follow";
    if (isTag) lastTag = i;
    if (!isTag && tree.elements()[i].canvas->gameObject()->name() == "Canvas") firstPanel = std::min(firstPanel, i);
  }
  EXPECT_LT(lastTag, firstPanel);
  // A finger that comes down on a tag steers the car: the tag never takes it.
  for (const Tag& tag : tags) {
    // Hitting nothing, or something outside the tag, is fine. What must not happen is a hit on the
    // tag or on anything beneath it in the hierarchy.
    const engine::UiElement* hit = tree.Raycast(Centre(tag.rect->GetWorldRect()));
    EXPECT_TRUE(!hit || !hit->object->transform().IsChildOf(&tag.rect->transform())) << hit->object->name();
  }
}

// In a pack of look-alike cars the player's own is marked: their face over "YOU" in gold
// and an arrow down to the roof, on the car wherever it goes across the road, always shown
// but for while the pick-up roller stands in its place.
TEST(NameTags, ThePlayersOwnCarCarriesAGoldYouThatGivesWayToTheRoller) {
  RaceWorld race;
  race.OpenClearRace("Level1");
  ASSERT_TRUE(race.RunCountdown());
  Korvane::PlayerController* player = race.player();
  ASSERT_NE(player, nullptr);
  engine::GameObject* name = player->playerName.get();
  engine::GameObject* icon = player->headIcon.get();
  ASSERT_TRUE(name && icon);
  const auto* text = name->GetComponent<engine::UiText>();
  EXPECT_EQ(text->text, "YOU");
  const engine::UiText* rival = race.world.FindObjectsOfType<AicarShow>()[0]->playerName.get();
  // Red plus green less twice the blue measures yellowness: white gives 0, while a gold of (1,
  // 0.8, 0.2) gives 1.4.
  EXPECT_GT(text->color.r + text->color.g - 2.0f * text->color.b, 0.5f) << "gold, not a rival's white";
  EXPECT_NE(text->color, rival->color);
  EXPECT_EQ(icon->GetComponent<engine::UiImage>()->texture, Art().playerIcon.get());
  const engine::Transform* arrow = name->transform().Find("Arrow");
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->gameObject()->GetComponent<engine::UiImage>()->texture, Art().marker.get());

  engine::Transform* follow = icon->transform().parent();
  const engine::UiRect* tag = follow->gameObject()->GetComponent<engine::UiRect>();
  const engine::AlphaGroup* group = follow->gameObject()->GetComponent<engine::AlphaGroup>();
  // The sideways movement is on this carrier, so the tag is measured against it and not against
  // the player's root object.
  const engine::Transform* carrier = player->horizontalAni.get();
  const engine::Camera* camera = engine::Camera::main();
  // Each drag starts at the middle of the screen and moves 240 pixels, first right to x 600, then
  // left to x 120.
  for (float step : {4.0f, -4.0f}) {
    race.Drag(step, 60);
    // Drag leaves its finger down. It has to be lifted before the next pass puts the same finger
    // down again, and the frame that follows handles the release.
    race.input().PushTouchUp(0, {0.0f, 0.0f});
    race.Frames(1);
    const glm::vec3 car = camera->WorldToScreenPoint(carrier->position());
    const glm::vec3 roof = camera->WorldToScreenPoint(carrier->position() + glm::vec3(0.0f, kCarHeight, 0.0f));
    const glm::vec4 rect = tag->GetWorldRect();
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_NEAR(Centre(rect).x, car.x, 2.0f) << "over the car after a drag of " << step;
    // The tag's lower edge, which is the arrow's tip, must lie between the projections of the
    // car's origin and of a point one car height above it.
    EXPECT_GT(rect.y, car.y) << "the arrow's tip is on the car, not under it";
    EXPECT_LT(rect.y, roof.y) << "nor over the car ahead";
  }
  engine::UiTree tree;
  tree.Collect(race.world, kScreen);
  const engine::UiElement* hit = tree.Raycast(Centre(tag->GetWorldRect()));
  EXPECT_TRUE(!hit || !hit->object->transform().IsChildOf(&tag->transform())) << "the steering finger goes through";

  // Sent straight over the bus, so no box has to be hit. No frame runs before the checks, so the
  // swap must happen while the message is being delivered.
  Korvane::Dispatcher::Instance().SendMessage(Korvane::MessageType::PropGet);
  EXPECT_FALSE(name->activeSelf() || icon->activeSelf()) << "the roller shows in its place";
  // The arrow is a child of the name and disappears with it, which shows in activeInHierarchy.
  EXPECT_FALSE(arrow->gameObject()->activeInHierarchy());
  Korvane::Dispatcher::Instance().SendMessage(Korvane::MessageType::PropUse);
  EXPECT_TRUE(name->activeSelf() && icon->activeSelf() && arrow->gameObject()->activeInHierarchy());
}

// The roller's pictures as drawn this frame: every sprite of a prop picture.
std::vector<engine::SpriteItem> RollerSprites(RaceWorld& race) {
  // Static, so one renderer serves all calls from frame to frame instead of being built anew each
  // time.
  static engine::UiRenderer renderer;
  std::vector<engine::SpriteItem> found;
  for (const engine::SpriteItem& sprite : renderer.Build(race.world, glm::ivec2(kScreen)))
    for (const auto* texture : {Art().coinIcon.get(), Art().rocketIcon.get(), Art().propBox.get()})
      if (sprite.texture == texture) found.push_back(sprite);
  return found;
}

TEST(PropRoller, ABoxTakenRollsTheStripOverThePlayersCarAndStopsOnTheRocket) {
  RaceWorld race;
  race.Open("Level1");
  ASSERT_TRUE(race.RunCountdown());
  engine::GameObject* player = engine::GameObject::FindWithTag("Player");
  std::vector<PropCollision*> handlers;
  player->GetComponentsInChildren<PropCollision>(handlers, true);
  ASSERT_EQ(handlers.size(), 1u);
  PropCollision* handler = handlers[0];
  // Any collider on the "Cube" layer will do as the box; the loop keeps the last one it finds.
  engine::Collider* box = nullptr;
  for (engine::Collider* collider : race.world.FindObjectsOfType<engine::Collider>())
    if (collider->gameObject()->layer() == engine::Layers::NameToLayer("Cube")) box = collider;
  ASSERT_NE(box, nullptr);
  engine::GameObject* roller = handler->transform().Find("RollCube")->gameObject();
  const engine::UiRect* strip = handler->rollTr.get();
  ASSERT_NE(strip, nullptr);
  const engine::UiRect* window = strip->transform().parent()->gameObject()->GetComponent<engine::UiRect>();
  const engine::UiRect* stop = strip->transform().Find("PropImg")->gameObject()->GetComponent<engine::UiRect>();
  EXPECT_TRUE(RollerSprites(race).empty()) << "no roller before a box is taken";

  // Calls the trigger handler directly instead of driving into a box, so the roll begins at a
  // known moment and the frames below can be counted from it.
  handler->OnTriggerEnter(box);
  const engine::Camera* camera = engine::Camera::main();
  for (int frame = 0; frame < 2 * 60; ++frame) {
    race.Frames(1);
    const glm::vec4 inside = window->GetWorldRect();
    const glm::vec3 car = camera->WorldToScreenPoint(handler->transform().position());
    EXPECT_GT(inside.y, car.y) << "over the car, frame " << frame;
    // The window may stand up to 72 pixels to either side of the car, a tenth of the screen's
    // width.
    EXPECT_NEAR(inside.x + 0.5f * inside.z, car.x, 0.1f * kScreen.x) << "frame " << frame;
    const std::vector<engine::SpriteItem> shown = RollerSprites(race);
    ASSERT_FALSE(shown.empty()) << "frame " << frame;
    for (const engine::SpriteItem& sprite : shown) {
      // Sprites count from the top of the screen, the window from the bottom.
      const float top = kScreen.y - (inside.y + inside.w), bottom = kScreen.y - inside.y;
      // A sprite's position is its centre, hence the half sizes. A window at y 800 and 100 high on
      // the 1280 screen gives top 380 and bottom 480, and the sprite must lie between them.
      EXPECT_GE(sprite.position.y - 0.5f * sprite.size.y, top - 0.5f) << "cut to the window, frame " << frame;
      EXPECT_LE(sprite.position.y + 0.5f * sprite.size.y, bottom + 0.5f) << "cut to the window, frame " << frame;
    }
  }
  // Frame 121, just past the two seconds of rolling: the strip must have stopped with the rocket
  // picture centred in the window to within a pixel, and the roller must still be showing.
  race.Frames(1);
  const glm::vec4 inside = window->GetWorldRect(), won = stop->GetWorldRect();
  EXPECT_NEAR(won.y + 0.5f * won.w, inside.y + 0.5f * inside.w, 1.0f) << "the rocket rests in the window";
  EXPECT_TRUE(roller->activeSelf());

  race.Frames(30);
  EXPECT_FALSE(roller->activeSelf()) << "hidden half a second after it stopped";
  EXPECT_EQ(strip->anchoredPosition, glm::vec2(0.0f)) << "back at rest for the next box";
  EXPECT_TRUE(RollerSprites(race).empty());
  // The rockets are checked after the roller has gone, when the whole sequence from box to armed
  // rockets is over.
  for (const auto& rocket : handler->rocket) EXPECT_TRUE(rocket->activeSelf()) << "the rockets are armed";
}

}  // namespace
}  // namespace scenes::testing
