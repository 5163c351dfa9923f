/*
 * Serves the player's texts from one table shared by the whole program. The first Get or Keys
 * loads the base table if nothing has been loaded yet; Load starts over from an empty table, reads
 * the base file and then lays a translation over it through Read. Get hands out references into
 * that table, so Load and Clear end their life. Fill works on a text alone and needs no table.
 */
#include "game/core/Texts.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "engine/core/ContentFile.h"
#include "engine/core/Log.h"

namespace GameScripts {

namespace {
// The transparent comparators let Get search by string_view without building a string. Both
// containers keep their nodes in place, so a reference to one text survives the adding of others.
struct TextTable {
    bool loaded = false;
    std::string language = Texts::kBaseLanguage;
    std::map<std::string, std::string, std::less<>> byKey;
    std::set<std::string, std::less<>> missing;  // reported once each, and shown as themselves
};
TextTable& Table() {
    static TextTable t;
    return t;
}

// The number of the placeholder "{i}" starting at `open` in `text`, and where it closes; none if it is not one.
std::optional<std::pair<size_t, size_t>> PlaceholderAt(std::string_view text, size_t open) {
    // `open` must be an index inside `text`, since the character there is read even when no brace
    // closes after it.
    size_t close = text.find('}', open);
    if (text[open] != '{' || close == std::string_view::npos) return std::nullopt;
    std::string_view digits = text.substr(open + 1, close - open - 1);
    // Two digits at most keep stoi within range, and the digit check keeps it from throwing: "{}",
    // "{name}" and "{123}" are plain text.
    if (digits.empty() || digits.size() > 2 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(uint8_t(c)); }))
        return std::nullopt;
    return std::pair{size_t(std::stoi(std::string(digits))), close};
}

// The placeholder numbers a text uses, e.g. {0, 1} for "{1} of {0}".
std::set<size_t> Placeholders(std::string_view text) {
    std::set<size_t> found;
    // The search goes on one character after the brace, not after the close, so "{{0}" still
    // yields 0 from its second brace.
    for (size_t i = text.find('{'); i != std::string_view::npos; i = text.find('{', i + 1))
        if (auto p = PlaceholderAt(text, i)) found.insert(p->first);
    return found;
}

bool IsKey(std::string_view key) {
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return std::islower(uint8_t(c)) || std::isdigit(uint8_t(c)) || c == '_' || c == '.';
    });
}

std::string TablePath(const std::string& language) { return "texts/" + language + ".json"; }
}  // namespace

const std::string& Texts::Get(std::string_view key) {
    auto& t = Table();
    if (!t.loaded) Load(t.language);
    auto it = t.byKey.find(key);
    if (it != t.byKey.end()) return it->second;
    // A key asked for again finds its entry in the set, so nothing is logged twice and the same
    // reference comes back.
    auto [missing, added] = t.missing.emplace(key);
    if (added) engine::Log::Error("{}: no text named {}", TablePath(t.language), key);
    return *missing;
}

// One pass from left to right: "{1} of {0}" with "5" and "2" gives "2 of 5". Inserted arguments
// are not scanned again, so a "{0}" inside a player's name stays as it is.
std::string Texts::Fill(std::string_view text, std::span<const std::string> args) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        auto p = PlaceholderAt(text, i);
        if (p && p->first < args.size()) {
            out += args[p->first];
            i = p->second + 1;
        } else {
            out += text[i++];
        }
    }
    return out;
}

// Entries go into the present table without clearing it, and Read does not mark it loaded. Call
// Load first, or the next Get clears what was read here.
void Texts::Read(engine::ContentFile& file, bool base) {
    auto root = file.Root();
    if (!root.raw() || !root.raw()->is_object()) {
        root.Fail("expected an object of key: text");
        return;
    }
    auto& t = Table();
    for (auto& [key, value] : root.raw()->items()) {
        auto entry = root[key];
        if (!IsKey(key)) {
            entry.Fail("a key is lower-case letters, digits, '_' and '.'");
            continue;
        }
        if (!value.is_string()) {
            entry.Fail("expected a text");
            continue;
        }
        std::string text = value.get<std::string>();
        // A translation can only replace base texts, so a skipped entry leaves the English one in
        // place.
        if (!base) {
            auto english = t.byKey.find(key);
            if (english == t.byKey.end()) {
                entry.Fail("no such key in the base table");
                continue;
            }
            // Sets are compared, so a translation may reorder or repeat placeholders, but neither
            // drop one nor add one.
            if (Placeholders(english->second) != Placeholders(text)) {
                entry.Fail("its placeholders differ from the base table's");
                continue;
            }
        }
        t.byKey[key] = std::move(text);
    }
}

bool Texts::Load(const std::string& language) {
    Clear();
    auto& t = Table();
    // Set even if the base file turns out bad, so that Get does not read it again on each call.
    t.loaded = true;
    auto baseFile = engine::ContentFile::Load(TablePath(kBaseLanguage));
    Read(baseFile, true);
    if (language == kBaseLanguage) return true;
    // Checked before the name becomes part of a path.
    if (!IsLanguageCode(language)) {
        engine::Log::Error("texts: '{}' is not a language code; the texts stay in English", language);
        return false;
    }
    auto path = std::filesystem::path(engine::ContentFile::contentRoot()) / TablePath(language);
    if (!std::filesystem::exists(path)) {
        engine::Log::Error("{}: no such table; the texts stay in English", TablePath(language));
        return false;
    }
    auto file = engine::ContentFile::Load(TablePath(language));
    Read(file, false);
    // Named only once its table has been read; on the failures above, Clear has already put the
    // base language back.
    t.language = language;
    return true;
}

void Texts::Clear() { Table() = {}; }

const std::string& Texts::language() { return Table().language; }

std::vector<std::string> Texts::Keys() {
    auto& t = Table();
    if (!t.loaded) Load(t.language);
    std::vector<std::string> keys;
    for (auto& [key, text] : t.byKey) keys.push_back(key);
    return keys;
}

bool Texts::IsLanguageCode(std::string_view language) {
    // "xx", "xxx" or "xx-YY": never a path.
    auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    size_t n = language.size();
    // "pt-BR" takes the five-character branch below; "PT" and "pt_BR" are refused.
    if (n == 2 || n == 3) return std::all_of(language.begin(), language.end(), lower);
    return n == 5 && lower(language[0]) && lower(language[1]) && language[2] == '-' && upper(language[3]) &&
           upper(language[4]);
}

}  // namespace GameScripts
