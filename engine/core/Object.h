#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

// Shared by an object and every handle to it; cleared when the object is destroyed.
struct ObjectToken {
    Object* object = nullptr;
};

// Base of everything the engine owns and hands out handles to (game objects and components).
class Object {
public:
    explicit Object(std::string name = {});
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    uint64_t instanceId() const { return _instanceId; }
    // True once Destroy was asked for; the object itself goes at the end of the frame.
    bool destroyRequested() const { return _destroyRequested; }
    const std::shared_ptr<ObjectToken>& token() const { return _token; }

    // Destroys a game object (with its children) or a component at the end of the frame,
    // or after `delay` seconds of scaled time.
    static void Destroy(Object* object, float delay = 0.f);

protected:
    friend class World;
    bool _destroyRequested = false;

private:
    std::string _name;
    uint64_t _instanceId;
    std::shared_ptr<ObjectToken> _token;
};

}  // namespace engine
