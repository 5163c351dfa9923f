/*
 * Decides whether a contact with a one-way collider should be let through, from the relative
 * vertical speed first and the heights of the two shapes second.
 */
#include "engine/physics/OneWayContact.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/Collider2D.h"

namespace engine {

namespace {

// The box at the body's present transform, without the margin the broad phase adds, which would
// blur the height comparison.
b2AABB ShapeBounds(const b2Fixture* fixture, int child) {
    b2AABB box;
    fixture->GetShape()->ComputeAABB(&box, fixture->GetBody()->GetTransform(), child);
    return box;
}

bool FromBelow(const b2Fixture* platform, int platformChild, const b2Fixture* other, int otherChild) {
    const float rise = other->GetBody()->GetLinearVelocity().y - platform->GetBody()->GetLinearVelocity().y;
    if (rise > OneWayContact::kRiseSpeed) return true;
    const float top = ShapeBounds(platform, platformChild).upperBound.y;
    const float bottom = ShapeBounds(other, otherChild).lowerBound.y;
    // A falling body may sink in by a step's travel before it is caught: at a relative -10 and a
    // 0.02 step, the slack is 0.05 + 0.2 = 0.25.
    const float slack = OneWayContact::kSlack + std::max(0.f, -rise) * Time::fixedDeltaTime;
    return bottom < top - slack;
}

bool IsOneWay(const b2Fixture* fixture) {
    const Collider2D* collider = ColliderOf(fixture);
    return collider && collider->oneWay();
}

}  // namespace

bool OneWayContact::Passes(const b2Contact* contact) {
    const b2Fixture* a = contact->GetFixtureA();
    const b2Fixture* b = contact->GetFixtureB();
    // When both sides are one-way, fixture A alone is treated as the platform.
    if (IsOneWay(a)) return FromBelow(a, contact->GetChildIndexA(), b, contact->GetChildIndexB());
    if (IsOneWay(b)) return FromBelow(b, contact->GetChildIndexB(), a, contact->GetChildIndexA());
    return false;
}

}  // namespace engine
