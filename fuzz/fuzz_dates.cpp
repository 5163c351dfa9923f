// Date texts from the stored progress (tick dates, "yyyyMMdd" days) and from the command line and the
// platform settings (ISO times). Whatever parses must print back as it was read.
#include <cstring>

#include "engine/platform/DateTime.h"
#include "fuzz/FuzzSupport.h"
#include "game/progress/DateTime.h"

namespace {

void IsoText(std::string_view text) {
    auto t = engine::DateTime::ParseIso(text);
    if (!t) return;
    fuzz::Require(t->IsValid(), "a parsed ISO time is valid");
    std::string back = t->ToIso();
    if (text[10] == ' ') back[10] = ' ';
    fuzz::Require(back == text, "an ISO time prints as it was read");
    fuzz::Require(engine::DateTime::FromTicks(t->Ticks()) == *t, "an ISO time survives its ticks");
}

void StoredTexts(std::string_view text) {
    if (auto day = GameScripts::DateTime::ParseDayText(text))
        fuzz::Require(day->ToDayText() == text, "a day prints as it was read");
    if (auto moment = GameScripts::DateTime::ParseTickText(text)) {
        fuzz::Require(moment->TicksCount() >= 0 && moment->TicksCount() <= GameScripts::DateTime::kMaxTicks,
                      "a tick date lies in the calendar");
        (void)moment->ToTickText();
        (void)moment->ToDayText();
    }
}

void Binary(const uint8_t* data, size_t size) {
    if (size < sizeof(int64_t)) return;
    int64_t value = 0;
    std::memcpy(&value, data, sizeof value);
    if (auto moment = GameScripts::DateTime::FromBinary(value)) {
        (void)moment->ToTickText();
        (void)moment->Date();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text = fuzz::Bytes(data, size);
    IsoText(text);
    StoredTexts(text);
    Binary(data, size);
    return 0;
}
