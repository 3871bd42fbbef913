/*
 * Checks a link by its form, records it and, unless the mode is RecordOnly, passes it to SDL.
 * Records pile up until TakeOpened hands them over and leaves the list empty.
 */
#include "Engine/Platform/Links.h"

#include <SDL.h>

#include <cctype>
#include <utility>

#include "Engine/Core/Log.h"

namespace Engine {

bool Links::IsSafe(std::string_view url) {
    // A scheme first means the opener never takes the link for one of its options.
    auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0])))
        return false;
    for (char c : url.substr(0, colon))
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    // A scheme alone, such as "mailto:", is refused.
    if (colon + 1 == url.size()) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == '\x7f') return false;
    return true;
}

bool Links::Open(std::string_view url) {
    if (!IsSafe(url)) {
        Log::Warning("Refused to open the link {:?}", url);
        return false;
    }
    opened_.emplace_back(url);
    if (mode_ == Mode::RecordOnly) return true;
    // SDL needs a null-terminated string, which a string_view does not promise.
    std::string link(url);
    if (SDL_OpenURL(link.c_str()) != 0) {
        Log::Warning("Cannot open the link {}: {}", link, SDL_GetError());
        return false;
    }
    return true;
}

std::vector<std::string> Links::TakeOpened() { return std::exchange(opened_, {}); }

}  // namespace Engine
