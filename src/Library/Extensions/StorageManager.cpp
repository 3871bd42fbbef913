/*
 * Resolves relative names against two "Storage/" folders and the shipped text assets. Writes go
 * only to the data folder, and a file there takes precedence over the shipped text or the content
 * folder's copy. Names are checked by IsSafeName before they are joined to a folder, and an empty
 * folder path means that the folder is not available. Paths are worked out afresh on each call, so
 * nothing is cached between calls. Only Write reports failure by throwing StorageError itself; the
 * others return a default, nothing or false.
 */
#include "Library/Extensions/StorageManager.h"

#include <filesystem>
#include <system_error>

#include "Engine/Assets/Catalogue.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"
#include "Engine/Services/Services.h"

namespace Library::Extensions {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStorageFolder = "Storage/";
// The shipped text assets keep their folder under text/ and their extension in the address.
constexpr const char* kResourcePrefix = "Assets/text/";

std::string Under(const fs::path& folder) {
    if (folder.empty()) return {};
    // Joining with "" adds the closing separator: "/data/app" becomes "/data/app/Storage/".
    return (folder / "").string() + kStorageFolder;
}

bool Exists(const std::string& path) {
    // The error_code overload keeps a failed lookup from throwing; it counts as not existing. A
    // folder does not count as a file either.
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

std::string WithoutExtension(const std::string& path) {
    std::size_t dot = path.find_last_of('.');
    std::size_t slash = path.find_last_of('/');
    // A dot before the last slash belongs to a folder: "v1.2/icon" stays whole, while
    // "MoreApps/icon.png" becomes "MoreApps/icon".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
    return path.substr(0, dot);
}

std::optional<std::string> ShippedText(const std::string& file) {
    Engine::Catalogue* catalogue = Engine::Catalogue::Current();
    if (!catalogue) return std::nullopt;
    // "a.json" gives "Assets/text/Storage/a". Extensions are dropped on both sides, so the asset
    // may be shipped with a different one from the name asked for.
    const std::string stem = kResourcePrefix + WithoutExtension(std::string(StorageManager::ResourcesLocation) + file);
    for (const Engine::Location& l : catalogue->locations()) {
        if (l.type != "TextAsset" || WithoutExtension(l.address) != stem) continue;
        // An asset that cannot be read is passed over, and the search goes on to the next match.
        if (auto text = Engine::Files::ReadFile(catalogue->PathOf(l))) return text;
    }
    return std::nullopt;
}

}  // namespace

std::string StorageManager::ExternalLocation() {
    const Engine::Files* files = Engine::Services::Installed().files;
    return files ? Under(files->DataFolder()) : std::string();
}

std::string StorageManager::InternalLocation() {
    const Engine::Files* files = Engine::Services::Installed().files;
    return files ? Under(files->ContentFolder()) : std::string();
}

bool StorageManager::IsSafeName(std::string_view file) {
    // Backslashes are refused on every platform, since some treat them as separators and others as
    // part of a name.
    if (file.empty() || file.front() == '/' || file.back() == '/' || file.find('\0') != std::string_view::npos ||
        file.find('\\') != std::string_view::npos)
        return false;
    // Checked part by part, so "a/../b" is refused but "a..b" is allowed.
    for (const fs::path& part : fs::path(file)) {
        const std::string p = part.string();
        if (p.empty() || p == "." || p == "..") return false;
    }
    return true;
}

void StorageManager::Write(const std::string& file, std::string_view data) {
    if (!IsSafeName(file)) throw StorageError("refused to write \"" + file + "\": it would leave the store");
    const std::string root = ExternalLocation();
    // Without this test an empty root would turn the name into a path relative to the working
    // folder.
    if (root.empty()) throw StorageError("cannot write \"" + file + "\": there is no data folder");
    std::string error;
    if (!Engine::Files::WriteFileAtomically(root + file, data, &error))
        throw StorageError("cannot write \"" + file + "\": " + error);
}

std::string StorageManager::ReadNow(const std::string& file, const std::string& defaultData) {
    if (IsSafeName(file)) {
        const std::string full = ExternalLocation() + file;
        if (!ExternalLocation().empty() && Exists(full)) {
            if (auto text = Engine::Files::ReadFile(full)) {
                // A byte-order mark is not part of the text.
                if (text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
                return *text;
            }
            // A stored file that exists but cannot be read gives the default, not the shipped
            // text, which could differ from what was saved.
            Engine::Log::Error("cannot read {}", full);
            return defaultData;
        }
    }
    // Reached when the store has no such file or the name was refused; here the name is only
    // compared with catalogue addresses.
    if (auto shipped = ShippedText(file)) return *shipped;
    return defaultData;
}

std::optional<std::string> StorageManager::ReadBytes(const std::string& file) {
    if (!IsSafeName(file) || ExternalLocation().empty()) return std::nullopt;
    // Unlike ReadNow, this keeps a byte-order mark and does not fall back to the shipped assets.
    return Engine::Files::ReadFile(ExternalLocation() + file);
}

// Shipped text assets are not looked at, so ReadNow may still find text for a name that gives
// false here.
bool StorageManager::IsFileExist(const std::string& path) {
    if (Exists(path)) return true;
    if (!IsSafeName(path)) return false;
    return (!InternalLocation().empty() && Exists(InternalLocation() + path)) ||
           (!ExternalLocation().empty() && Exists(ExternalLocation() + path));
}

std::optional<std::string> StorageManager::GetFullPath(const std::string& file) {
    if (IsSafeName(file)) {
        if (!ExternalLocation().empty() && Exists(ExternalLocation() + file)) return ExternalLocation() + file;
        if (!InternalLocation().empty() && Exists(InternalLocation() + file)) return InternalLocation() + file;
    }
    Engine::Log::Info("{}{} Doesn't exist", InternalLocation(), file);
    return std::nullopt;
}

bool StorageManager::Delete(const std::string& filePath) {
    std::error_code ec;
    // The path as given is tried first, and a match there leaves the store's file of that name
    // alone.
    if (Exists(filePath)) return fs::remove(filePath, ec);
    if (IsSafeName(filePath) && !ExternalLocation().empty() && Exists(ExternalLocation() + filePath))
        return fs::remove(ExternalLocation() + filePath, ec);
    return false;
}

void StorageManager::EraseEverything() {
    const std::string root = ExternalLocation();
    std::error_code ec;
    if (root.empty() || !fs::is_directory(root, ec)) return;
    // Errors go into ec, so one file that cannot be removed does not stop the rest.
    for (const std::string& name : Engine::Files::ListFolder(root))
        if (fs::is_regular_file(fs::path(root) / name, ec)) fs::remove(fs::path(root) / name, ec);
}

void StorageManager::TouchPath(const std::string& storageLocation) {
    std::size_t slash = storageLocation.find_last_of('/');
    // "a/b/c.txt" makes a/b, and so does "a/b/"; a name without a slash needs no folder.
    if (slash == std::string::npos) return;
    std::error_code ec;
    fs::create_directories(storageLocation.substr(0, slash), ec);
}

}  // namespace Library::Extensions
