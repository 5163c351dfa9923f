/*
 * Keeps one shared set of menu values and fills it from a content file. Load has Read fill a
 * MenuSettings and assigns the result over the shared one, which Current hands out read-only. Read
 * takes the fields one by one, and a value it refuses leaves that field as it was.
 */
#include "game/ui/menu/MenuSettings.h"

#include <filesystem>

#include "engine/core/ContentFile.h"

namespace GameScripts {

namespace {
MenuSettings& Mutable() {
    static MenuSettings settings;
    return settings;
}
}  // namespace

const MenuSettings& MenuSettings::Current() { return Mutable(); }

void MenuSettings::Load(const std::string& path) {
    if (!std::filesystem::exists(std::filesystem::path(engine::ContentFile::contentRoot()) / path)) return;
    // Overwrites the shared object in place, so a reference from Current stays valid, but one into
    // its lists or strings may not.
    Mutable() = engine::ContentFile::LoadWith(path, &MenuSettings::Read);
}

void MenuSettings::Read(engine::ContentFile& file) {
    engine::ContentFile::Node root = file.Root();
    // The present value is the fallback for an absent key. Both 0 and 10 pass; 10.5 or a NaN goes
    // to Fail and v is left alone.
    auto time = [&](const char* key, float& v) {
        float read = root.Float(key, v);
        if (read >= 0 && read <= 10) v = read;
        else root[key].Fail("expected seconds from 0 to 10");
    };
    auto price = [&](engine::ContentFile::Node n, const char* key, int& v) {
        int read = n.Int(key, v);
        if (read >= 0) v = read;
        else n[key].Fail("expected 0 or more");
    };
    time("defaultPopupShowTime", defaultPopupShowTime);
    time("defaultPopupHideTime", defaultPopupHideTime);
    time("buyCoinShowTime", buyCoinShowTime);
    time("buyCoinHideTime", buyCoinHideTime);
    time("rateShowTime", rateShowTime);
    time("rateHideTime", rateHideTime);
    price(root, "costPerItem", costPerItem);
    price(root, "coinWatchAds", coinWatchAds);
    if (root.Has("listGemToCoinExchange")) {
        auto list = root["listGemToCoinExchange"];
        std::vector<GemToCoinExchange> offers;
        for (size_t i = 0; i < list.size(); ++i) {
            // Starts at 0 for 0, so a missing or negative price leaves a 0 behind and the offer is
            // dropped below.
            GemToCoinExchange offer;
            price(list[i], "gemPay", offer.gemPay);
            price(list[i], "coinReceive", offer.coinReceive);
            if (offer.gemPay > 0 && offer.coinReceive > 0) offers.push_back(offer);
            else list[i].Fail("an offer needs gemPay and coinReceive above 0");
        }
        // The file's offers replace the old list as a whole; it stays only when no offer passed.
        if (!offers.empty()) listGemToCoinExchange = offers;
    }
    if (root.Has("feedbackAddress")) feedbackAddress = root["feedbackAddress"].String(feedbackAddress);
    if (root.Has("credits")) {
        auto lines = root["credits"];
        std::vector<std::string> read;
        for (size_t i = 0; i < lines.size(); ++i) read.push_back(lines[i].String());
        if (!read.empty()) credits = read;
    }
    if (root.Has("story")) {
        auto pages = root["story"];
        std::vector<std::string> read;
        for (size_t i = 0; i < pages.size(); ++i) read.push_back(pages[i].String());
        // The captions change together, and only for a list as long as the present one.
        if (read.size() == story.size()) story = read;
        else pages.Fail("expected three captions");
    }
}

}  // namespace GameScripts
