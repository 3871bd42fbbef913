#include "VexoBase/GameTemplates/Tracing/TracingGameManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ductra/TracingFixture.h"

namespace Ductra::Testing {
namespace {

using Strings = std::vector<std::string>;

class TracingTemplate : public TracingTest {};

TEST_F(TracingTemplate, OneFingerCountsOnceAndTheTemplateRelaysTheEvents) {
    AddLine({0, 0}, {2, 0});
    Begin();
    Journal();
    auto* manager = root->AddComponent<VexoBase::Core::GameTemplates::Tracing::TracingGameManager>();
    manager->_traceInput = input;
    manager->SetEnabled(false);
    manager->SetEnabled(true);  // subscribes now that its input is set
    Strings relayed;
    manager->OnTraceStart.AddListener([&] { relayed.push_back("TraceStart"); });
    manager->OnPointerDown.AddListener([&] { relayed.push_back("PointerDown"); });
    manager->OnPointerUp.AddListener([&] { relayed.push_back("PointerUp"); });
    manager->OnTraceComplete.AddListener([&] { relayed.push_back("TraceComplete"); });

    for (int finger : {0, -1, 0}) {  // a touch (mirrored as the mouse), the mouse, a touch again
        Down({0, 0}, finger);
        Up(finger);
    }
    EXPECT_EQ(events, (Strings{"Start", "Cancel", "Start", "Cancel", "Start", "Cancel"}));
    EXPECT_EQ(relayed, (Strings{"TraceStart", "PointerUp", "PointerDown", "PointerUp", "PointerDown", "PointerUp"}));

    // A press beside the brush starts nothing, but its release still cancels.
    events.clear();
    Down({1, 1}, 0);
    Up(0);
    EXPECT_EQ(events, (Strings{"Cancel"}));

    // Traced to the end with a finger: complete, after which presses and releases raise nothing.
    events.clear();
    relayed.clear();
    Down({0, 0}, 0);
    DragAlong({0, 0}, {2, 0}, 20, 0, 0);
    Up(0);
    EXPECT_EQ(events, (Strings{"Start", "Finish", "All"}));
    EXPECT_EQ(relayed, (Strings{"PointerDown", "TraceComplete"}));
    EXPECT_EQ(progress.back(), 1.0f);
    events.clear();
    Down({2, 0}, 0);
    Up(0);
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace Ductra::Testing
