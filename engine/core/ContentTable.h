#pragma once
#include <optional>

#include "engine/core/ContentFile.h"

namespace engine {

// One authored table, read from its content file on first use and kept until Clear(). `T` starts from its
// defaults and the reader fills in what the file gives; a bad field keeps its default and the ContentFile
// logs a line naming file and field, a missing or malformed file one line for the file. The file is read
// once however often the table is asked for, so a bad file is reported once.
template <typename T>
class ContentTable {
public:
    using Reader = void (*)(ContentFile& file, T& table);

    constexpr ContentTable(const char* path, Reader read) : _path(path), _read(read) {}

    const T& Get() {
        if (!_table) {
            _table.emplace();
            ContentFile file = ContentFile::Load(_path);
            _read(file, *_table);
        }
        return *_table;
    }
    // Forgets what was read; the next Get() reads the file again.
    void Clear() { _table.reset(); }

private:
    const char* _path;
    Reader _read;
    std::optional<T> _table;
};

}  // namespace engine
