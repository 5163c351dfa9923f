/*
 * Holds one shared settings object for the whole program: Current reads it, and Use replaces it as
 * a whole, not field by field.
 */
#include "game/run/AdvertSettings.h"

namespace GameScripts {

namespace {
AdvertSettings& Stored() {
    static AdvertSettings settings;
    return settings;
}
}  // namespace

DateTime AdvertSettings::DefaultStartDay() { return DateTime::FromCivil(2020, 6, 19).value_or(DateTime{}); }
const AdvertSettings& AdvertSettings::Current() { return Stored(); }
void AdvertSettings::Use(AdvertSettings settings) { Stored() = std::move(settings); }

}  // namespace GameScripts
