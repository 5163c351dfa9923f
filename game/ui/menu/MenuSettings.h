#pragma once
#include <string>
#include <vector>

namespace engine {
class ContentFile;
}

namespace GameScripts {

// The menus' authored values: popup slide times, the start-of-run shop's prices, the shop's gem-to-coin offers,
// the feedback address, the credits and the story's captions. Defaults are the shipped values; content/ui/menu.json may override
// any of them, and a bad value keeps its default with a log line naming the field.
struct MenuSettings {
    struct GemToCoinExchange {
        int gemPay = 0;
        int coinReceive = 0;
    };

    float defaultPopupShowTime = 1, defaultPopupHideTime = 1;
    float buyCoinShowTime = 0.5f, buyCoinHideTime = 0.5f;
    float rateShowTime = 1, rateHideTime = 1;
    int costPerItem = 500;
    int coinWatchAds = 500;
    std::vector<GemToCoinExchange> listGemToCoinExchange{{10, 250}, {50, 1400}, {100, 3000}, {500, 16000}};
    std::string feedbackAddress = "feedback@fivefold.game";
    // The credits' lines and the story's three captions, as keys of the text table.
    std::vector<std::string> credits{"credits.name", "credits.line1"};
    std::vector<std::string> story{"story.page1", "story.page2", "story.page3"};

    static const MenuSettings& Current();
    // Reads a file of the content folder, ui/menu.json (a missing file keeps the defaults silently).
    static void Load(const std::string& path);
    void Read(engine::ContentFile& file);
};

}  // namespace GameScripts
