#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Library::Extensions {

/// A write that the store refused or that failed; the text names the file and why.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The framework's small file store: a folder "Storage/" in the data folder that it writes and reads, a read-only
/// "Storage/" in the content folder, and the shipped text assets under "Storage/" as the last fallback of reading.
/// File names are relative paths inside the store and may hold sub-folders ("MoreApps/icon.png").
///
/// A name is used only when it stays inside the store: an absolute name, a ".." part or an empty file name is
/// refused. Files are replaced in one step: written beside, flushed, then renamed over the old one.
class StorageManager {
public:
    /// The data folder's store with its closing "/"; empty while the app has no data folder.
    static std::string ExternalLocation();
    /// The content folder's store with its closing "/"; never written.
    static std::string InternalLocation();
    static constexpr const char* ResourcesLocation = "Storage/";

    /// Throws StorageError when the name is refused or the file cannot be written.
    static void Write(const std::string& file, std::string_view data);
    /// The text from the data folder's store, else from the shipped assets, else `defaultData`.
    static std::string ReadNow(const std::string& file, const std::string& defaultData);
    /// The bytes of the store's file, or nothing when it is missing, unreadable or its name refused.
    static std::optional<std::string> ReadBytes(const std::string& file);
    /// Whether a file exists at `path` as given, or inside either store.
    static bool IsFileExist(const std::string& path);
    /// The data folder's copy when it exists, else the content folder's, else nothing (logged).
    static std::optional<std::string> GetFullPath(const std::string& file);
    /// Deletes the file at `filePath` as given, else the store's; whether a file went.
    static bool Delete(const std::string& filePath);
    /// Deletes the files lying directly in the data folder's store; sub-folders stay.
    static void EraseEverything();
    /// Makes every missing folder of `storageLocation` up to its last "/".
    static void TouchPath(const std::string& storageLocation);

    /// Whether `file` names a file inside the store.
    static bool IsSafeName(std::string_view file);
};

}  // namespace Library::Extensions
