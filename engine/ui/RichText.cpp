#include "engine/ui/RichText.h"

namespace engine {

void RichText::Parse(std::string_view markup, std::vector<TextRun>& out) {
    size_t used = 0;
    // Neighbours with the same style are one run (a tag pair around nothing, or nested tags); a run takes
    // the room of the one parsed there before, so parsing a changed text again copies into what is there.
    auto add = [&](std::string_view text, bool strike) {
        if (text.empty()) return;
        if (used > 0 && out[used - 1].strike == strike) {
            out[used - 1].text += text;
            return;
        }
        if (used == out.size()) out.emplace_back();
        out[used].text.assign(text);
        out[used].strike = strike;
        ++used;
    };
    int depth = 0;
    size_t plain = 0;  // where the text not yet added starts
    for (size_t i = 0; i < markup.size();) {
        std::string_view rest = markup.substr(i);
        size_t tag = rest.starts_with("<s>") ? 3 : rest.starts_with("</s>") && depth > 0 ? 4 : 0;
        if (tag == 0) {
            ++i;
            continue;
        }
        add(markup.substr(plain, i - plain), depth > 0);
        depth += tag == 3 ? 1 : -1;
        i += tag;
        plain = i;
    }
    add(markup.substr(plain), depth > 0);
    out.resize(used);
}

}  // namespace engine
