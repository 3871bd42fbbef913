/*
 * Checks that a recording Links object accepts well-formed links and refuses malformed ones, and
 * that the device queries give usable answers. An accepted link is kept in the order it was
 * opened, and TakeOpened hands the list over and leaves it empty.
 */
#include "Engine/Platform/Links.h"

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Platform/DeviceInfo.h"

namespace Engine {
namespace {

TEST(Links, RecordOnlyModeRemembersSafeLinks) {
    Log::SetEcho(false);
    Links links(Links::Mode::RecordOnly);
    EXPECT_TRUE(links.Open("market://details?id=org.example.supermarket"));
    EXPECT_TRUE(links.Open("mailto:support@example.org?subject=FeedBack%20-%20x"));
    for (const char* unsafe :
         {"--help", "", "https", "https:", "1http://x", "https://a b", "https://a\nb", "ht tp://a", "$(reboot):x"})
        EXPECT_FALSE(links.Open(unsafe)) << unsafe;
    EXPECT_EQ(links.TakeOpened(), (std::vector<std::string>{"market://details?id=org.example.supermarket",
                                                            "mailto:support@example.org?subject=FeedBack%20-%20x"}));
    EXPECT_TRUE(links.TakeOpened().empty());
}

TEST(DeviceInfo, AnswersWithoutFailing) {
    EXPECT_FALSE(DeviceInfo::DeviceModel().empty());
    EXPECT_FALSE(DeviceInfo::ProcessorType().empty());
    EXPECT_FALSE(DeviceInfo::OperatingSystem().empty());
    EXPECT_GT(DeviceInfo::MemorySize(), 0);
    EXPECT_EQ(DeviceInfo::SystemLanguage().size(), 2u);
    // The fixed time replaces the clock for the whole process, so it has to be cleared with
    // nullopt below or later tests would still see December 2024.
    DeviceInfo::SetFixedTime(LocalTime{2024, 12, 24, 18, 0, 0});
    EXPECT_EQ(DeviceInfo::Now().month, 12);
    DeviceInfo::SetFixedTime(std::nullopt);
    EXPECT_GE(DeviceInfo::Now().year, 2024);
}

}  // namespace
}  // namespace Engine
