#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace Engine {

/// A settings file that cannot be used. The text is one line: file, line where known, and the fault.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class AdsMode { Off, Sample };

/// The app's settings: the shipped defaults, each of them replaceable by an override file.
struct Settings {
    std::string appIdentifier;
    std::string siteUrl;         // http or https, without a trailing "/"
    std::string supportAddress;  // a mail address
    std::string moreAppsHost;    // an http or https address; empty: no request is made
    AdsMode ads = AdsMode::Off;
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;

    /// Reads `defaults` (every key must be there), then `overrides` when given (any of the keys). Throws
    /// SettingsError for an unreadable file, bad JSON, an unknown key or a bad value.
    static Settings Load(const std::filesystem::path& defaults, const std::filesystem::path& overrides = {});
};

}  // namespace Engine
