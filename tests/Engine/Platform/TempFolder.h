#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace Engine::Testing {

/// A fresh folder for one test, named after it and the process (so that two checkouts testing at once keep apart),
/// and removed afterwards.
class TempFolder {
public:
    TempFolder() {
        auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // A parameterised test's names hold slashes; the folder stays one level below the temporary one.
        std::string name = std::string("supermarket-") + test->test_suite_name() + "-" + test->name() + "-" +
                           std::to_string(::getpid());
        std::replace(name.begin(), name.end(), '/', '_');
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace Engine::Testing
