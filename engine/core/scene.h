// Scenes: a build index, a name and the builder that lays the scene out, as a scene
// author would in an editor. Loading replaces the loaded scenes at the end of the frame.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
  int buildIndex() const { return buildIndex_; }
  const std::string& name() const { return name_; }
  // Objects without a parent in this scene, in creation order.
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class World;
  int buildIndex_;
  std::string name_;
};

// Lays out a scene: creates its objects and sets their public fields.
using SceneBuilder = std::function<void()>;

struct SceneEntry {
  int buildIndex;
  std::string name;
  SceneBuilder build;
};

// The static face of scene loading, acting on the current world.
class SceneManager {
 public:
  static void LoadScene(int buildIndex);
  static void LoadScene(std::string_view name);
  static const Scene& GetActiveScene();
  static int sceneCountInBuildSettings();
};

}  // namespace engine
