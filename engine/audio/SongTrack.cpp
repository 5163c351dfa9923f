/*
 * Builds a track from JSON in a fixed order: the kit or instrument, then the named patterns, then
 * the play order. The kit must come first, because notes are read differently for drums and look
 * up their drum by name. Bad notes are dropped and unknown patterns become rests, each with a
 * warning, so one mistake does not cost the whole track. The pattern map lives only while loading;
 * the track keeps copies of the patterns in play order.
 */
#include "engine/audio/SongTrack.h"

#include <algorithm>
#include <map>

#include "engine/audio/AudioJson.h"
#include "engine/audio/Pitch.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

using PatternMap = std::map<std::string, std::vector<SongNote>, std::less<>>;

// Name and patch are pushed together, so an index found in drumNames also fits kit.
void ReadKit(const nlohmann::json& kit, SongTrack& track, std::string_view where) {
    for (const auto& [drum, patch] : kit.items()) {
        track.drumNames.push_back(drum);
        track.kit.push_back(SynthPatch::FromJson(patch, std::string(where) + " drum " + drum, 1.f));
    }
}

// The sound of a note: a drum of the kit, a note name or a frequency in hertz.
bool ReadSound(const nlohmann::json& sound, const SongTrack& track, SongNote& note) {
    // An unknown drum fails the whole note, so the notes kept on a drum track have a valid kit
    // index and the sequencer can use it unchecked.
    if (track.IsDrums()) {
        if (!sound.is_string()) return false;
        auto it = std::find(track.drumNames.begin(), track.drumNames.end(), sound.get<std::string>());
        note.drum = it == track.drumNames.end() ? -1 : static_cast<int>(it - track.drumNames.begin());
        return note.drum >= 0;
    }
    // A number that yields no float becomes 0 and is refused by the check below, as are zero and
    // negative frequencies.
    if (sound.is_number()) note.frequency = JsonNumber::Float(sound).value_or(0.f);
    else if (!sound.is_string() || !Pitch::Parse(sound.get<std::string>(), note.frequency)) return false;
    return note.frequency > 0.f;
}

// [step, sound, length = 1, velocity = 1]
bool ReadNote(const nlohmann::json& j, const SongTrack& track, int patternSteps, SongNote& note) {
    if (!j.is_array() || j.size() < 2 || j.size() > 4) return false;
    auto step = JsonNumber::Float(j[0]);
    // A note must start inside its pattern: of 16 steps, 15.5 is accepted and 16 is not. Its
    // length may still run past the pattern's end.
    if (!step || *step < 0.f || *step >= static_cast<float>(patternSteps)) return false;
    note.step = *step;
    if (!ReadSound(j[1], track, note)) return false;
    constexpr float kMaxLength = 1024.f;  // steps; far past any loop
    if (j.size() > 2) {
        auto length = JsonNumber::Float(j[2]);
        if (!length || *length <= 0.f || *length > kMaxLength) return false;
        note.length = *length;
    }
    if (j.size() > 3) {
        auto velocity = JsonNumber::Float(j[3]);
        // Zero is allowed here, unlike for the length, and there is no upper limit, since the
        // finished mix is normalised.
        if (!velocity || *velocity < 0.f) return false;
        note.velocity = *velocity;
    }
    return true;
}

PatternMap ReadPatterns(const nlohmann::json& patterns, const SongTrack& track, int patternSteps,
                        std::string_view where) {
    PatternMap out;
    for (const auto& [name, notes] : patterns.items()) {
        // The entry is made before the check, so a malformed pattern still exists as an empty one
        // and an order naming it finds a rest, not an unknown pattern.
        auto& list = out[name];
        if (!notes.is_array()) {
            Log::Warning("Audio: {} pattern {} is not a list of notes; it stays silent", where, name);
            continue;
        }
        for (const auto& n : notes) {
            SongNote note;
            if (ReadNote(n, track, patternSteps, note)) list.push_back(note);
            else Log::Warning("Audio: {} pattern {}: bad note {}; skipped", where, name, n.dump());
        }
    }
    return out;
}

void ReadOrder(const nlohmann::json* order, const PatternMap& patterns, SongTrack& track, std::string_view where) {
    if (!order) {
        // Without an order each pattern plays once, in the map's sorted order of names, where
        // "p10" comes before "p2".
        for (const auto& [name, notes] : patterns) track.order.push_back(notes);
        return;
    }
    for (const auto& entry : *order) {
        auto it = entry.is_string() ? patterns.find(entry.get<std::string>()) : patterns.end();
        if (it == patterns.end()) Log::Warning("Audio: {}: order names unknown pattern {}; a rest", where, entry.dump());
        // The empty pattern keeps its slot, so those after it stay in time with the other tracks.
        track.order.push_back(it == patterns.end() ? std::vector<SongNote>{} : it->second);
    }
}

}  // namespace

SongTrack SongTrack::FromJson(const nlohmann::json& j, int patternSteps, std::string_view where) {
    SongTrack track;
    track.name = AudioJson::String(j, "name", "track", where);
    const std::string here = std::string(where) + " " + track.name;
    track.volume = std::max(0.f, AudioJson::Float(j, "volume", 1.f, here));
    // When both are given, the kit wins and the instrument is not read.
    if (const auto* kit = AudioJson::Object(j, "kit", here)) ReadKit(*kit, track, here);
    else if (const auto* inst = AudioJson::Object(j, "instrument", here))
        track.instrument = SynthPatch::FromJson(*inst, here + " instrument", 1.f);
    else Log::Warning("Audio: {} has neither instrument nor kit; it stays silent", here);

    PatternMap patterns;
    if (const auto* p = AudioJson::Object(j, "patterns", here)) patterns = ReadPatterns(*p, track, patternSteps, here);
    ReadOrder(AudioJson::Array(j, "order", here), patterns, track, here);
    return track;
}

}  // namespace engine
