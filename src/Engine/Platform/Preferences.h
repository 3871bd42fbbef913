#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

/// Integer, real and text values by key, kept in one JSON file of the data folder. Changes stay in memory
/// until Save, which the app calls when it pauses or ends and wherever a change must not be lost.
class Preferences {
public:
    /// Reads `file` when it exists. A damaged file is renamed with ".damaged" added, a warning is logged and
    /// the values start empty.
    explicit Preferences(std::filesystem::path file);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    /// The app's preferences, for game code; throws std::logic_error when none is set.
    static Preferences& Current();
    static bool HasCurrent();
    /// `preferences` must outlive its time as current (it clears itself when it goes first).
    static void SetCurrent(Preferences* preferences);

    bool HasKey(std::string_view key) const;
    /// The stored value, or `fallback` when the key is missing or holds another type (a real reads an
    /// integer as well).
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the file atomically when something changed. A failure is logged once until a save succeeds
    /// again, and play goes on; gives whether the file now holds the values.
    bool Save();

    const std::filesystem::path& File() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;
    void Load();

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    bool failureLogged_ = false;
};

}  // namespace Engine
