#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A circle of `radius` around the collider's offset; under uneven scale it takes the larger axis.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    void BuildShapes(const Affine& toBody) override;

private:
    float _radius = 0.5f;
};

}  // namespace engine
