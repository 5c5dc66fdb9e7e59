/*
 * Forwards scene queries and load requests to the current world, which holds the scene list and
 * the objects, so a world must be current before these calls.
 */
#include "engine/core/scene.h"

#include "engine/core/world.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const { return World::Current()->RootObjects(*this); }

void SceneManager::LoadScene(int buildIndex) { World::Current()->LoadScene(buildIndex); }
void SceneManager::LoadScene(std::string_view name) { World::Current()->LoadScene(name); }
const Scene& SceneManager::GetActiveScene() { return World::Current()->activeScene(); }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(World::Current()->scenes().size()); }

}  // namespace engine
