#pragma once
#include <filesystem>

// Shared by the fuzzers of the stored progress file.
namespace fuzz {

// The data folder the store is opened in, inside the scratch folder.
const std::filesystem::path& ProgressFolder();
// A fixed "now" for the progress, so that runs repeat.
void FixProgressClock();
// Reads the open store through every typed accessor of the progress, checking what must hold whatever the
// file held, then writes through a few and checks that a flushed write reads back after reopening.
void ProbeProgress();

}  // namespace fuzz
