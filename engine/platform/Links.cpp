/*
 * Checks addresses and hands them to the system's link opener. OpenStorePage builds an address and
 * passes it through OpenUrl, which validates it as a whole; OpenMail does its own check and goes
 * straight to Launch, because a mailto link is no web address. Launch is the single exit: it logs
 * and records each link, then opens it only when the settings ask for that and a real display is
 * running. CanLaunch looks only at the configured list of apps.
 */
#include "engine/platform/Links.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr size_t kLongestUrl = 2048;

bool IsAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
// Bytes above 127 fail here whether char is signed or not, so non-ASCII addresses must arrive
// encoded.
bool IsPrintable(char c) {
    return c > ' ' && c < 0x7f;
}

// Only s is lowered, so the prefix must be given in lower case.
bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), s.begin(),
                      [](char p, char c) { return std::tolower(static_cast<unsigned char>(c)) == p; });
}

// Offscreen and dummy video drivers mean a run without a person in front of it.
bool HasRealDisplay() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
}

}  // namespace

void Links::Configure(LinkSettings settings) {
    _settings = std::move(settings);
}

std::string Links::PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (char c : text) {
        if (IsAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
            continue;
        }
        // Unsigned, so the shift gives 0 to 15 for every byte: 0xE9 becomes %E9 and a space %20.
        auto b = static_cast<unsigned char>(c);
        out += '%';
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

bool Links::IsValidPackageId(std::string_view id) {
    return !id.empty() && id.size() <= 255 && std::all_of(id.begin(), id.end(), [](char c) {
        return IsAlnum(c) || c == '.' || c == '_' || c == '-';
    });
}

bool Links::IsValidMailAddress(std::string_view address) {
    // Needs text on both sides of the first @; the next test refuses a second one.
    auto at = address.find('@');
    if (at == 0 || at == std::string_view::npos || at + 1 >= address.size() || address.size() > 254)
        return false;
    if (address.find('@', at + 1) != std::string_view::npos) return false;
    // Plain addresses only: nothing that could start a query, a second address or an escape.
    return std::all_of(address.begin(), address.end(), [](char c) {
        return IsAlnum(c) || c == '@' || c == '.' || c == '_' || c == '+' || c == '-';
    });
}

bool Links::IsValidWebUrl(std::string_view url) {
    // Doubles as the scheme's length, with 0 for neither.
    size_t scheme = StartsWith(url, "https://") ? 8 : StartsWith(url, "http://") ? 7 : 0;
    if (!scheme || url.size() > kLongestUrl || !std::all_of(url.begin(), url.end(), IsPrintable))
        return false;
    std::string_view rest = url.substr(scheme);
    // The host part ends at the first slash, query or fragment mark, so an @ is refused before
    // that point and allowed after it.
    std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    return !host.empty() && host.find('@') == std::string_view::npos;
}

bool Links::CanLaunch(std::string_view packageId) {
    if (!IsValidPackageId(packageId)) return false;
    auto& apps = _settings.installedApps;
    return std::find(apps.begin(), apps.end(), packageId) != apps.end();
}

bool Links::OpenStorePage(std::string_view packageId) {
    if (!IsValidPackageId(packageId)) {
        Log::Warning("Links: refusing a store page for an invalid package id");
        return false;
    }
    std::string url = _settings.storeUrl;
    // Fills the first {id}, or appends the id when there is none. An empty store address leaves a
    // bare id, which OpenUrl refuses.
    auto slot = url.find("{id}");
    if (slot == std::string::npos)
        url += packageId;
    else
        url.replace(slot, 4, packageId);
    return OpenUrl(url);
}

bool Links::OpenMail(std::string_view address, std::string_view subject, std::string_view body) {
    if (!IsValidMailAddress(address)) {
        Log::Warning("Links: refusing a mail link to an invalid address");
        return false;
    }
    // Encoding keeps an & or line break in the subject or body from starting another field; the
    // address needs none after its check.
    return Launch("mailto:" + std::string(address) + "?subject=" + PercentEncode(subject) +
                  "&body=" + PercentEncode(body));
}

bool Links::OpenUrl(std::string_view url) {
    if (!IsValidWebUrl(url)) {
        Log::Warning("Links: refusing to open a link that is not a plain http(s) address");
        return false;
    }
    return Launch(std::string(url));
}

bool Links::Launch(std::string url) {
    Log::Info("Links: open {}", url);
    _opened.push_back(url);
    // True here means recorded, not opened.
    if (!_settings.openForReal || !HasRealDisplay()) return true;
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Links: the system could not open the link: {}", SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
