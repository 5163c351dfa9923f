#pragma once
#include <fmt/format.h>

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class ContentFile;
}

namespace GameScripts {

// Every text the player sees, by name, from content/texts/<language>.json. English ("en") is the base table;
// a chosen language is a second table read over it, so a translation is one more file and a key it lacks
// keeps its English text. Placeholders "{0}", "{1}"... stand for the numbers and names filled in at run time.
class Texts {
public:
    Texts() = delete;
    static constexpr const char* kBaseLanguage = "en";

    // The text of `key`. A key no table has is logged once and shown as the key itself, so it is seen.
    static const std::string& Get(std::string_view key);
    // The text of `key` with each "{i}" replaced by the i-th argument (numbers and strings alike).
    template <typename... A>
    static std::string Format(std::string_view key, const A&... args) {
        const std::array<std::string, sizeof...(A)> filled{fmt::format("{}", args)...};
        return Fill(Get(key), filled);
    }
    // Replaces "{i}" in `text` with `args[i]`; a placeholder without an argument stays as written.
    static std::string Fill(std::string_view text, std::span<const std::string> args);

    // Reads the base table, then `language`'s over it. A language that is not a plain code ("fr", "pt-BR") or has
    // no table is logged and the base table alone is used; returns whether `language` was taken.
    static bool Load(const std::string& language = kBaseLanguage);
    // Reads a table from `file` over the present one; with `base`, entries are checked against the base table's
    // placeholders. Bad entries are logged naming the file and key, and skipped.
    static void Read(engine::ContentFile& file, bool base);
    static void Clear();
    static const std::string& language();
    // The keys of the table, sorted (for checks that every key is used).
    static std::vector<std::string> Keys();
    static bool IsLanguageCode(std::string_view language);
};

}  // namespace GameScripts
