/*
 * Builds LocalizationManager from tables held in strings and checks the texts it gives back. Good
 * tables show which column a language reads and when a default is used; broken ones must leave the
 * manager not ready. The last test reads the table from the content folder.
 */
#include "KidsAppPlugin/Modules/Localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Engine/Core/Log.h"

using VexoPlugin::Modules::Localization::LocalizationManager;

namespace {

// The second row gives the number of columns for a language and their names, here 2: Text and
// Font. English therefore starts at column 1 and French at column 3, where greeting has Bonjour.
// The French text of bye is empty, so the lookup falls back to the English one, stripped of its
// spaces and quotes.
const std::string kTable =
    "Key~English~~French~\n"
    "2~Text~Font\n"
    "greeting~Hi~~Bonjour~\n"
    "bye~ \"Bye\" ~~~\n"
    "  ~ignored~~ignored~\n";

TEST(Localization, PicksTheLanguagesBlockAndFallsBackToEnglish) {
    Engine::Log::SetEcho(false);
    struct Case {
        const char* language;
        const char* key;
        const char* expected;
    } cases[] = {
        {"French", "greeting", "Bonjour"}, {"english", "greeting", "Hi"},   {"German", "greeting", "Hi"},
        {"French", "bye", "Bye"},          {"French", "absent", "default"}, {"French", "", "default"},
    };
    for (const Case& c : cases) {
        LocalizationManager m(&kTable, c.language);
        EXPECT_TRUE(m.isReady());
        EXPECT_EQ(m.GetText(c.key, "default"), c.expected) << c.language << " " << c.key;
    }
}

TEST(Localization, AMalformedOrMissingTableGivesDefaultsForTheWholeRun) {
    Engine::Log::SetEcho(false);
    const std::string bad[] = {
        "Key~English\nx~Text\na~b\n",                   // N is no number
        "Key~English\n2~Text~Text\na~b~c\n",            // a type named twice
        "Key~English\n1~Text\na~b\na~c\n",              // a key twice
        "Key~English~~French\n2~Text~Font\na~b~c~d\n",  // too short for the French block
    };
    for (const std::string& table : bad) {
        LocalizationManager m(&table, "French");
        EXPECT_FALSE(m.isReady()) << table;
        EXPECT_EQ(m.GetText("a", "default"), "default");
    }
    LocalizationManager none(nullptr, "English");
    EXPECT_EQ(none.GetText("greeting", "default"), "default");
}

}  // namespace

namespace {

TEST(Localization, TheShippedTableReadsInEveryLanguageItNames) {
    Engine::Log::SetEcho(false);
    std::ifstream in(std::string(SUPERMARKET_FIXTURES_DIR) + "/../../content/text/localizationData.txt");
    std::stringstream text;
    text << in.rdbuf();
    const std::string table = text.str();
    // A file that can't be opened leaves the string empty, so a wrong path stops here and is not
    // mistaken for a malformed table.
    ASSERT_FALSE(table.empty());
    for (const char* language : {"English", "French"}) {
        LocalizationManager m(&table, language);
        ASSERT_TRUE(m.isReady()) << language;
        EXPECT_NE(m.GetText("app_title", ""), "");
        EXPECT_EQ(m.GetText("popup_error", ""), std::string(language) == "French" ? "Erreur" : "Error");
    }
}

}  // namespace
