#pragma once
#include "engine/physics/ContactTracker.h"

namespace engine {

// Hands contact events to components. Every component of each side's object gets the call (disabled ones
// too, so they can react by enabling themselves), and so do the components of the Rigidbody2D's object when
// the collider sits on a child. Sides whose object is inactive or being destroyed are skipped.
namespace ContactDelivery {
// An Enter is delivered only while both colliders and their objects are still live.
bool CanEnter(const ContactTracker::Event& event);
void SendEnter(const ContactTracker::Event& event);
void SendExit(const ContactTracker::Event& event);
// A stay goes only to live sides; `self`'s receivers hear it about `other`.
bool CanStay(const Collider2D& self, const Collider2D& other);
void SendStay(Collider2D& self, Collider2D& other);
}  // namespace ContactDelivery

}  // namespace engine
