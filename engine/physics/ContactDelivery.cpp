#include "engine/physics/ContactDelivery.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
bool Receives(const GameObject* go) { return go->activeInHierarchy() && !go->destroyRequested(); }

bool Live(const Collider2D* c) {
    return c->inSimulation() && !c->destroyRequested() && Receives(c->gameObject());
}

// Calls `send` on every component of the collider's object and of its body's object when that is another one.
template <typename Send>
void ForEachReceiver(const Collider2D& self, Send send) {
    GameObject* own = self.gameObject();
    Rigidbody2D* body = self.attachedRigidbody();
    GameObject* bodyObject = body ? body->gameObject() : nullptr;
    for (GameObject* go : {own, bodyObject != own ? bodyObject : nullptr}) {
        if (!go || !Receives(go)) continue;
        // Receivers may add components; walk by index.
        for (size_t i = 0; i < go->components().size(); ++i) {
            Component* c = go->components()[i].get();
            if (!c->destroyRequested()) send(*c);
        }
    }
}

Collision2D MakeCollision(Collider2D& self, Collider2D& other, const ContactTracker::Contact& contact,
                          bool selfIsA) {
    Collision2D out;
    out.collider = &other;
    out.otherCollider = &self;
    out.rigidbody = other.attachedRigidbody();
    out.otherRigidbody = self.attachedRigidbody();
    // The tracker's normal and velocity run from a to b; each side sees them from the other collider.
    Vec2 towardsSelf = selfIsA ? -contact.normal : contact.normal;
    out.relativeVelocity = selfIsA ? contact.relativeVelocity : -contact.relativeVelocity;
    out.contactCount = contact.pointCount;
    for (int i = 0; i < contact.pointCount; ++i) out.contacts[i] = {contact.points[i], towardsSelf};
    return out;
}

void Send(const ContactTracker::Event& e, Collider2D& self, Collider2D& other, bool selfIsA) {
    bool enter = e.kind == ContactTracker::Kind::Enter;
    if (e.trigger) {
        ForEachReceiver(self,
                        [&](Component& c) { enter ? c.OnTriggerEnter2D(other) : c.OnTriggerExit2D(other); });
        return;
    }
    Collision2D collision = MakeCollision(self, other, e.contact, selfIsA);
    ForEachReceiver(self, [&](Component& c) {
        enter ? c.OnCollisionEnter2D(collision) : c.OnCollisionExit2D(collision);
    });
}
}  // namespace

namespace ContactDelivery {

bool CanEnter(const ContactTracker::Event& event) { return Live(event.a) && Live(event.b); }

void SendEnter(const ContactTracker::Event& event) {
    Send(event, *event.a, *event.b, true);
    // The first side may have deactivated or destroyed the second, which then hears nothing (and no exit
    // later either); a second side whose collider was merely disabled still hears the enter, then the exit.
    if (!event.b->destroyRequested()) Send(event, *event.b, *event.a, false);
}

void SendExit(const ContactTracker::Event& event) {
    Send(event, *event.a, *event.b, true);
    Send(event, *event.b, *event.a, false);
}

bool CanStay(const Collider2D& self, const Collider2D& other) { return Live(&self) && Live(&other); }

void SendStay(Collider2D& self, Collider2D& other) {
    ForEachReceiver(self, [&](Component& c) { c.OnTriggerStay2D(other); });
}

}  // namespace ContactDelivery

}  // namespace engine
