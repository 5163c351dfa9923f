#include "engine/ui/RichText.h"

namespace engine {

void RichText::Parse(std::string_view markup, std::vector<TextRun>& out) {
    out.clear();
    int depth = 0;
    std::string current;
    auto close = [&](bool strike) {
        if (!current.empty()) out.push_back({std::move(current), strike});
        current.clear();
    };
    for (size_t i = 0; i < markup.size();) {
        std::string_view rest = markup.substr(i);
        if (rest.starts_with("<s>")) {
            close(depth > 0);
            ++depth, i += 3;
        } else if (rest.starts_with("</s>") && depth > 0) {
            close(true);
            --depth, i += 4;
        } else {
            current += markup[i++];
        }
    }
    close(depth > 0);
    // Neighbours with the same style are one run (a tag pair around nothing, or nested tags).
    for (size_t i = 1; i < out.size();) {
        if (out[i].strike == out[i - 1].strike) {
            out[i - 1].text += out[i].text;
            out.erase(out.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}

}  // namespace engine
