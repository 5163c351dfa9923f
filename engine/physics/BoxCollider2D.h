#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A box of `size` (local units, scaled by the object) centred on the collider's offset.
class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return _size; }
    void SetSize(Vec2 size);

protected:
    void BuildShapes(const Affine& toBody) override;

private:
    Vec2 _size{1, 1};
};

}  // namespace engine
