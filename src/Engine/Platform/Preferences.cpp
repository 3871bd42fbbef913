/*
 * Holds typed values in memory, fills them from a JSON file when built and writes them back on
 * Save. Setters and deletions only change the map and raise `dirty_`; Save writes nothing while
 * the flag is down. Load fills the map without raising it, so values just read are not written
 * again. A process-wide pointer, which owns nothing, gives access to one chosen object.
 */
#include "Engine/Platform/Preferences.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <system_error>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"

namespace Engine {
namespace {

constexpr const char* kDamagedSuffix = ".damaged";
constexpr int kIndent = 1;

}  // namespace

namespace {
Preferences* current = nullptr;
}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) { Load(); }

Preferences::~Preferences() {
    // Another object may be current by now, and it must stay so.
    if (current == this) current = nullptr;
}

Preferences& Preferences::Current() {
    if (!current) throw std::logic_error("no preferences are open");
    return *current;
}

bool Preferences::HasCurrent() { return current != nullptr; }

void Preferences::SetCurrent(Preferences* preferences) { current = preferences; }

void Preferences::Load() {
    std::error_code error;
    if (!std::filesystem::exists(file_, error)) return;
    auto text = Files::ReadFile(file_);
    std::string problem = text ? "" : "it cannot be read";
    if (text) {
        // Integers and reals keep their kinds in JSON: a real is always written with a point.
        nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
        // Parsing without exceptions gives a discarded value for bad JSON. The empty object put in
        // its place lets the loop below run over nothing.
        if (json.is_discarded() || !json.is_object()) {
            problem = "it is no JSON object";
            json = nlohmann::json::object();
        }
        for (auto& [key, value] : json.items()) {
            // A whole number beyond the range of int, such as 3000000000, fits none of the typed
            // branches and so marks the file as damaged.
            if (value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
                value <= std::numeric_limits<int>::max())
                values_[key] = value.get<int>();
            else if (value.is_number_float())
                values_[key] = value.get<float>();
            else if (value.is_string())
                values_[key] = value.get<std::string>();
            else
                problem = fmt::format("the value of \"{}\" is neither a number nor a text", key);
        }
    }
    if (problem.empty()) return;
    // One bad value drops the good ones read around it too; they remain only in the file.
    values_.clear();
    auto aside = file_;
    aside += kDamagedSuffix;
    std::filesystem::rename(file_, aside, error);
    Log::Warning("The preferences {} are damaged ({}); they were moved to {} and play starts with defaults",
                 file_.string(), problem, aside.string());
}

bool Preferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int Preferences::GetInt(std::string_view key, int fallback) const {
    auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    if (const float* value = std::get_if<float>(&found->second)) return *value;
    // This works one way only: GetInt gives the fallback for a stored real.
    if (const int* value = std::get_if<int>(&found->second)) return float(*value);
    return fallback;
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
    auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    const std::string* value = std::get_if<std::string>(&found->second);
    return value ? *value : fallback;
}

void Preferences::SetInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), value);
    dirty_ = true;
}

void Preferences::SetFloat(std::string_view key, float value) {
    values_.insert_or_assign(std::string(key), value);
    dirty_ = true;
}

void Preferences::SetString(std::string_view key, std::string value) {
    values_.insert_or_assign(std::string(key), std::move(value));
    dirty_ = true;
}

void Preferences::DeleteKey(std::string_view key) {
    auto found = values_.find(key);
    // Nothing changes for a missing key, so the file needs no new save.
    if (found == values_.end()) return;
    values_.erase(found);
    dirty_ = true;
}

void Preferences::DeleteAll() {
    values_.clear();
    dirty_ = true;
}

bool Preferences::Save() {
    if (!dirty_) return true;
    nlohmann::json json = nlohmann::json::object();
    for (auto& [key, value] : values_) std::visit([&json, &key](auto& v) { json[key] = v; }, value);
    std::string error;
    // Taking the reason in `error` keeps WriteFileAtomically from logging each failure itself.
    bool saved = Files::WriteFileAtomically(file_, json.dump(kIndent) + "\n", &error);
    // Only the first failure in a row is worth a line in the log.
    if (!saved && !failureLogged_) Log::Warning("{}; play goes on without saving", error);
    // After a failure the values stay dirty, so the next Save tries again. Two failures in a row
    // give one warning; a success in between lets the next failure be logged.
    dirty_ = !saved;
    failureLogged_ = !saved;
    return saved;
}

}  // namespace Engine
