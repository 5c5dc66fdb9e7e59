/*
 * Checks how components are found on game objects by type and how systems are found in a World.
 * The small class family below gives lookups an exact type, a base, a refined type and a role
 * outside the component tree to ask for. Components are added to objects, asked for by each of
 * these types, then copied, destroyed and asked for again. One test counts allocations to show
 * that a question costs no memory after the objects are built. The last one runs a frame in one of
 * two worlds to show that systems are kept per world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "tests/support/counting_new.h"

namespace engine {
namespace {

// A small family: a shape base, two shapes, and a shape that refines another.
struct Shape : Component {
  std::unique_ptr<Component> Clone() const override { return nullptr; }
};
struct Round : Behaviour<Round, Shape> {};
struct Square : Behaviour<Square, Shape> {};
struct Cube : Behaviour<Cube, Square> {};
struct Label : Behaviour<Label> {};
// Not a component: found on components that also take this role.
struct Named {
  // A virtual member makes Named polymorphic, so run-time type checks can work with it although it
  // shares no base with Component.
  virtual ~Named() = default;
};
struct Sign : Behaviour<Sign>, Named {};

TEST(ComponentLookup, FindsComponentsByExactTypeAndByEveryBaseAndAskedTwiceSaysTheSame) {
  World world;
  GameObject* object = world.CreateGameObject("thing");
  auto* label = object->AddComponent<Label>();
  auto* square = object->AddComponent<Square>();
  auto* cube = object->AddComponent<Cube>();
  auto* sign = object->AddComponent<Sign>();
  GameObject* other = world.CreateGameObject("other");
  auto* round = other->AddComponent<Round>();

  // The second pass repeats each question, so an answer kept from the first pass must match the
  // one first worked out.
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(object->GetComponent<Component>(), label);
    EXPECT_EQ(object->GetComponent<Label>(), label);
    // Label was added earlier but is no Shape, so the search passes over it and stops at square,
    // although cube would match too.
    EXPECT_EQ(object->GetComponent<Shape>(), square) << "the first shape, in order of adding";
    EXPECT_EQ(object->GetComponent<Square>(), square);
    EXPECT_EQ(object->GetComponent<Cube>(), cube) << "a square is not a cube";
    EXPECT_EQ(object->GetComponent<Round>(), nullptr);
    EXPECT_EQ(object->GetComponent<const Cube>(), cube);
    // Named is a second base of Sign, so the expected pointer is converted to that part of the
    // object before comparing.
    EXPECT_EQ(object->GetComponent<Named>(), static_cast<Named*>(sign));
    EXPECT_EQ(other->GetComponent<Shape>(), round) << "each exact type is judged apart";
    EXPECT_EQ(other->GetComponent<Square>(), nullptr);
    std::vector<Shape*> shapes;
    object->GetComponents<Shape>(shapes);
    EXPECT_EQ(shapes, (std::vector<Shape*>{square, cube}));
    // One component asked what it is gets the same answers.
    EXPECT_EQ(cube->As<Square>(), cube);
    EXPECT_EQ(square->As<Cube>(), nullptr);
    EXPECT_EQ(round->As<Square>(), nullptr);
    EXPECT_EQ(sign->As<Named>(), static_cast<Named*>(sign));
  }
}

TEST(ComponentLookup, CopiesAndDestroyedComponentsAreJudgedByTheirOwnState) {
  World world;
  GameObject* original = world.CreateGameObject("original");
  original->AddComponent<Cube>();
  GameObject* copy = world.Instantiate(original);
  ASSERT_NE(copy->GetComponent<Square>(), nullptr);
  // Both lookups succeed through the base type, but the copy must hold a Cube of its own, not a
  // pointer to the original's.
  EXPECT_NE(copy->GetComponent<Square>(), original->GetComponent<Square>());

  // The Cube was the copy's sole Shape, so once it is destroyed and a frame has run, the lookup by
  // base must come back null while the original still finds its own.
  world.Destroy(copy->GetComponent<Cube>());
  world.Frame(1.0f / 60);
  EXPECT_EQ(copy->GetComponent<Shape>(), nullptr);
  EXPECT_NE(original->GetComponent<Shape>(), nullptr);
}

// A race asks some questions long after its scene was built (the first spark, the first
// rocket), some of them never asked before in the program: answering must not allocate in
// the frame, and the answer must still be right.
struct NeverAskedBefore : Component {
  std::unique_ptr<Component> Clone() const override { return nullptr; }
};

TEST(ComponentLookup, QuestionsFirstAskedAfterTheTypesWereAddedAreAnsweredWithoutAllocating) {
  World world;
  GameObject* early = world.CreateGameObject("early");
  early->AddComponent<Label>();
  EXPECT_EQ(early->GetComponent<Shape>(), nullptr);
  GameObject* late = world.CreateGameObject("late");
  auto* round = late->AddComponent<Round>();
  auto* cube = late->AddComponent<Cube>();

  // The results go into locals and are compared after the second count is taken, so that nothing
  // GoogleTest allocates falls between the two readings.
  const std::size_t before = AllocationCount();
  Shape* shape = late->GetComponent<Shape>();
  Square* square = late->GetComponent<Square>();
  NeverAskedBefore* never = late->GetComponent<NeverAskedBefore>();
  Square* again = late->GetComponent<Square>();
  const std::size_t made = AllocationCount() - before;
  EXPECT_EQ(shape, round);
  EXPECT_EQ(square, cube) << "a cube is a square";
  EXPECT_EQ(again, cube);
  EXPECT_EQ(never, nullptr);
  EXPECT_EQ(made, 0u);
}

struct Clock : WorldSystem {
  int ticks = 0;
  void BeginFrame(float) override { ++ticks; }
};
struct Weather : WorldSystem {};

TEST(SystemSlots, EachWorldReachesItsOwnSystemsByTypeAndTheFirstOfATypeStays) {
  World first;
  World second;
  Clock* firstClock = first.AddSystem(std::make_unique<Clock>());
  Clock* secondClock = second.AddSystem(std::make_unique<Clock>());
  // A second Clock in the same world gets its own pointer back but does not replace firstClock as
  // the answer to GetSystem.
  auto* spare = first.AddSystem(std::make_unique<Clock>());
  Weather* weather = second.AddSystem(std::make_unique<Weather>());

  EXPECT_EQ(first.GetSystem<Clock>(), firstClock);
  EXPECT_EQ(second.GetSystem<Clock>(), secondClock);
  EXPECT_EQ(first.GetSystem<Weather>(), nullptr);
  EXPECT_EQ(second.GetSystem<Weather>(), weather);
  first.Frame(1.0f / 60);
  EXPECT_EQ(firstClock->ticks, 1);
  EXPECT_EQ(spare->ticks, 1) << "a second system of a type still takes part in the frame";
  EXPECT_EQ(secondClock->ticks, 0);
}

}  // namespace
}  // namespace engine
