/*
 * Reads files into memory under a size limit and decides whether a path lies within a folder. Read
 * checks the path, opens it, checks the opened descriptor again, and then reads until the end or
 * one byte past the limit. Refusals in Read go through one helper that logs the reason and returns
 * a status with empty text. The folder checks compare resolved paths component by component.
 */
#include "engine/core/OutsideFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Closes the descriptor on every way out of Read, the early refusals included; a failed open
// leaves a negative value, which is skipped.
struct FdCloser {
    int fd;
    ~FdCloser() {
        if (fd >= 0) ::close(fd);
    }
};

OutsideFile::Result Refuse(OutsideFile::Status status, const fs::path& path, std::string_view kind,
                           std::string_view why) {
    Log::Warning("{} {}: {}; not read", kind, path.string(), why);
    return {status, {}};
}

// Absolute, with links and ".." resolved as far as the path exists, and no trailing separator.
fs::path Resolved(const fs::path& p) {
    std::error_code ec;
    fs::path r = fs::weakly_canonical(fs::absolute(p, ec), ec);
    // When links cannot be resolved, the path is only tidied as text: "." and ".." are folded
    // without consulting the disk.
    if (ec) r = fs::absolute(p, ec).lexically_normal();
    // A trailing separator leaves an empty last component, which would fail to match in IsInside.
    // A bare "/" has no relative part and stays as it is.
    if (r.has_relative_path() && r.filename().empty()) r = r.parent_path();
    return r;
}

}  // namespace

OutsideFile::Result OutsideFile::Read(const fs::path& path, size_t maxBytes, std::string_view kind) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        // ENOTDIR means that something along the path is not a folder, so the file cannot exist;
        // this counts as missing and stays quiet.
        if (errno == ENOENT || errno == ENOTDIR) return {Status::Missing, {}};
        return Refuse(Status::Unreadable, path, kind, std::strerror(errno));
    }
    if (!S_ISREG(st.st_mode)) return Refuse(Status::NotRegular, path, kind, "not a regular file");
    // O_NONBLOCK: should the file be swapped for a pipe after the check above, open() still returns.
    FdCloser file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0) return Refuse(Status::Unreadable, path, kind, std::strerror(errno));
    // Checks the descriptor itself, since the name may point at something else by now; st also
    // takes the size of the file really opened.
    if (::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode))
        return Refuse(Status::NotRegular, path, kind, "not a regular file");
    auto limitText = [&] { return "larger than " + std::to_string(maxBytes) + " bytes"; };
    if (static_cast<unsigned long long>(st.st_size) > maxBytes)
        return Refuse(Status::TooLarge, path, kind, limitText());
    Result result{Status::Ok, {}};
    // The spare byte lets an unchanged file finish without growing the buffer: 100 bytes get 101,
    // and the second read returns 0.
    result.text.resize(static_cast<size_t>(st.st_size) + 1);
    size_t got = 0;
    // One byte more than the size was room for, to notice a file that grew past its limit meanwhile.
    while (got <= maxBytes) {
        // A full buffer roughly doubles, capped at maxBytes + 1. As got is at most maxBytes here,
        // there is always room left, so a read of 0 does mean the end.
        if (got == result.text.size()) result.text.resize(std::min(maxBytes + 1, got * 2 + 1));
        ssize_t n = ::read(file.fd, result.text.data() + got, result.text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Refuse(Status::Unreadable, path, kind, std::strerror(errno));
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    if (got > maxBytes) return Refuse(Status::TooLarge, path, kind, limitText());
    result.text.resize(got);
    return result;
}

bool OutsideFile::RegularOrAbsent(const fs::path& path, std::string_view kind) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT;
    if (S_ISREG(st.st_mode)) return true;
    Log::Warning("{} {}: not a regular file; not opened", kind, path.string());
    return false;
}

bool OutsideFile::IsInside(const fs::path& root, const fs::path& path) {
    if (root.empty()) return false;
    fs::path base = Resolved(root);
    fs::path full = Resolved(path.is_absolute() ? path : root / path);
    // Comparing whole components keeps "/data2/x" out of "/data", which a plain text prefix would
    // let in. The root itself counts as inside.
    auto [b, f] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
    return b == base.end();
}

std::optional<fs::path> OutsideFile::Inside(const fs::path& root, const fs::path& path, std::string_view kind) {
    if (IsInside(root, path)) return path.is_absolute() ? path : root / path;
    Log::Warning("{} {}: outside {}; refused", kind, path.string(), root.empty() ? "any data folder" : root.string());
    return std::nullopt;
}

}  // namespace engine
