#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testing_support {

// A fresh folder under the system temp folder, removed with everything in it at the end. Path() is empty
// when the folder could not be made.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "fivefold-test-XXXXXX").string();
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
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

    // Writes `text` to the file `name` in the folder.
    void Write(const std::string& name, const std::string& text) const { std::ofstream(_path / name) << text; }

    // Names of the files in the folder whose names contain `part`.
    std::vector<std::filesystem::path> FilesContaining(const std::string& part) const {
        std::vector<std::filesystem::path> found;
        for (const auto& e : std::filesystem::directory_iterator(_path))
            if (e.path().filename().string().find(part) != std::string::npos) found.push_back(e.path());
        return found;
    }

private:
    std::filesystem::path _path;
};

}  // namespace testing_support
