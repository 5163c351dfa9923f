// Every text the player sees comes from content/texts/en.json: these tests read the game's sources and
// content and fail, naming file and line, on a text written into code, a key the table lacks or a key nothing
// uses.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "tests/game/texts/SourceScanner.h"

namespace fs = std::filesystem;
using texts_check::Literal;
using texts_check::ScanLiterals;

namespace {

// The calls that show one of their arguments (counted from 0), matched on the end of the called name.
const std::vector<std::pair<std::string, int>> kShowingCalls = {
    {"CreateText", 1}, {"CreateButton", 1},        {"CreateToggle", 1},
    {"ShowPopup", 0},  {"ShowToast", 0},           {"PopupTitle", 0},
    {"Label", 1},      {"MenuWidgets::Button", 2}, {"PanelWidgets::Button", 1},
    {"SetText", 1},
};
// Fields whose value is shown.
const std::set<std::string> kShownFields = {".text"};
// The calls whose literal argument is a key of the table.
const std::vector<std::string> kKeyCalls = {"Texts::Get", "Texts::Format"};
// The calls whose words are for the developer: the log, content and flag errors, exceptions.
const std::vector<std::string> kDiagnosticCalls = {
    "Log::Debug",    "Log::Info",   "Log::Warning",     "Log::Error",   "Fail",          "AddError", "Refuse",
    "runtime_error", "logic_error", "invalid_argument", "out_of_range", "static_assert", "Write"};

// Whether the called name `s` ends in the name `end` ("UIFactory::CreateText" and ".Fail" end in "CreateText", "Fail").
bool EndsWith(const std::string& s, const std::string& end) {
    if (s.size() < end.size() || s.compare(s.size() - end.size(), end.size(), end) != 0) return false;
    char before = s.size() == end.size() ? ':' : s[s.size() - end.size() - 1];
    return before == ':' || before == '.';
}
// Letters, and not a rich-text tag ("<s>").
bool HasLetter(const std::string& s) {
    static const std::regex tag("</?[a-z]+>");
    return std::any_of(s.begin(), s.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }) &&
           !std::regex_match(s, tag);
}
// Reads as words to a player rather than a name in code: spaces, or a closing '!' or '?'.
bool LooksLikeProse(const std::string& s) {
    return HasLetter(s) && (s.find(' ') != std::string::npos || s.back() == '!' || s.back() == '?');
}
// A label in capitals ("FIGHT", "SKIP ZONE 1"), as the interface writes its buttons and titles.
bool LooksLikeCapitals(const std::string& s) {
    static const std::regex capitals("[A-Z][A-Z0-9 !?.,'-]*[A-Z!?]");
    return std::regex_match(s, capitals);
}
bool Calls(const Literal::Bracket& b, const std::vector<std::string>& names) {
    return std::any_of(names.begin(), names.end(), [&](auto& n) { return EndsWith(b.name, n); });
}
bool IsKeyCall(const Literal::Bracket& b) {
    return b.argument == 0 && Calls(b, kKeyCalls);
}

// Why `l` is a text written in code, or empty when it is not one: it is handed to a call or a field that shows
// it, or it reads as words to a player in a constant or in the interface's code (`inInterface`), and is not a
// line for the developer.
std::string ShownBy(const Literal& l, bool inInterface) {
    if (!HasLetter(l.value)) return {};
    bool diagnostic = false;
    for (size_t k = l.brackets.size(); k-- > 0;) {
        const auto& b = l.brackets[k];
        if (IsKeyCall(b)) return {};
        for (const auto& [call, argument] : kShowingCalls)
            if (EndsWith(b.name, call) && b.argument == argument) return "shown by " + b.name;
        if (kShownFields.count(b.assigned)) return "given to " + b.assigned;
        diagnostic = diagnostic || Calls(b, kDiagnosticCalls);
        bool constant = b.assigned.size() > 1 && b.assigned[0] == 'k' && std::isupper(static_cast<unsigned char>(b.assigned[1]));
        inInterface = inInterface || constant;
    }
    if (diagnostic) return {};
    if (inInterface && LooksLikeProse(l.value)) return "reads as a text";
    return inInterface && LooksLikeCapitals(l.value) ? "reads as a label" : std::string();
}

std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<fs::path> Files(const fs::path& root, const std::set<std::string>& extensions) {
    std::vector<fs::path> found;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file() && extensions.count(e.path().extension().string())) found.push_back(e.path());
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<fs::path> GameSources() {
    return Files("game", {".cpp", ".h"});
}

std::set<std::string> TableKeys() {
    std::set<std::string> keys;
    auto json = nlohmann::json::parse(Read("content/texts/en.json"), nullptr, false);
    if (json.is_object())
        for (auto& [key, value] : json.items()) keys.insert(key);
    return keys;
}

// A key as content files hold it: "group.name", lower case.
bool LooksLikeKey(const std::string& s) {
    static const std::regex key("[a-z][a-z0-9_]*(\\.[a-z0-9_]+)+");
    static const std::regex file(".*\\.(json|png|wav|ogg|ttf|txt|db|desktop)");
    return std::regex_match(s, key) && !std::regex_match(s, file);
}

void ContentStrings(const nlohmann::json& j, std::vector<std::string>& out) {
    if (j.is_string())
        out.push_back(j.get<std::string>());
    else if (j.is_structured())
        for (const auto& v : j) ContentStrings(v, out);
}

// Where each key is used: "file:line" in code (handed to Texts::Get or Texts::Format, or a literal that reads
// as a key, kept for them), or the content file naming it. A literal handed to them that ends in '.' is the
// start of keys made at run time ("hero.name." + name) and uses every key it begins. With `named`, only the
// uses that must name a key: those handed to Texts::Get or Texts::Format and content's.
std::multimap<std::string, std::string> KeysUsed(bool named) {
    std::multimap<std::string, std::string> used;
    for (const auto& file : GameSources())
        for (const auto& l : ScanLiterals(Read(file)))
            if ((!l.brackets.empty() && IsKeyCall(l.brackets.back())) || (!named && LooksLikeKey(l.value)))
                used.emplace(l.value, file.string() + ":" + std::to_string(l.line));
    // In content a key starts with one of the table's groups ("quest.", "end."), unlike a package name.
    std::set<std::string> groups;
    for (const auto& key : TableKeys()) groups.insert(key.substr(0, key.find('.') + 1));
    auto inGroup = [&](const std::string& s) { return groups.count(s.substr(0, s.find('.') + 1)) > 0; };
    for (const auto& file : Files("content", {".json"})) {
        // The downloads stand for what outside servers send (package ids read like keys); they name no text.
        if (file.parent_path().filename() == "texts" || file.parent_path().filename() == "downloads") continue;
        auto json = nlohmann::json::parse(Read(file), nullptr, false);
        std::vector<std::string> strings;
        ContentStrings(json, strings);
        for (const auto& s : strings)
            if (LooksLikeKey(s) && inGroup(s)) used.emplace(s, file.string());
    }
    return used;
}

bool IsPrefix(const std::string& key) {
    return !key.empty() && key.back() == '.';
}

}  // namespace

// "line: "text" why" for each text written in `source`.
std::vector<std::string> TextsWrittenIn(const std::string& source, bool inInterface) {
    std::vector<std::string> found;
    for (const auto& l : ScanLiterals(source)) {
        std::string why = ShownBy(l, inInterface);
        if (!why.empty()) found.push_back(std::to_string(l.line) + ": \"" + l.value + "\" " + why);
    }
    return found;
}

TEST(TextsInCode, TheScanFindsTextsHandedToWhatShowsThem) {
    const std::string source = R"(#include "game/ui/menu/Label.h"
// a comment with "Words in quotes" is not code
void Build(Transform* root, Panel* p) {
    UIFactory::CreateText(root, "Fight", Role::Title, {1, 1}, Anchor::Middle, "txtFight");
    MenuWidgets::Button(root, "btOk", Texts::Get("popup.ok"), {1, 1}, kTop, {0, 0});
    PanelWidgets::Button(root, "Not now", "btNotNow", {0, 0});
    p->label->text = "+" + std::to_string(3) + " coins";
    PopupController::ShowToast(Texts::Format("shop.coins_bought", 3), ToastPost::Top);
    engine::Log::Error("{}: no such panel, shown as empty", name);
    const char* kTitle = "You lose!";
    auto* t = UIFactory::CreateText(root, Texts::Get("hud.combo"), Role::Hud, {1, 1}, Anchor::Middle, "Label");
    /* "Block comment words" */ p->name = "PanelPause";
    ShowPopup(R"raw(Raw words)raw");
    auto* text = engine::GameObject::Create("Main Camera");
    line.text = done ? "<s>" + info + "</s>" : info;
    VolumeRow(page, "SOUND", "sldSound", 80);
}
)";
    const std::vector<std::string> expected = {
        "4: \"Fight\" shown by UIFactory::CreateText", "6: \"Not now\" shown by PanelWidgets::Button",
        "7: \" coins\" given to .text", "10: \"You lose!\" reads as a text", "13: \"Raw words\" shown by ShowPopup"};
    EXPECT_EQ(TextsWrittenIn(source, false), expected);
    // In the interface's code every literal that reads as words counts.
    auto inInterface = TextsWrittenIn(source, true);
    EXPECT_EQ(inInterface.size(), expected.size() + 2);
    for (const char* more : {"14: \"Main Camera\" reads as a text", "16: \"SOUND\" reads as a label"})
        EXPECT_NE(std::find(inInterface.begin(), inInterface.end(), more), inInterface.end()) << more;
}

TEST(TextsInCode, NoShownTextIsWrittenInCode) {
    for (const auto& file : GameSources())
        for (const auto& f : TextsWrittenIn(Read(file), file.string().rfind("game/ui/", 0) == 0))
            ADD_FAILURE() << file.string() << ":" << f
                          << ": put it in content/texts/en.json and show Texts::Get(key)";
}

TEST(TextsInCode, EveryKeyUsedIsInTheTable) {
    auto keys = TableKeys();
    ASSERT_FALSE(keys.empty()) << "content/texts/en.json holds no texts";
    for (const auto& [key, where] : KeysUsed(true)) {
        bool known = IsPrefix(key) ? std::any_of(keys.begin(), keys.end(),
                                                 [&](auto& k) { return k.rfind(key, 0) == 0; })
                                   : keys.count(key) > 0;
        EXPECT_TRUE(known) << where << ": no text named \"" << key << "\" in content/texts/en.json";
    }
}

TEST(TextsInCode, EveryKeyInTheTableIsUsed) {
    auto used = KeysUsed(false);
    for (const auto& key : TableKeys()) {
        bool isUsed = std::any_of(used.begin(), used.end(), [&](auto& u) {
            return u.first == key || (IsPrefix(u.first) && key.rfind(u.first, 0) == 0);
        });
        EXPECT_TRUE(isUsed) << "content/texts/en.json: \"" << key << "\" is used by no code or content";
    }
}
