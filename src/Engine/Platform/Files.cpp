/*
 * Picks the data folder, replaces files in one step through a temporary file, and reads files and
 * folder listings back. The constructor settles the folder and only logs trouble with it, while
 * the static operations take their own paths and need no object. One process-wide fault switch,
 * set through SetWriteFault, can stop writes just short of the rename.
 */
#include "Engine/Platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "Engine/Core/Log.h"
#include "Engine/Platform/FilesInternal.h"

namespace Engine {
namespace {

constexpr const char* kAppFolder = "supermarket";

std::atomic<FilesTesting::WriteFault> writeFault{FilesTesting::WriteFault::None};

// write may take fewer bytes than asked: with 10 given and 4 taken, the view shrinks to the last 6
// and the loop goes on. A call interrupted by a signal is repeated, but a result of 0 is a
// failure, so the loop cannot spin.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

}  // namespace

namespace FilesTesting {
void SetWriteFault(WriteFault fault) { writeFault = fault; }
}  // namespace FilesTesting

std::filesystem::path Files::DefaultDataFolder() {
    // A variable that is set but empty counts as not set.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / kAppFolder;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / kAppFolder;
    return std::filesystem::temp_directory_path() / kAppFolder;
}

Files::Files(std::filesystem::path dataFolder, std::filesystem::path contentFolder)
    : dataFolder_(dataFolder.empty() ? DefaultDataFolder() : std::move(dataFolder)),
      contentFolder_(std::move(contentFolder)) {
    std::error_code error;
    std::filesystem::create_directories(dataFolder_, error);
    if (error)
        Log::Warning("Cannot make the data folder {}: {}; nothing will be saved", dataFolder_.string(),
                     error.message());
    else if (::access(dataFolder_.c_str(), W_OK) != 0)
        Log::Warning("Cannot write in the data folder {}: {}; nothing will be saved", dataFolder_.string(),
                     std::strerror(errno));
}

bool Files::WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    auto fail = [&](const char* step) {
        std::string message = fmt::format("Cannot save {}: {} failed: {}", path.string(), step, std::strerror(errno));
        if (error)
            *error = std::move(message);
        else
            Log::Warning("{}", message);
        return false;
    };
    // A bare name such as "save.json" has an empty parent, which stands for the current folder.
    std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    std::error_code ignored;  // a missing folder shows when the file is made
    std::filesystem::create_directories(folder, ignored);
    // The temporary file shares the folder because rename cannot cross file systems. For
    // "save.json" the string starts as ".save.json.XXXXXX"; mkstemp overwrites the six X in place,
    // so it then holds the real name for rename and unlink.
    std::string temporary = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) return fail("creating a temporary file");
    // mkstemp makes the file private; saved files read like any other.
    ::fchmod(fd, 0644);
    // Flushed before the rename, or a crash could leave the new name on disk without its bytes.
    bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int savedErrno = errno;
    bool closed = ::close(fd) == 0;
    if (written && closed && writeFault == FilesTesting::WriteFault::BeforeRename) {
        written = false;
        savedErrno = EIO;
    }
    // The tests run left to right, so rename is not reached after a failed write or close. errno
    // is put back after unlink, which may change it, because `fail` builds its message from errno.
    if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
        if (written && closed) savedErrno = errno;
        ::unlink(temporary.c_str());
        errno = savedErrno;
        return fail(written && closed ? "renaming" : "writing");
    }
    // The rename is on disk only once the folder is.
    int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
}

std::optional<std::string> Files::ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::vector<std::string> Files::ListFolder(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // The iterator promises no order, hence the sort below.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace Engine
