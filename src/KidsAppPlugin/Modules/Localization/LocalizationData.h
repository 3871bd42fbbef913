#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Engine {
class Asset;
}

namespace VexoPlugin::Modules::Localization {

/// A value of the table: a text, or an asset (a font or a sprite) loaded by name.
using LocalizedValue = std::variant<std::string, std::shared_ptr<Engine::Asset>>;

/// One language's table, read from the "~"-separated localisation text: per column type ("Text", "Font", "Sprite"),
/// a map from key to value. Throws std::runtime_error on a malformed table.
class LocalizationData {
public:
    static constexpr char separator = '~';
    static constexpr const char* trimChars = " \"";

    /// Loads the asset named by a "Font" or "Sprite" cell; null when there is none.
    using AssetLoader = std::shared_ptr<Engine::Asset> (*)(const std::string& columnType, const std::string& name);

    LocalizationData(const std::vector<std::string>& lines, const std::string& language, AssetLoader loadAsset);

    std::map<std::string, std::map<std::string, LocalizedValue>> data;
};

}  // namespace VexoPlugin::Modules::Localization
