#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace platform_test {

// A fresh folder under the system temp folder, removed with everything in it at the end.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "fivefold-platform-XXXXXX").string();
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        if (mkdtemp(buf.data())) _path = buf.data();
    }
    ~TempDir() {
        std::error_code ec;
        if (!_path.empty()) std::filesystem::remove_all(_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return _path; }
    std::string operator/(const std::string& name) const { return (_path / name).string(); }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(_path / name) << text;
    }

private:
    std::filesystem::path _path;
};

// Each test starts from an empty world and unconfigured services.
struct PlatformTest : ::testing::Test {
    void SetUp() override {
        engine::Platform::Reset();
        engine::World::Get().Reset();
    }
    void TearDown() override {
        engine::Platform::Reset();
        engine::World::Get().Reset();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::World::Get().Frame(1.f / 60.f);
    }
    static void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }
};

}  // namespace platform_test
