#pragma once
#include <string>
#include <string_view>

namespace CustomMessage {

// The readable C++ name of a type ("GameScripts::GameState", "float"), taken from the compiler's
// own spelling of this function's signature, so every type gets one without a registry.
template <typename T>
constexpr std::string_view TypeName() {
    std::string_view f = __PRETTY_FUNCTION__;
    auto start = f.find("T = ");
    if (start == std::string_view::npos) return f;
    start += 4;
    auto end = f.find_first_of(";]", start);
    return f.substr(start, end - start);
}

// "Callback" for no argument, "Callback<float, bool>" otherwise.
template <typename... Args>
std::string CallbackTypeName() {
    std::string text = "Callback";
    if constexpr (sizeof...(Args) > 0) {
        text += '<';
        bool first = true;
        ((text += (first ? "" : ", "), text += TypeName<Args>(), first = false), ...);
        text += '>';
    }
    return text;
}

}  // namespace CustomMessage
