#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace app_test {

struct Played {
    int code = -1;
    std::string out, err;
};

// Runs the game binary as a person would, each time in a process of its own, in a scratch folder with a
// `data` folder for its progress.
class GameProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto pattern = (std::filesystem::temp_directory_path() / "fivefold-process-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        std::filesystem::create_directory(dir / "data");
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    // A run that hangs is stopped after a minute and reads as exit code 124.
    Played Play(const std::string& args) const {
        std::filesystem::path errFile = dir / "stderr.txt";
        std::string command = "timeout 60 " + std::string(FIVEFOLD_BINARY) + " --log-level warning " + args +
                              " 2>" + errFile.string();
        Played p;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return p;
        char buffer[4096];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) p.out.append(buffer, n);
        int status = pclose(pipe);
        p.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        p.err = Read(errFile);
        return p;
    }

    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    static std::vector<std::string> Lines(const std::string& text, const std::string& prefix) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
        return out;
    }

    void Write(const std::filesystem::path& path, const std::string& text) const { std::ofstream(path) << text; }

    std::filesystem::path dir;
};

}  // namespace app_test
