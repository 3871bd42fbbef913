/*
 * Plays each tracing sequence from `open` to its last figure through driver commands and compares
 * the games that came up with the expected list. Each answer's sounds are gathered in the fixture
 * on the way, so a test can count them afterwards as evidence of finished figures or repeated
 * presses. The finger style is set outside the driver, and the fixture's destructor puts it back
 * to steady for the tests that follow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "Driver.h"
#include "PlayFixture.h"
#include "TracingPlay.h"

namespace {

using json = nlohmann::json;

// The longest lists here have six figures, so this leaves room for two extra calls before a
// sequence that never ends is reported.
constexpr int kMostFigures = 8;  // `play` calls allowed for one sequence

/// Opens a tracing sequence and plays it to its end through the driver's commands, as an outside check would.
class TracingPlay : public ::testing::Test, protected PlayFixture {
protected:
    ~TracingPlay() override { Driver::SetTracingFinger(Driver::TracingFinger::Steady); }

    // A refused command is a non-fatal failure: the answer still comes back, and PlayToTheEnd
    // stops on its `ok`.
    json Run(const std::string& command) {
        json answer = PlayFixture::Run(*driver, command);
        EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << answer.value("error", "");
        for (const json& sound : answer["sounds"]) sounds.push_back(sound.get<std::string>());
        return answer;
    }
    /// The names of the games played, in order.
    std::vector<std::string> PlayToTheEnd(const std::string& sequence, int seed) {
        // The assignment below alone would build the new driver while the old one still lived.
        driver.reset();  // one app at a time
        driver = std::make_unique<Driver::Driver>(Options(seed));
        std::vector<std::string> played;
        json answer = Run("open " + sequence);
        for (int i = 0; i < kMostFigures && answer["ok"].get<bool>() && answer["game"].is_string(); ++i) {
            played.push_back(answer["game"].get<std::string>());
            answer = Run("play");
        }
        EXPECT_TRUE(answer["game"].is_null()) << sequence << " is not over";
        return played;
    }
    // Counts since `sounds` was last cleared, since opening another sequence does not clear it.
    long Count(const std::string& sound) const { return std::count(sounds.begin(), sounds.end(), sound); }

    std::unique_ptr<Driver::Driver> driver;
    std::vector<std::string> sounds;
};

struct Sequence {
    const char* name;
    std::vector<std::string> figures;
};

// GoogleTest finds this by argument type and prints the sequence's name when a case fails.
void PrintTo(const Sequence& sequence, std::ostream* out) { *out << sequence.name; }

class EverySequence : public TracingPlay, public ::testing::WithParamInterface<Sequence> {};

TEST_P(EverySequence, PlayTracesEachFigureToItsEnd) {
    EXPECT_EQ(PlayToTheEnd(GetParam().name, 5), GetParam().figures);
    // Each finished stroke rings, and each whole figure has its jingle.
    EXPECT_GE(Count("Right"), long(GetParam().figures.size()));
    EXPECT_EQ(Count("Victory"), long(GetParam().figures.size()));
}

// Test names drop the nine characters of "Sequence_", so "Sequence_TraceAtoF" becomes "TraceAtoF".
INSTANTIATE_TEST_SUITE_P(
    Tracing, EverySequence,
    ::testing::Values(
        Sequence{"Sequence_TraceAtoF", {"Letter_A", "Letter_B", "Letter_C", "Letter_D", "Letter_E", "Letter_F"}},
        Sequence{"Sequence_TraceGtoL", {"Letter_G", "Letter_H", "Letter_I", "Letter_J", "Letter_K", "Letter_L"}},
        Sequence{"Sequence_TraceMtoR", {"Letter_M", "Letter_N", "Letter_O", "Letter_P", "Letter_Q", "Letter_R"}},
        Sequence{"Sequence_TraceStoX", {"Letter_S", "Letter_T", "Letter_U", "Letter_V", "Letter_W", "Letter_X"}},
        Sequence{"Sequence_TraceYZij", {"Letter_Y", "Letter_Z", "Letter_i", "Letter_j"}},
        Sequence{"Sequence_TraceZeroToFour", {"Digit_0", "Digit_1", "Digit_2", "Digit_3", "Digit_4"}},
        Sequence{"Sequence_TraceFiveToNine", {"Digit_5", "Digit_6", "Digit_7", "Digit_8", "Digit_9"}},
        Sequence{"Sequence_TraceShapes",
                 {"Shape_Circle", "Shape_Square", "Shape_Triangle", "Shape_Star", "Shape_Heart", "Shape_Moon"}}),
    [](const ::testing::TestParamInfo<Sequence>& each) { return std::string(each.param.name).substr(9); });

TEST_F(TracingPlay, AWobblingFingerThatLiftsMidStrokeTracesTheShapesToo) {
    // Both runs use seed 9, so the finger is the only setting that differs between them.
    const std::vector<std::string> steady = PlayToTheEnd("Sequence_TraceShapes", 9);
    const long steadyPresses = Count("Pick");
    // Without this the second count would include the steady presses and pass on any further
    // press.
    sounds.clear();
    Driver::SetTracingFinger(Driver::TracingFinger::Wobbly);
    EXPECT_EQ(PlayToTheEnd("Sequence_TraceShapes", 9), steady);
    // Every long stroke was pressed twice: once at its start, once again where the finger had lifted.
    EXPECT_GT(Count("Pick"), steadyPresses);
}

}  // namespace
