#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;

// An object template: a registered builder that makes a fresh copy of a tree of objects.
class Template {
public:
    using Builder = std::function<GameObject*(Transform* parent)>;
    Template() = default;
    Template(std::string path, std::shared_ptr<const Builder> builder)
        : _path(std::move(path)), _builder(std::move(builder)) {}
    explicit operator bool() const { return _builder != nullptr; }
    const std::string& path() const { return _path; }
    // Builds a copy under `parent`; all its objects wake together once it is complete.
    GameObject* Instantiate(Transform* parent = nullptr) const;
    GameObject* Instantiate(Vec2 position, Transform* parent = nullptr) const;

private:
    std::string _path;
    std::shared_ptr<const Builder> _builder;
};

// Object templates by resource path ("Players/Player_0").
class Resources {
public:
    static void Register(const std::string& path, Template::Builder builder);
    static Template Load(const std::string& path);  // empty when the path is unknown
    static bool Has(const std::string& path);
    static void Clear();
};

}  // namespace engine
