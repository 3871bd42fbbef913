/*
 * Parses a separated text table into maps from column type to key to value, for one chosen
 * language. The first line places the language, the second gives the number of columns per
 * language and their types, and each later line holds a key followed by one block of cells per
 * language. The constructor does all the work and throws on a malformed table, so a finished
 * object holds a fully read one.
 */
#include "KidsAppPlugin/Modules/Localization/LocalizationData.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace VexoPlugin::Modules::Localization {
namespace {

// Empty cells are kept: "a~~b" gives "a", "" and "b". An empty line gives one empty cell, so cell
// 0 can be read without a test.
std::vector<std::string> Split(const std::string& line, char separator) {
    std::vector<std::string> cells;
    size_t start = 0;
    for (;;) {
        size_t at = line.find(separator, start);
        cells.push_back(line.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return cells;
        start = at + 1;
    }
}

std::string Trim(const std::string& s, const char* chars) {
    size_t first = s.find_first_not_of(chars);
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(chars) - first + 1);
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

}  // namespace

LocalizationData::LocalizationData(const std::vector<std::string>& lines, const std::string& language,
                                   AssetLoader loadAsset) {
    if (lines.size() < 2) throw std::runtime_error("the localisation table needs a language and a column header");
    // The language's place counts only the non-empty cells of the header; the label in cell 0 is the first.
    int found = -1, count = 0;
    for (const std::string& cell : Split(lines[0], separator)) {
        if (cell.empty()) continue;
        // Case is ignored, so "FRENCH" in the table matches "French".
        if (Lower(cell) == Lower(language)) {
            found = count;
            break;
        }
        ++count;
    }
    std::vector<std::string> header = Split(lines[1], separator);
    std::string countText = Trim(header[0], trimChars);
    size_t used = 0;
    int columns = 0;
    try {
        columns = std::stoi(countText, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // The whole text must be a number: for "3x" stoi reads one character of two, and the count is
    // refused. A count equal to the number of header cells passes here but fails in the loop
    // below, since cell 0 is the count itself.
    if (used == 0 || used != countText.size() || columns < 1 || size_t(columns) >= header.size() + 1)
        throw std::runtime_error("the column count \"" + countText + "\" of the localisation table is not valid");
    std::vector<std::string> types;
    for (int i = 1; i <= columns; ++i) {
        if (size_t(i) >= header.size())
            throw std::runtime_error("the column header names fewer columns than it counts");
        std::string type = Trim(header[size_t(i)], trimChars);
        if (data.count(type)) throw std::runtime_error("the column type \"" + type + "\" is named twice");
        // Creates the map even if no line fills it, which also lets the test above notice a
        // repeated type.
        data[type];
        types.push_back(type);
    }
    // The label is 0, so the first language is 1 and has block 0. A language that is not found
    // leaves -1, which also becomes block 0.
    const int block = std::max(found - 1, 0);
    for (size_t l = 2; l < lines.size(); ++l) {
        std::vector<std::string> cells = Split(lines[l], separator);
        // Trimming the CR here makes a blank line of a CRLF file an empty key, which is skipped.
        std::string key = Trim(cells[0], " \t\r\n");
        if (key.empty()) continue;
        for (int c = 0; c < columns; ++c) {
            // With 3 columns, the second language has block 1 and its cells are 3 * 1 + 1 = 4 to
            // 6.
            size_t at = size_t(columns * block + 1 + c);
            if (at >= cells.size())
                throw std::runtime_error("line " + std::to_string(l + 1) + " of the localisation table is too short");
            std::string value = Trim(cells[at], trimChars);
            // An empty cell stores nothing, so a lookup can go on to the English table.
            if (value.empty()) continue;
            const std::string& type = types[size_t(c)];
            auto& column = data[type];
            if (column.count(key)) throw std::runtime_error("the key \"" + key + "\" has two values for " + type);
            // An asset that fails to load is stored as null, which LocalizationManager::Get passes
            // over.
            if (type == "Font" || type == "Sprite")
                column[key] = loadAsset ? loadAsset(type, value) : nullptr;
            else
                column[key] = value;
        }
    }
}

}  // namespace VexoPlugin::Modules::Localization
