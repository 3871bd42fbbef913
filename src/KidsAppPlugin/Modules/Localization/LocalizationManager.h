#pragma once

#include <memory>
#include <string>

#include "KidsAppPlugin/Modules/Localization/LocalizationData.h"

namespace VexoPlugin::Modules::Localization {

/// The app's texts in the device's language, with English behind them. It reads the built-in table
/// "localizationData" once, when it is made.
class LocalizationManager {
public:
    /// Reads the table from the catalogue, in the system language.
    LocalizationManager();
    /// Reads `table` for `language` ("French"); for tests and tools.
    LocalizationManager(const std::string* table, const std::string& language);

    std::string GetText(const std::string& id, const std::string& defValue) const;
    /// The value of `id` in `column`, from the device-language table, then the English one; `defValue` when it is
    /// not there, not of the asked kind, or the table could not be read.
    template <class TE>
    TE Get(const std::string& id, TE defValue, const std::string& column) const {
        for (const LocalizationData* table : {_localizationData.get(), _defLocalizationData.get()}) {
            if (!_isReady || !table) continue;
            auto c = table->data.find(column);
            if (c == table->data.end()) continue;
            auto v = c->second.find(id);
            if (v == c->second.end()) continue;
            if (auto* value = std::get_if<TE>(&v->second); value && Present(*value)) return *value;
        }
        return defValue;
    }

    bool isReady() const { return _isReady; }

    /// The language name of a two-letter code ("fr" to "French"); "English" when unknown.
    static std::string LanguageName(const std::string& code);

private:
    template <class TE>
    static bool Present(const TE& v) {
        if constexpr (std::is_same_v<TE, std::string>)
            return true;
        else
            return v != nullptr;
    }
    void Read(const std::string* table, const std::string& language);

    std::shared_ptr<LocalizationData> _localizationData;
    std::shared_ptr<LocalizationData> _defLocalizationData;
    bool _isReady = false;
};

}  // namespace VexoPlugin::Modules::Localization
