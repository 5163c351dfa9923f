#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "PhysicsFixture.h"

using engine::GameObject;
using engine::RigidbodyType2D;
using engine::Vec2;

namespace {

// Every trigger notice of the crowd, kept outside the objects so that one destroyed in a callback leaves its
// record behind.
struct Notices {
    std::map<std::string, std::set<std::string>> inside;  // object -> the objects it was told it is inside
    std::vector<std::pair<std::string, std::string>> enters;  // this step's, in the order they came
};

class Noter : public engine::Component {
public:
    Notices* notices = nullptr;
    bool leaveOnEnter = false;  // a pick-up: destroys its own object when it first meets something

    void OnTriggerEnter2D(engine::Collider2D& other) override {
        const std::string& me = gameObject()->name();
        notices->inside[me].insert(other.gameObject()->name());
        notices->enters.emplace_back(me, other.gameObject()->name());
        if (leaveOnEnter) GameObject::Destroy(gameObject());
    }
    void OnTriggerExit2D(engine::Collider2D& other) override {
        notices->inside[gameObject()->name()].erase(other.gameObject()->name());
    }
};

// A crowd of kinematic and static colliders on a few layers, shaken by a seeded sequence of moves, teleports,
// velocities, layer and type changes, resizes, trigger switches, deactivations, destructions and new arrivals
// (some of them resting long enough to fall asleep). After every step the pairs the crowd was told of must be
// exactly those a test of every pair against every other finds, and the meetings of one step must come in the
// order of the colliders' creation.
class TriggerCrowdTest : public PhysicsTest, public ::testing::WithParamInterface<unsigned> {
protected:
    struct Member {
        engine::BoxCollider2D* box;
        engine::Rigidbody2D* body;  // null: a static collider on a body of its own
        uint64_t made;
        std::string name;
    };

    static constexpr int kLayers[] = {Layer::Default, Layer::Item, Layer::Magnet, Layer::Enemy, Layer::Player};

    void SetUp() override {
        PhysicsTest::SetUp();
        engine::Physics2D::SetGravity({0, 0});
        // Coins and enemies never meet, nor coins each other; the magnet meets only coins.
        engine::Physics2D::IgnoreLayerCollision(Layer::Item, Layer::Enemy);
        engine::Physics2D::IgnoreLayerCollision(Layer::Item, Layer::Item);
        for (int layer : {Layer::Default, Layer::Magnet, Layer::Enemy, Layer::Player})
            engine::Physics2D::IgnoreLayerCollision(Layer::Magnet, layer);
    }

    float Between(float a, float b) { return std::uniform_real_distribution<float>(a, b)(_random); }
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(_random); }
    Vec2 Somewhere() { return {Between(-4, 4), Between(-2, 2)}; }

    void Add() {
        std::string name = "m" + std::to_string(_made++);
        auto* box = Box(name, Somewhere(), {Between(0.2f, 1.5f), Between(0.2f, 1.5f)}, kLayers[Below(5)],
                        Below(3) != 0);
        engine::Rigidbody2D* body = nullptr;
        if (Below(3) != 0) body = Body(box, Below(4) != 0 ? RigidbodyType2D::Kinematic : RigidbodyType2D::Static);
        auto* noter = box->gameObject()->AddComponent<Noter>();
        noter->notices = &_notices;
        noter->leaveOnEnter = Below(8) == 0;
        _members.push_back({box, body, box->instanceId(), name});
    }

    void Forget(size_t i) {
        _notices.inside.erase(_members[i].name);
        _members.erase(_members.begin() + static_cast<long>(i));
    }

    // One random change to one member.
    void Shake() {
        if (_members.empty() || Below(10) == 0) return Add();
        size_t i = static_cast<size_t>(Below(static_cast<int>(_members.size())));
        Member& m = _members[i];
        GameObject* go = m.box->gameObject();
        switch (Below(9)) {
            case 0: go->transform().SetPosition(Somewhere()); break;
            case 1:
                if (m.body) m.body->SetVelocity({Between(-6, 6), Between(-3, 3)});
                break;
            case 2:
                if (m.body) m.body->SetVelocity({0, 0});  // at rest: it falls asleep after a while
                break;
            case 3: go->layer = kLayers[Below(5)]; break;
            case 4:
                if (m.body)
                    m.body->SetBodyType(m.body->bodyType() == RigidbodyType2D::Kinematic ? RigidbodyType2D::Static
                                                                                        : RigidbodyType2D::Kinematic);
                break;
            case 5: m.box->SetSize({Between(0.2f, 1.5f), Between(0.2f, 1.5f)}); break;
            case 6: m.box->SetIsTrigger(!m.box->isTrigger()); break;
            case 7:
                go->SetActive(false);
                _notices.inside.erase(m.name);  // the other side hears the exit; an inactive object does not
                go->SetActive(Below(2) == 0);  // sometimes straight back in
                if (!go->activeSelf()) {
                    GameObject::Destroy(go);
                    Forget(i);
                }
                break;
            default: GameObject::Destroy(go); Forget(i); break;
        }
    }

    // Drops the members that destroyed themselves in a callback.
    void Tidy() {
        for (size_t i = _members.size(); i-- > 0;)
            if (!_handles[i]) Forget(i);
    }

    static bool NonDynamic(const engine::Collider2D& c) {
        return c.inSimulation() && c.fixtures().front()->GetBody()->GetType() != b2_dynamicBody;
    }
    static bool Kinematic(const engine::Collider2D& c) {
        return c.fixtures().front()->GetBody()->GetType() == b2_kinematicBody;
    }

    static bool Overlap(const engine::Collider2D& a, const engine::Collider2D& b) {
        for (const b2Fixture* fa : a.fixtures())
            for (const b2Fixture* fb : b.fixtures())
                if (b2TestOverlap(fa->GetShape(), 0, fb->GetShape(), 0, fa->GetBody()->GetTransform(),
                                  fb->GetBody()->GetTransform()))
                    return true;
        return false;
    }

    // What every object should believe it is inside, from a test of every pair.
    std::map<std::string, std::set<std::string>> Expected() const {
        std::map<std::string, std::set<std::string>> out;
        for (const Member& a : _members)
            for (const Member& b : _members) {
                const engine::Collider2D& ca = *a.box;
                const engine::Collider2D& cb = *b.box;
                if (&ca == &cb || !NonDynamic(ca) || !NonDynamic(cb)) continue;
                if (!Kinematic(ca) && !Kinematic(cb)) continue;
                if (!ca.isTrigger() && !cb.isTrigger()) continue;
                if (engine::Physics2D::GetIgnoreLayerCollision(ca.physicsLayer(), cb.physicsLayer())) continue;
                if (Overlap(ca, cb)) out[ca.gameObject()->name()].insert(cb.gameObject()->name());
            }
        return out;
    }

    std::map<std::string, std::set<std::string>> Told() const {
        std::map<std::string, std::set<std::string>> out;
        for (const Member& m : _members)
            if (auto it = _notices.inside.find(m.name); it != _notices.inside.end() && !it->second.empty())
                out[m.name] = it->second;
        return out;
    }

    // The meetings of one step as pairs of creation numbers, earlier collider first.
    std::vector<std::pair<uint64_t, uint64_t>> MeetingOrder(const std::map<std::string, uint64_t>& made) const {
        std::vector<std::pair<uint64_t, uint64_t>> out;
        for (const auto& [me, other] : _notices.enters) {
            std::pair<uint64_t, uint64_t> pair = std::minmax(made.at(me), made.at(other));
            if (std::find(out.begin(), out.end(), pair) == out.end()) out.push_back(pair);
        }
        return out;
    }

    std::minstd_rand _random{GetParam()};
    Notices _notices;
    std::vector<Member> _members;
    std::vector<engine::Handle<GameObject>> _handles;
    int _made = 0;
};

TEST_P(TriggerCrowdTest, ToldPairsMatchATestOfEveryPairThroughHundredsOfChanges) {
    for (int i = 0; i < 30; ++i) Add();
    std::map<std::string, uint64_t> made;
    for (int step = 0; step < 400; ++step) {
        // Quiet stretches let resting kinematic bodies fall asleep.
        int changes = (step / 50) % 2 == 1 ? 0 : Below(5);
        for (int c = 0; c < changes; ++c) Shake();
        for (const Member& m : _members) made[m.name] = m.made;
        _handles.clear();
        for (const Member& m : _members) _handles.emplace_back(m.box->gameObject());
        _notices.enters.clear();
        Step();
        auto order = MeetingOrder(made);
        EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << "step " << step;
        Tidy();
        ASSERT_EQ(Told(), Expected()) << "step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, TriggerCrowdTest, ::testing::Values(20240601u, 7u, 31337u));

}  // namespace
