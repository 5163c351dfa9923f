#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LinkSettings {
    std::vector<std::string> installedApps;
    std::string storeUrl;  // "{id}" stands for the package id
    bool openForReal = false;
};

// Other apps and links: the installed test, store pages, mail and web links. Links are built and checked
// here and handed to the system browser or mail program (never through a shell); headless runs and tests
// only record and log them.
class Links {
public:
    static void Configure(LinkSettings settings);

    static bool CanLaunch(std::string_view packageId);
    static bool OpenStorePage(std::string_view packageId);
    static bool OpenMail(std::string_view address, std::string_view subject, std::string_view body);
    // Only http and https addresses without spaces or control characters are opened.
    static bool OpenUrl(std::string_view url);

    // RFC 3986 percent-encoding: everything but letters, digits and -._~ (a space becomes %20).
    static std::string PercentEncode(std::string_view text);
    static bool IsValidPackageId(std::string_view id);
    static bool IsValidMailAddress(std::string_view address);
    static bool IsValidWebUrl(std::string_view url);

    // Every link opened (or that would have been opened), oldest first.
    static const std::vector<std::string>& opened() { return _opened; }
    static void ClearOpened() { _opened.clear(); }

private:
    static bool Launch(std::string url);

    static inline LinkSettings _settings;
    static inline std::vector<std::string> _opened;
};

}  // namespace engine
