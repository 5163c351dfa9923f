/*
 * Holds back the advert package until there is consent: Start and AcceptPrivacy both go through
 * StartAdverts, and each fires onClear last, with the panel already hidden.
 */
#include "game/ui/menu/testGdpr.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Adverts.h"
#include "game/audio/AudioController.h"
#include "game/ui/menu/MenuWidgets.h"

namespace GameScripts {

void testGdpr::Awake() {
    _wantsUpdate = false;
    WireClick(btAcceptPrivacy, this, &testGdpr::AcceptPrivacy);
}

void testGdpr::StartAdverts() {
    engine::Adverts::RecordConsent(true);
    engine::Adverts::Initialize();
}

void testGdpr::Start() {
    const bool recorded = engine::Adverts::IsConsentRecorded();
    if (Gdpr) Gdpr->SetActive(!recorded);
    if (!recorded) return;
    StartAdverts();
    onClear.Invoke();
}

void testGdpr::AcceptPrivacy() {
    // Accepting hides the panel, so a second press stops here and cannot fire onClear twice.
    if (!isShowing()) return;
    game::AudioController::SoundClickButton();
    StartAdverts();
    if (Gdpr) Gdpr->SetActive(false);
    onClear.Invoke();
}

}  // namespace GameScripts
