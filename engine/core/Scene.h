#pragma once
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded (or loading) scene: its build index and name. Objects point at their scene.
class Scene {
public:
    Scene(int buildIndex, std::string name) : _buildIndex(buildIndex), _name(std::move(name)) {}
    int buildIndex() const { return _buildIndex; }
    const std::string& name() const { return _name; }
    bool isLoaded() const { return _loaded; }

private:
    friend class World;
    friend class SceneManager;
    int _buildIndex;
    std::string _name;
    bool _loaded = false;
    std::vector<GameObject*> _dormant;  // built in the background, woken on activation
};

}  // namespace engine
