#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/core/PoolBase.h"

namespace CustomPool {

// A pool of on-screen texts (toasts). A free text stays active and is hidden by being fully transparent;
// TextT is any component with a `color` field (the interface's Text).
template <typename TextT>
class TextPooling : public PoolBase {
public:
    engine::Color clear = engine::Color::Clear();
    engine::Color white = engine::Color::White();

    TextT* Spawn(bool activeIfInstance) { return TextOf(PoolBase::Spawn(activeIfInstance)); }
    void Despawn(TextT* text) {
        if (text) PoolBase::Despawn(text->gameObject());
    }

protected:
    void OnPreloaded(engine::GameObject& copy) override { Paint(copy, clear); }
    void OnCreated(engine::GameObject& copy, bool activeIfInstance) override {
        Paint(copy, activeIfInstance ? white : clear);
        copy.SetActive(true);
    }
    void OnTaken(engine::GameObject& copy) override {
        Paint(copy, white);
        copy.SetActive(true);
    }
    void OnReturned(engine::GameObject& copy) override { Paint(copy, clear); }

private:
    static TextT* TextOf(engine::GameObject* copy) { return copy ? copy->GetComponent<TextT>() : nullptr; }
    static void Paint(engine::GameObject& copy, engine::Color c) {
        if (TextT* text = TextOf(&copy)) text->color = c;
    }
};

}  // namespace CustomPool
