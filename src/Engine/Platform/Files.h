#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Where the app keeps what it writes (the data folder) and what it ships (the read-only content folder),
/// and the file operations that are safe to use on them.
class Files {
public:
    /// `dataFolder` when given, else $XDG_DATA_HOME/supermarket, else ~/.local/share/supermarket. The data
    /// folder is made when missing; a failure to make it, or a folder that cannot be written, is logged and play goes
    /// on without saving.
    explicit Files(std::filesystem::path dataFolder = {}, std::filesystem::path contentFolder = {});

    static std::filesystem::path DefaultDataFolder();

    const std::filesystem::path& DataFolder() const { return dataFolder_; }
    /// Never written.
    const std::filesystem::path& ContentFolder() const { return contentFolder_; }

    /// Writes to a temporary name in the same folder, flushes it to disk, renames it over `path` and flushes
    /// the folder, so that `path` holds either the old or the new bytes whatever happens. Missing folders are
    /// made. Failures give false, with the reason in `error` when given and in the log otherwise.
    static bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                    std::string* error = nullptr);
    /// The whole file, or nothing when it cannot be read.
    static std::optional<std::string> ReadFile(const std::filesystem::path& path);
    /// The names of the entries of `folder`, sorted; empty when it cannot be read.
    static std::vector<std::string> ListFolder(const std::filesystem::path& folder);

private:
    std::filesystem::path dataFolder_;
    std::filesystem::path contentFolder_;
};

}  // namespace Engine
