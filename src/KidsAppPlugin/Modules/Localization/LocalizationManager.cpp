/*
 * Loads the localisation text and answers lookups from two parsed tables, the wanted language
 * first and English second. Both constructors end in Read, which splits the text into lines and
 * builds the tables. If either table fails to parse, neither is kept, and lookups return the
 * caller's default instead of throwing.
 */
#include "KidsAppPlugin/Modules/Localization/LocalizationManager.h"

#include <map>
#include <sstream>

#include "Engine/Assets/Catalogue.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/DeviceInfo.h"

namespace VexoPlugin::Modules::Localization {
namespace {

// Serves as the AssetLoader of both tables. A missing catalogue or an unknown name gives null
// rather than an error, so one absent asset does not spoil the table.
std::shared_ptr<Engine::Asset> LoadNamed(const std::string& columnType, const std::string& name) {
    Engine::Catalogue* catalogue = Engine::Catalogue::Current();
    if (!catalogue) return nullptr;
    const Engine::Location* l = catalogue->Find(columnType == "Font" ? "Font" : "Sprite", name);
    return l ? catalogue->LoadNow(*l) : nullptr;
}

// A final LF adds no empty line at the end, but blank lines in between are kept, so line numbers
// in parse errors match the text.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line, '\n')) lines.push_back(line);  // LF only: a CR stays in the last cell
    return lines;
}

}  // namespace

// The code must match exactly: "fr" gives "French", while "FR" or "fr-FR" gives "English".
std::string LocalizationManager::LanguageName(const std::string& code) {
    static const std::map<std::string, std::string> names = {
        {"en", "English"},    {"fr", "French"}, {"de", "German"},  {"es", "Spanish"}, {"it", "Italian"},
        {"pt", "Portuguese"}, {"nl", "Dutch"},  {"pl", "Polish"},  {"tr", "Turkish"}, {"ru", "Russian"},
        {"ja", "Japanese"},   {"ko", "Korean"}, {"zh", "Chinese"}, {"ar", "Arabic"},  {"sv", "Swedish"}};
    auto it = names.find(code);
    return it == names.end() ? "English" : it->second;
}

LocalizationManager::LocalizationManager() {
    std::shared_ptr<Engine::TextAsset> asset;
    if (Engine::Catalogue* catalogue = Engine::Catalogue::Current())
        asset = catalogue->LoadNow<Engine::TextAsset>("localizationData");
    // Read gets a pointer into the asset, which the local shared pointer keeps alive during the
    // call.
    Read(asset ? &asset->text : nullptr, LanguageName(Engine::DeviceInfo::SystemLanguage()));
}

LocalizationManager::LocalizationManager(const std::string* table, const std::string& language) {
    Read(table, language);
}

void LocalizationManager::Read(const std::string* table, const std::string& language) {
    Engine::Log::Info("Is Localization CSV null? {}", table ? "False" : "True");
    if (!table) return;
    try {
        std::vector<std::string> lines = Lines(*table);
        _localizationData = std::make_shared<LocalizationData>(lines, language, &LoadNamed);
        // For English both pointers share one table, which saves a second parse.
        _defLocalizationData = language == "English" ? _localizationData
                                                     : std::make_shared<LocalizationData>(lines, "English", &LoadNamed);
        // Set last, so the manager is ready only once both tables exist.
        _isReady = true;
    } catch (const std::exception& e) {
        Engine::Log::Error("The localisation table cannot be read: {}", e.what());
        // The first table may already be built when the second one throws, so both are dropped.
        _localizationData.reset();
        _defLocalizationData.reset();
    }
}

std::string LocalizationManager::GetText(const std::string& id, const std::string& defValue) const {
    return Get<std::string>(id, defValue, "Text");
}

}  // namespace VexoPlugin::Modules::Localization
