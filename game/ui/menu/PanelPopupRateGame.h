#pragma once
#include <array>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/menu/PanelPopupBase.h"

namespace GameScripts {

// Asks for a rating of one to five stars. Five only thank the player; one to four also open a feedback mail.
// A player who has rated is never asked again.
class PanelPopupRateGame : public PanelPopupBase {
public:
    static constexpr int kStars = 5;
    static constexpr engine::Color kStarOn{1.f, 0.84f, 0.25f, 1.f};
    static constexpr engine::Color kStarOff{0.12f, 0.13f, 0.18f, 1.f};

    engine::Handle<engine::Button> btOk, btExit, btLater;
    std::array<engine::Handle<engine::Button>, kStars> listBtRateStar;
    std::array<engine::Handle<engine::Image>, kStars> listImgStar;
    bool isRated = false;
    int chooseStar = 0;
    std::string feedbackAddress;

    void Show() { OnShow(); }
    void OnShow() override;
    void OnClickChooseRateStar(int star);
    void OnClickSubmitStar();
    void OnClickExit();
    void Awake() override;
    // The feedback mail's subject for the application `appId`.
    static std::string MailSubject(const std::string& appId) { return appId + "Feedback"; }
    static constexpr const char* kMailBody = "Hello+Larch+Studio!\n";

private:
    void PaintStars();
    void BlinkStars();
};

}  // namespace GameScripts
