/*
 * Converts a recorded run to JSON and back. Write saves what ToJson builds; Load reads a file's
 * text and Parse checks it through one ReplayReader, which the reading functions share. After a
 * problem they may go on with substitute values, but only the first problem is kept, and Parse
 * then returns nothing instead of a half-filled ReplayFile. The checks matter because playback
 * uses the values as indexes, sizes and enum values.
 */
#include "game/session/ReplayFile.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/OutsideFile.h"
#include "engine/platform/PlatformConfig.h"
#include "engine/input/KeyCode.h"
#include "game/run/TutorialStepName.h"
#include "game/core/PlayerName.h"

namespace game {

namespace {

using nlohmann::json;
using DeviceKind = engine::InputEvent::Kind;

// The order must be that of the device kinds in engine::InputEvent, since a kind's value is the
// index when writing and the index becomes the kind when reading.
constexpr std::array<std::string_view, 12> kDeviceNames = {
    "TouchDown", "TouchMove", "TouchUp",   "TouchCancel", "KeyDown",  "KeyUp",
    "ButtonDown", "ButtonUp", "MouseDown", "MouseUp",     "MouseMove", "MouseWheel"};
constexpr int kMaxFinger = 64;

std::optional<DeviceKind> DeviceKindFromName(std::string_view name) {
    for (size_t i = 0; i < kDeviceNames.size(); ++i)
        if (kDeviceNames[i] == name) return static_cast<DeviceKind>(i);
    return std::nullopt;
}

// The highest code + 1 that a device change of this kind can carry.
int CodeLimit(DeviceKind kind) {
    switch (kind) {
        case DeviceKind::KeyDown:
        case DeviceKind::KeyUp: return static_cast<int>(engine::KeyCode::Count);
        case DeviceKind::ButtonDown:
        case DeviceKind::ButtonUp: return static_cast<int>(engine::GamepadButton::Count);
        case DeviceKind::MouseDown:
        case DeviceKind::MouseUp:
        case DeviceKind::MouseMove:
        case DeviceKind::MouseWheel: return static_cast<int>(engine::MouseButton::Count);
        // The touch kinds end up here, where the code is a finger: 0 to 63.
        default: return kMaxFinger;
    }
}

// Besides its frame, an input carries one of the keys device, command, pause or focus, and
// ReadInput tells the kind by which key is present.
json InputToJson(const ReplayInput& in) {
    json j = {{"frame", in.frame}};
    switch (in.kind) {
        case ReplayInput::Kind::Device:
            j["device"] = kDeviceNames[static_cast<size_t>(in.device.kind)];
            j["code"] = in.device.code;
            j["x"] = in.device.position.x;
            j["y"] = in.device.position.y;
            break;
        case ReplayInput::Kind::Command: j["command"] = PlayerCommands::Name(in.command); break;
        case ReplayInput::Kind::Pause: j["pause"] = in.on; break;
        case ReplayInput::Kind::Focus: j["focus"] = in.on; break;
    }
    return j;
}

// The type is written as the key, as in {"int": 1}, so that ReadPrefs can restore an int and a
// float of equal value as what they were.
json PrefToJson(const engine::PrefsValue& v) {
    if (auto* i = std::get_if<int32_t>(&v)) return {{"int", *i}};
    if (auto* f = std::get_if<float>(&v)) return {{"float", *f}};
    return {{"text", std::get<std::string>(v)}};
}

// Whole numbers read as unsigned when not negative, as signed when negative; `high` is never negative.
template <typename T>
bool InRange(const json& v, T low, T high) {
    // Compared as unsigned because a seed may be larger than any signed 64-bit number. A negative
    // `low` must not be cast, as -1 would become the largest value, so a low of 0 or less passes
    // at once. With the scene's range of -1 to 1000, 5 passes here and 1001 does not.
    if (v.is_number_unsigned()) {
        uint64_t u = v.get<uint64_t>();
        bool aboveLow = low <= T{0} || u >= static_cast<uint64_t>(low);
        return aboveLow && u <= static_cast<uint64_t>(high);
    }
    // Only negative numbers get here, so the upper bound holds already. For the scene, -1 passes
    // and -2 fails; an unsigned type takes none.
    return std::is_signed_v<T> && v.get<int64_t>() >= static_cast<int64_t>(low);
}

// Reads fields and keeps the first problem, named by its place in the file.
class ReplayReader {
public:
    explicit ReplayReader(std::string name) : _name(std::move(name)) {}

    bool ok() const { return _error.empty(); }
    void Fail(const std::string& where, const std::string& what) {
        // Later problems are often the result of the first one, so they do not replace it.
        if (ok()) _error = where + ": " + what;
    }
    void Report() const { engine::Log::Error("Replay {}: {}", _name, _error); }
    const std::string& name() const { return _name; }

    // On a problem the result is `low`, a value inside the range, so a caller can read on and ask
    // ok() later.
    template <typename T>
    T Number(const json& j, const std::string& key, const std::string& where, T low, T high) {
        auto it = j.find(key);
        if (it == j.end() || !it->is_number()) {
            Fail(where + key, "expected a number");
            return low;
        }
        bool whole = it->is_number_integer() || it->is_number_unsigned();
        if constexpr (std::is_integral_v<T>) {
            if (!whole) return Fail(where + key, "expected a whole number"), low;
            // The range is checked before get, which converts with a plain cast and would cut a
            // number that does not fit.
            if (!InRange(*it, low, high)) return Fail(where + key, "out of range"), low;
            return it->get<T>();
        } else {
            double v = it->get<double>();
            if (v < low || v > high) return Fail(where + key, "out of range"), low;
            return static_cast<T>(v);
        }
    }
    std::string Text(const json& j, const std::string& key, const std::string& where) {
        auto it = j.find(key);
        if (it == j.end() || !it->is_string()) return Fail(where + key, "expected a text"), std::string();
        return it->get<std::string>();
    }
    // A missing list counts as an empty one, while a value of another type is an error. The empty
    // list is static because the function returns a reference.
    const json& Array(const json& j, const std::string& key, const std::string& where) {
        static const json empty = json::array();
        auto it = j.find(key);
        if (it == j.end()) return empty;
        if (!it->is_array()) return Fail(where + key, "expected a list"), empty;
        return *it;
    }

private:
    std::string _name, _error;
};

void ReadInput(ReplayReader& r, const json& j, const std::string& where, uint64_t frames, ReplayFile& out) {
    if (!j.is_object()) return r.Fail(where, "expected an object");
    ReplayInput in;
    // The frame may equal `frames`, but playback stops before such an input is applied.
    in.frame = r.Number<uint64_t>(j, "frame", where, 0, frames);
    if (j.contains("device")) {
        auto kind = DeviceKindFromName(r.Text(j, "device", where));
        if (!kind) return r.Fail(where + "device", "unknown device change");
        in.device.kind = *kind;
        // The limit depends on the kind, so the kind must be known first. Touches allow codes 0 to
        // 63.
        in.device.code = r.Number<int>(j, "code", where, 0, CodeLimit(*kind) - 1);
        in.device.position = {r.Number<float>(j, "x", where, -1e6f, 1e6f), r.Number<float>(j, "y", where, -1e6f, 1e6f)};
    } else if (j.contains("command")) {
        auto command = PlayerCommands::FromName(r.Text(j, "command", where));
        if (!command) return r.Fail(where + "command", "unknown command");
        in.kind = ReplayInput::Kind::Command;
        in.command = *command;
    } else if (j.contains("pause") || j.contains("focus")) {
        in.kind = j.contains("pause") ? ReplayInput::Kind::Pause : ReplayInput::Kind::Focus;
        const json& v = j.contains("pause") ? j["pause"] : j["focus"];
        if (!v.is_boolean()) return r.Fail(where + (j.contains("pause") ? "pause" : "focus"), "expected true or false");
        in.on = v.get<bool>();
    } else {
        return r.Fail(where, "expected one of device, command, pause, focus");
    }
    // Playback walks the list once and stops at the first input that is not yet due, so one out of
    // order would come late. Several inputs in the same frame are fine.
    if (!out.inputs.empty() && in.frame < out.inputs.back().frame) return r.Fail(where + "frame", "goes back in time");
    out.inputs.push_back(in);
}

void ReadPrefs(ReplayReader& r, const json& j, ReplayFile& out) {
    if (!j.is_object()) return r.Fail("prefs", "expected an object");
    for (auto& [key, v] : j.items()) {
        std::string where = "prefs." + key;
        // Exactly one key is allowed, so that the value's type is never in doubt.
        if (!v.is_object() || v.size() != 1) return r.Fail(where, "expected one of {\"int\"}, {\"float\"}, {\"text\"}");
        if (v.contains("int")) out.prefs[key] = r.Number<int32_t>(v, "int", where + ".", INT32_MIN, INT32_MAX);
        else if (v.contains("float")) out.prefs[key] = r.Number<float>(v, "float", where + ".", -3.4e38f, 3.4e38f);
        else if (v.contains("text")) out.prefs[key] = r.Text(v, "text", where + ".");
        else return r.Fail(where, "expected int, float or text");
    }
}

// Only the services' behaviour is replayed: a recording that names paths (an inbox, an image folder) or apps
// would otherwise point the replay's game at files anywhere.
void ReadServiceSettings(ReplayReader& r, const json& j, ReplayFile& out) {
    if (!j.is_object()) return r.Fail("platform", "expected an object");
    // A setting that is added to a recording has to be in this list too, or the replay drops it
    // with a warning and does not fail.
    const auto& allowed = engine::PlatformConfig::RecordedServiceKeys();
    for (auto& [key, value] : j.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) != allowed.end())
            out.platform[key] = value;
        else
            engine::Log::Warning("Replay {}: platform.{} is not a recorded service setting; ignored", r.name(), key);
    }
}

void ReadHashes(ReplayReader& r, const json& list, ReplayFile& out) {
    for (size_t i = 0; i < list.size(); ++i) {
        const json& h = list[i];
        std::string where = "hashes[" + std::to_string(i) + "]";
        // An entry looks like [60, "<hash>"]. Asking for an unsigned number refuses negative and
        // fractional frames.
        if (!h.is_array() || h.size() != 2 || !h[0].is_number_unsigned() || !h[1].is_string())
            return r.Fail(where, "expected [frame, hash]");
        out.hashes.emplace_back(h[0].get<uint64_t>(), h[1].get<std::string>());
    }
}

void ReadBody(ReplayReader& r, const json& j, ReplayFile& out) {
    // The version comes first, so that a file in another format is refused for that and not for
    // some field that differs.
    if (r.Number<int>(j, "fivefoldReplay", "", 1, 1000) != ReplayFile::kVersion)
        return r.Fail("fivefoldReplay", "unknown version");
    out.seed = r.Number<uint64_t>(j, "seed", "", 0, UINT64_MAX);
    out.hero = r.Number<int>(j, "hero", "", 0, GameScripts::kPlayerNameCount - 1);
    out.tutorialStep = r.Text(j, "tutorialStep", "");
    // The step is handed to the game as the value of --tutorial-step, so it has to be a name the
    // flag parser knows.
    if (r.ok() && !GameScripts::TutorialStepFromName(out.tutorialStep)) r.Fail("tutorialStep", "unknown step");
    out.scene = r.Number<int>(j, "scene", "", -1, 1000);
    out.width = r.Number<int>(j, "width", "", 64, 16384);
    out.height = r.Number<int>(j, "height", "", 64, 16384);
    // Read before the inputs and frame times, which are both checked against it.
    out.frames = r.Number<uint64_t>(j, "frames", "", 0, UINT64_MAX / 2);
    if (auto p = j.find("platform"); p != j.end()) ReadServiceSettings(r, *p, out);
    if (auto p = j.find("prefs"); p != j.end()) ReadPrefs(r, *p, out);
    const json& inputs = r.Array(j, "inputs", "");
    for (size_t i = 0; i < inputs.size() && r.ok(); ++i)
        ReadInput(r, inputs[i], "inputs[" + std::to_string(i) + "].", out.frames, out);
    const json& times = r.Array(j, "frameTimes", "");
    for (size_t i = 0; i < times.size() && r.ok(); ++i) {
        if (!times[i].is_number() || times[i].get<double>() < 0 || times[i].get<double>() > 10)
            r.Fail("frameTimes[" + std::to_string(i) + "]", "expected seconds from 0 to 10");
        else out.frameTimes.push_back(times[i].get<float>());
    }
    // FrameTime looks lengths up by frame number, so a file of 120 frames needs 120 of them, or
    // none to run at the fixed step.
    if (r.ok() && !out.frameTimes.empty() && out.frameTimes.size() != out.frames)
        r.Fail("frameTimes", "expected one per frame");
    ReadHashes(r, r.Array(j, "hashes", ""), out);
    // A file without a final hash stays valid: the string is empty and the end of the replay is
    // not compared.
    if (j.contains("finalHash")) out.finalHash = r.Text(j, "finalHash", "");
}

}  // namespace

json ReplayFile::ToJson() const {
    json j = {{"fivefoldReplay", kVersion}, {"seed", seed},     {"hero", hero},   {"tutorialStep", tutorialStep},
              {"scene", scene},             {"width", width},   {"height", height}, {"platform", platform},
              {"frames", frames},           {"finalHash", finalHash}};
    // Starts as an object, and the lists below as arrays, because an untouched entry would be
    // written as null, which reading refuses.
    json& p = j["prefs"] = json::object();
    for (auto& [key, value] : prefs) p[key] = PrefToJson(value);
    json& in = j["inputs"] = json::array();
    for (const ReplayInput& i : inputs) in.push_back(InputToJson(i));
    // Left out when empty; the reader takes a missing list as no recorded times.
    if (!frameTimes.empty()) j["frameTimes"] = frameTimes;
    json& h = j["hashes"] = json::array();
    for (auto& [frame, hash] : hashes) h.push_back({frame, hash});
    return j;
}

bool ReplayFile::Write(const std::string& path) const {
    std::ofstream out(path, std::ios::binary);
    out << ToJson().dump(1) << '\n';
    // Closing writes out what is still buffered, so the check after it also catches a disk that
    // filled up at the end.
    out.close();
    if (!out) engine::Log::Error("Replay: cannot write {}", path);
    return static_cast<bool>(out);
}

std::optional<ReplayFile> ReplayFile::Parse(const std::string& name, const std::string& text) {
    // With exceptions switched off, bad text gives a discarded value, which is reported like other
    // problems.
    json j = json::parse(text, nullptr, false);
    ReplayReader r(name);
    if (j.is_discarded()) r.Fail("file", "not JSON");
    else if (!j.is_object()) r.Fail("file", "expected a JSON object");
    ReplayFile out;
    if (r.ok()) ReadBody(r, j, out);
    if (!r.ok()) {
        r.Report();
        return std::nullopt;
    }
    return out;
}

std::optional<ReplayFile> ReplayFile::Load(const std::string& path) {
    auto file = engine::OutsideFile::Read(path, engine::OutsideFile::kRecordingLimit, "Replay");
    if (!file.ok()) {
        engine::Log::Error("Replay {}: cannot be read", path);
        return std::nullopt;
    }
    // The path serves as the name in the messages.
    return Parse(path, file.text);
}

}  // namespace game
