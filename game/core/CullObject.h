#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace game {

// Ends the life of a transient object after a time, on touching something, or once it has left the
// view to the left or right. The base takes the object out of play by deactivating it.
class CullObject : public engine::Component {
public:
    enum CullType : int {
        DespawnOnTrigger = 1,
        DespawnByTime = 2,
        DespawnOnOutOfTopScreen = 4,  // no behaviour
        DespawnOnOutOfBottomScreen = 8,  // no behaviour
        DespawnOnOutOfLeftScreen = 16,
        DespawnOnOutOfRightScreen = 32,
    };

    CullType cullType = static_cast<CullType>(0);
    float delayDespawnTime = 0;  // seconds; 0 never despawns by time
    float cullOffsetX = 1;

    virtual void Despawn();

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    bool Has(CullType flag) const { return (cullType & flag) != 0; }

    float _currentDelayDespawnTime = 0;
    engine::Handle<engine::Camera> m_Cam;
    engine::Vec2 _camSize{};  // half the view's width and height

private:
    void CountDown();
    bool OutOfView() const;
};

constexpr CullObject::CullType operator|(CullObject::CullType a, CullObject::CullType b) {
    return static_cast<CullObject::CullType>(static_cast<int>(a) | static_cast<int>(b));
}

}  // namespace game
