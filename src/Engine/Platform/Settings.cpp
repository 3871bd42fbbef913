/*
 * Turns one or two JSON files into a checked Settings value. Load applies the defaults and then
 * the overrides to the same object, so the second file replaces single keys and leaves the rest.
 * Apply looks each key up in one table, which names the member to fill and the check to pass. The
 * first fault throws, and the half-filled object, local to Load, goes with it.
 */
#include "Engine/Platform/Settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "Engine/Platform/Files.h"

namespace Engine {
namespace {

enum class Check { Identifier, WebAddress, OptionalWebAddress, MailAddress, AdsMode, Text };

// The pointer to member lets Apply store any text setting by its row in kKeys, without a branch
// for each.
struct Key {
    const char* name;
    std::string Settings::*text;  // null for ads
    Check check;
};

const std::array kKeys = {
    Key{"appIdentifier", &Settings::appIdentifier, Check::Identifier},
    Key{"siteUrl", &Settings::siteUrl, Check::WebAddress},
    Key{"supportAddress", &Settings::supportAddress, Check::MailAddress},
    Key{"moreAppsHost", &Settings::moreAppsHost, Check::OptionalWebAddress},
    Key{"ads", nullptr, Check::AdsMode},
    Key{"bannerAdUnitId", &Settings::bannerAdUnitId, Check::Text},
    Key{"interstitialAdUnitId", &Settings::interstitialAdUnitId, Check::Text},
    Key{"rewardedAdUnitId", &Settings::rewardedAdUnitId, Check::Text},
};

int LineAt(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + int(std::count(text.begin(), text.begin() + std::ptrdiff_t(offset), '\n'));
}

bool IsWebAddress(std::string_view value) {
    for (std::string_view scheme : {"http://", "https://"})
        if (value.starts_with(scheme) && value.size() > scheme.size() &&
            value.find_first_of(" \t\r\n\"<>\\") == std::string_view::npos)
            return true;
    return false;
}

// Why `value` does not fit, or nothing when it does.
std::optional<std::string> Fault(Check check, const std::string& value) {
    switch (check) {
        case Check::Identifier:
            if (value.empty() ||
                value.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
                                        "._") != std::string::npos)
                return "is not an identifier of letters, digits, dots and underscores";
            return std::nullopt;
        case Check::WebAddress:
            if (!IsWebAddress(value)) return "is not an http or https address";
            return std::nullopt;
        case Check::OptionalWebAddress:
            if (!value.empty() && !IsWebAddress(value)) return "is neither empty nor an http or https address";
            return std::nullopt;
        case Check::MailAddress: {
            auto at = value.find('@');
            if (at == std::string::npos || at == 0 || at + 1 == value.size() ||
                value.find_first_of(" \t\r\n<>,;?&") != std::string::npos)
                return "is not a mail address";
            return std::nullopt;
        }
        case Check::AdsMode:
            if (value != "off" && value != "sample") return "must be \"off\" or \"sample\"";
            return std::nullopt;
        case Check::Text: return std::nullopt;
    }
    return std::nullopt;
}

void Apply(Settings& settings, const std::filesystem::path& path, bool everyKey) {
    auto text = Files::ReadFile(path);
    if (!text) throw SettingsError(fmt::format("{}: cannot read the settings file", path.string()));
    // Always throws, so the code after a call may rely on the tested condition, such as `key`
    // being in the table. The line is that of the first place where the quoted name stands in the
    // text; without a name, or when it is not found, the message has no line.
    auto fail = [&](std::string_view key, const std::string& message) {
        auto at = key.empty() ? std::string::npos : text->find(fmt::format("\"{}\"", key));
        if (at == std::string::npos) throw SettingsError(fmt::format("{}: {}", path.string(), message));
        throw SettingsError(fmt::format("{}:{}: {}", path.string(), LineAt(*text, at), message));
    };
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& error) {
        // `byte` counts from 1 and LineAt's offset from 0, hence the step back.
        throw SettingsError(fmt::format("{}:{}: not valid JSON", path.string(), LineAt(*text, error.byte - 1)));
    }
    if (!json.is_object()) fail({}, "the settings must be one JSON object");
    // The items come sorted by key, so of several faults the one reported need not be the first in
    // the file.
    for (auto& [name, value] : json.items()) {
        auto key = std::find_if(kKeys.begin(), kKeys.end(), [&](const Key& k) { return name == k.name; });
        if (key == kKeys.end()) fail(name, fmt::format("unknown setting \"{}\"", name));
        if (!value.is_string()) fail(name, fmt::format("\"{}\" must be a text", name));
        std::string given = value.get<std::string>();
        if (auto fault = Fault(key->check, given)) fail(name, fmt::format("\"{}\" {}", name, *fault));
        // Only Check::WebAddress loses its trailing slashes: in text ending "x/y//" the cut falls
        // right after the "y". An OptionalWebAddress is stored as given.
        if (key->text)
            settings.*key->text =
                key->check == Check::WebAddress ? given.substr(0, given.find_last_not_of('/') + 1) : given;
        else
            settings.ads = given == "sample" ? AdsMode::Sample : AdsMode::Off;
    }
    // Looks for the keys in the JSON and not at the values stored, so a key given with an empty
    // text is not missing.
    if (everyKey)
        for (const Key& key : kKeys)
            if (!json.contains(key.name)) fail({}, fmt::format("the setting \"{}\" is missing", key.name));
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& defaults, const std::filesystem::path& overrides) {
    Settings settings;
    Apply(settings, defaults, true);
    if (!overrides.empty()) Apply(settings, overrides, false);
    return settings;
}

}  // namespace Engine
